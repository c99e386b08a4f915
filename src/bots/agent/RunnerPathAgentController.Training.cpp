/*
 * Runs the agent's side of a training run: it prepares the block, holds the runner until the block
 * is ready, hands decisions to the explorer and turns the ending into one result for the callback.
 * StartTraining stores the policy and config, and StartTrainingExplorer then builds the explorer
 * and fixes the trigger bucket and timing phase. OnBeforeTrainingPlayerUpdate looks for failures
 * first and releases movement afterwards. The endings meet in CompleteTrainingRun, which
 * _runFinished guards against a second pass. Probes share the failure test, the bucket and phase
 * setup and the trace helpers, and both modes write to the static timing and trace contexts.
 */
#include "bots/agent/RunnerPathAgentController.h"

#include "bots/agent/RunnerPathRunExplorer.h"
#include "bots/agent/RunnerPathTimedObstacleSignatureDiagnostics.h"
#include "bots/policy/RunnerPathActionEligibility.h"
#include "bots/policy/RunnerPathBlockPolicy.h"
#include "bots/policy/RunnerPathTimedObstacleSignatureSampler.h"
#include "data/run/GameTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "runner/GameController.h"
#include "runner/boosts/SpeedEffects.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/kinematics/route/RunnerPathTrainingTimingContext.h"
#include "runner/kinematics/route/RunnerPathTrainingTraceContext.h"
#include "runner/placeables/obstacles/moving/PressurePlate.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

// Each training run is made repeatable: the start lane, the timing-phase sample and the trigger bucket are forced, the
// block's timed obstacles are posed once, and the runner is held until the block is ready, then run at the block's
// own speed. Failures end the run; the explorer learns from how it ended.

namespace {

// A speed at or below this counts as unknown: it is not forced on the runner, and it is not used
// as a divisor when distance is turned into time.
constexpr float MinimumSpeed = 0.01f;
// Used when the config's period is zero or negative.
constexpr float DefaultTimingPeriodSeconds = 6;
constexpr float StableBucketTolerance = 0.001f;

// Mask tests are passed in as well: 0x2 & 0x6 gives 2, which converts to true and prints as True.
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

/// A difference with its sign always shown, except for one that rounds to zero.
std::string Signed(float value, int decimals) {
    // The sign is decided from the rounded text, not from the value. With three decimals -0.25
    // becomes -0.250, while -0.0004 rounds to 0.000 and is returned without a sign.
    std::string text = fmt::format("{:.{}f}", std::abs(value), decimals);
    if (text.find_first_not_of("0.") == std::string::npos) return text;
    return (value < 0 ? "-" : "+") + text;
}

/// At most one decimal, and none for a whole number: 1, 1.5.
std::string OneDecimal(float value) {
    std::string text = fmt::format("{:.1f}", value);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    // A small negative value would otherwise print as minus zero: -0.04 formats as -0.0, loses its
    // decimal and becomes -0, which is returned as 0.
    return text == "-0" ? "0" : text;
}

} // namespace

// Defined in a source file that includes the explorer's full type, which the deletion of an object
// held by an owning pointer needs.
RunnerPathAgentController::~RunnerPathAgentController() = default;

// Takes a function instead of a string, so the text is not built when no TrainingLog is set. The
// functions passed in must therefore not do work that the run depends on.
void RunnerPathAgentController::WriteTrainingLine(const std::function<std::string()>& line) const {
    if (TrainingLog) TrainingLog(line());
}

std::string RunnerPathAgentController::FormatTrainingKinematicsContext() const {
    return FormatKinematicsDecisionContext(GetActiveLaneCount());
}

// Switching training on and off

void RunnerPathAgentController::StartTraining(RunnerPathBlockPolicy* policy, const RunnerPathTrainingConfig& config,
                                              std::function<void(const RunnerPathTrainingResult&)> onComplete) {
    IsTraining = true;
    _runtimeEnabled = false;
    _activePolicy = policy;
    _trainingConfig = config;
    // Must follow the config copy, because the switches are read from _trainingConfig.
    ApplyTrainingTraceSwitches();
    _onTrainingRunComplete = std::move(onComplete);
    // Removes the last run's explorer. Until StartTrainingExplorer builds the next one,
    // TryChooseTrainingAction returns false and a run that ends yields an unresolved result.
    _explorer.reset();
    // Opens the guard in CompleteTrainingRun; without this the new run could not be completed and
    // its callback would not be called.
    _runFinished = false;
}

// Resets training and probing together, so it can follow either mode. It may be reached from a
// completion callback: both completion methods call a local copy of the function, so emptying the
// members here does not destroy the one being run.
void RunnerPathAgentController::ClearTrainingState() {
    _activePolicy = nullptr;
    _explorer.reset();
    _trainingConfig = {};
    _onTrainingRunComplete = nullptr;
    _runtimeEnabled = false;
    // Finished is the resting state. A crash or block end that arrives after the reset then
    // returns at the guard instead of completing a run that no longer has a policy or callback.
    _runFinished = true;
    IsTraining = _stateAliasProbeEnabled = _stateAliasProbeAwaitingOutcome = false;
    _stateAliasProbeTargetEdgeForced = _stateAliasProbeWarmupRouteReady = false;
    _stateAliasProbeConfig = {};
    _onStateAliasProbeAttemptComplete = nullptr;
    _stateAliasProbeForcedSourceState = {};
    _stateAliasProbeWarmupRoute = {};
    _stateAliasProbeWarmupStepIndex = 0;
    _hasPendingTrainingFailure = false;
    _pendingTrainingFailureReason.clear();
    _pendingTrainingFailureKind = TrainingFailureKind::None;
    _hasTrainingReleaseTimingSample = _trainingMovementReleased = _timedObstaclePoseFreezeDeferredLogged = false;
    _trainingProgressBoundarySteppingEnabled = _trainingStartLaneApplied = false;
    // The contexts are reached through static calls and are not owned by the agent, so resetting
    // its members alone would leave the last edge, obstacle switch and timing phase in force.
    RunnerPathTrainingTraceContext::Clear();
    RunnerPathTrainingTimingContext::Clear();
}

// Turns a crash end into a completed run. If the run had already finished, nothing is completed
// again, and the caller still learns that training is on. The answer is IsTraining as it stands
// after the completion callback has run.
bool RunnerPathAgentController::TryConsumeTrainingCrashEnd() {
    if (IsTraining && !_runFinished)
        CompleteTrainingFailure("crash end consumed by RunnerState", TrainingFailureKind::CrashLike);
    return IsTraining;
}

// The release flag is the part that holds the runner back at the start: it is set in
// TryEnsureTrainingMovementReleased once the obstacle poses and the progress range are ready.
bool RunnerPathAgentController::CanAdvanceTrainingThisFrame() const {
    return IsTraining && _trainingMovementReleased && _activeLevelBlockBehaviour && _activePolicy && !_runFinished;
}

// A block's start

void RunnerPathAgentController::StartTrainingExplorer() {
    // Needs a policy from StartTraining, since the pointer is dereferenced here. The explorer
    // keeps working on that same policy, and the captured this stays valid because the agent owns
    // the explorer.
    _explorer = std::make_unique<RunnerPathRunExplorer>(*_activePolicy, _trainingConfig, TrainingLog,
                                                        [this] { return FormatTrainingKinematicsContext(); });
    const LevelBlockWithLane* asset = _activeLevelBlockBehaviour ? _activeLevelBlockBehaviour->LevelBlock : nullptr;
    // A different block name is reported but does not stop the run, which goes on with the policy
    // it was given.
    if (asset && asset->Name != _activePolicy->LevelBlockName)
        WriteTrainingLine([&] {
            return "warning: active block '" + asset->Name + "' does not match policy block '" +
                   _activePolicy->LevelBlockName + "'";
        });
    WriteTrainingLine([&] {
        return fmt::format(
            "block started '{}', duration {:.3f}s, speed {:.3f}, lanes {}, timed obstacle signatures {}, "
            "timing phase samples {}, trigger variants {}",
            asset ? asset->Name : "<none>", _blockDuration, _fixedTrainingSpeed, GetActiveLaneCount(),
            _activePolicy->TimedObstacleBucketCount(), GetActiveTimingPhaseSampleCount(),
            GetActiveTriggerBucketCount());
    });
    // The bucket is chosen before the phase, whose log line quotes the current trigger bucket.
    ConfigureTrainingTriggerBucket();
    ConfigureTrainingTimingPhase();
}

// Bucket 1 runs the block with its triggered obstacles enabled and bucket 0 with them suppressed.
// With two variants and two policy buckets, a forced value of 0 suppresses them, 5 is cut to 1 and
// enables them, and a negative value means no choice and leaves the default of 1.
void RunnerPathAgentController::ConfigureTrainingTriggerBucket() {
    _trainingStartTriggerBucket = 1;
    if (!IsTrainingOrProbing()) return;
    const int activeCount = GetActiveTriggerBucketCount();
    const int policyCount = _activePolicy ? std::max(_activePolicy->TriggerBucketCount(), 1) : 1;
    // With fewer than two variants there is nothing to choose between. The run is filed under
    // bucket 0, but here that does not mean suppressed: the triggered obstacles stay enabled.
    if (activeCount < 2) {
        _trainingStartTriggerBucket = 0;
        RunnerPathTrainingTimingContext::SetTriggerObstaclesEnabled(true);
        WriteTrainingLine([&] {
            return fmt::format("trigger bucket {}/{}; trigger variants {}; triggered obstacles enabled",
                               _trainingStartTriggerBucket, policyCount, activeCount);
        });
        return;
    }
    // The cap comes from the policy's bucket count, not the block's variant count, so the bucket
    // stays within the policy's range. A policy with a single bucket turns any forced value into
    // 0. There is no lower clamp because negative values do not get here.
    if (_trainingConfig.ForcedTriggerBucket >= 0)
        _trainingStartTriggerBucket = std::min(_trainingConfig.ForcedTriggerBucket, policyCount - 1);
    const bool triggered = _trainingStartTriggerBucket == 1;
    RunnerPathTrainingTimingContext::SetTriggerObstaclesEnabled(triggered);
    WriteTrainingLine([&] {
        return fmt::format("trigger bucket {}/{}; trigger variants {}; triggered obstacles {}",
                           _trainingStartTriggerBucket, policyCount, activeCount, triggered ? "enabled" : "suppressed");
    });
}

// Takes effect once, guarded by _plateTargetSetOff. It depends on the bucket chosen by
// ConfigureTrainingTriggerBucket, so it has to be called after that.
void RunnerPathAgentController::SetOffFirstPlateTargetOfATriggeredStart() {
    // A start in the triggered bucket on a block of plates begins as if the runner had stepped on the first plate.
    if (!IsTrainingOrProbing() || _trainingStartTriggerBucket != 1 || _plateTargetSetOff || !_activeLevelBlockBehaviour)
        return;
    // While the block offers no plate target the flag stays clear, so a later call looks again. A
    // target that is already set off is not triggered twice, but it still settles the matter.
    if (TriggerTargetObstacle* target = _activeLevelBlockBehaviour->FirstRunnerPathPlateTarget()) {
        if (!target->IsSetOff()) target->OnTrigger();
        _plateTargetSetOff = true;
        WriteTrainingLine([] { return std::string("first plate target set off for the triggered start"); });
    }
}

// Fixes which of the block's timing samples this run meets and publishes it through the timing
// context, from which the encounter age is read back for the log line and later for the release.
void RunnerPathAgentController::ConfigureTrainingTimingPhase() {
    _trainingStartTimingPhaseSample = 0;
    if (!IsTrainingOrProbing()) return;
    const int count = GetActiveTimingPhaseSampleCount();
    const float period =
        _trainingConfig.TimingPeriodSeconds > 0 ? _trainingConfig.TimingPeriodSeconds : DefaultTimingPeriodSeconds;
    // Limits the forced sample to the last one available: sample 9 of 8 becomes 7, and a negative
    // one becomes 0. The clamp needs a count of at least 1, otherwise its upper bound would lie
    // below its lower one.
    _trainingStartTimingPhaseSample = std::clamp(_trainingConfig.ForcedTimingPhaseSample, 0, count - 1);
    RunnerPathTrainingTimingContext::SetTimedObstacleEncounterPhase(_trainingStartTimingPhaseSample, count, period);
    RunnerPathTrainingTimingContext::ClearSimulationSpeedOverride();
    // No progress bucket has the index -1, so the first bucket of the block, 0, cannot be taken
    // for one that was already handled.
    _lastProcessedProgressBucket = _lastKinematicsBlockedLogProgressBucket = -1;
    GameTime::SetTimeScaling(_trainingConfig.RunningSimulationSpeed);
    WriteTrainingLine([&] {
        return fmt::format("selected timing phase sample {}/{}; frozen encounter age {:.3f}s; timing period {:.3f}s; "
                           "waiting for deterministic readiness; trigger bucket {}/{}; simulation speed {}x",
                           _trainingStartTimingPhaseSample, count,
                           RunnerPathTrainingTimingContext::TryGetTimedObstacleEncounterAge().value_or(0), period,
                           GetCurrentTriggerBucket(), std::max(_activePolicy->TriggerBucketCount(), 1),
                           OneDecimal(_trainingConfig.RunningSimulationSpeed));
    });
}

// Each frame before the runner moves

void RunnerPathAgentController::OnBeforeTrainingPlayerUpdate() {
    // A pending failure is valid for one update only. It is cleared and looked for again each
    // time, so an old reason cannot end a later run.
    _pendingTrainingFailureReason.clear();
    _pendingTrainingFailureKind = TrainingFailureKind::None;
    _hasPendingTrainingFailure = _trainingProgressBoundarySteppingEnabled = false;
    // Boundary stepping has been switched off by now and stays off when there is no block, no
    // policy or no run in progress.
    if (!_activeLevelBlockBehaviour || !_activePolicy || _runFinished) return;

    // Comes ahead of the release below, so the runner is in the forced lane before it is allowed
    // to move.
    TryApplyTrainingStartLane();
    std::string reason;
    TrainingFailureKind kind = TrainingFailureKind::None;
    // The failure is stored even if it is not acted on here. The stored copy is meant for
    // TryCompleteTrainingFailureBeforePolicyDecision, which can add the progress bucket that is
    // not known at this point.
    if (TryGetTrainingFailure(reason, kind)) {
        _hasPendingTrainingFailure = true;
        _pendingTrainingFailureReason = reason;
        _pendingTrainingFailureKind = kind;
        // A crash before any decision waits for the next boundary, which tells the explorer where it happened.
        if (ShouldCompleteTrainingFailureImmediately(kind)) return CompleteTrainingFailure(reason, kind);
    }
    // Also reached with a pending crash that came before any decision, since the run has to go on
    // to the next boundary to be completed there.
    if (TryEnsureTrainingMovementReleased()) {
        // Applied in each update after the release and not just once, so a speed change or boost
        // from the last frame does not carry on into this one.
        ForceFixedTrainingSpeed();
        _trainingProgressBoundarySteppingEnabled = true;
    }
}

void RunnerPathAgentController::TryApplyTrainingStartLane() {
    if (_trainingStartLaneApplied) return;
    // Set before the checks below, so there is a single attempt per reset of the flag. A block
    // with one lane or a runner without kinematics uses it up too, and the runner is not moved to
    // another lane in mid-run.
    _trainingStartLaneApplied = true;
    const int lanes = GetActiveLaneCount();
    CharacterPathKinematics* kinematics = Kinematics();
    if (lanes < 2 || !kinematics) return;
    // Cuts the lane to those the block has: with three lanes, 5 becomes 2 and -1 becomes 0.
    const int lane = std::clamp(_trainingConfig.ForcedStartLane, 0, lanes - 1);
    kinematics->SetCurrentLaneInstant(lane);
    WriteTrainingLine([&] { return fmt::format("training start lane={}/{}", lane, lanes); });
}

// Returns the first failure that matches, in the order game over, fallen down, wobble, timeout, so
// a runner that crashes as the time runs out is reported as crashed. Without kinematics only the
// timeout can be found. When nothing matches, the reason is emptied and the kind is None, so
// callers may reuse their variables.
bool RunnerPathAgentController::TryGetTrainingFailure(std::string& reason, TrainingFailureKind& kind) const {
    const CharacterPathKinematics* kinematics = Kinematics();
    // Holds for the three crash tests that follow; the timeout replaces it with NonCrash.
    kind = TrainingFailureKind::CrashLike;
    if (kinematics && kinematics->GameOver) {
        reason = "game over";
        return true;
    }
    if (kinematics && kinematics->FallenDown) {
        reason = "fallen down";
        return true;
    }
    if (kinematics && kinematics->IsInWobble) {
        reason = "wobble/collision";
        return true;
    }
    const float elapsed = GameTime::Time() - _blockStartTime;
    // A block of 10 s with a multiplier of 1.5 fails once more than 15 s have passed. A duration
    // of zero or less switches the timeout off, since it would otherwise strike at once.
    if (_blockDuration > 0 && elapsed > _blockDuration * _trainingConfig.TimeoutMultiplier) {
        reason = fmt::format("timeout after {:.3f}s", elapsed);
        kind = TrainingFailureKind::NonCrash;
        return true;
    }
    reason.clear();
    kind = TrainingFailureKind::None;
    return false;
}

// A timeout needs no edge to blame and can end the run straight away. A crash can do so only after
// the explorer has chosen an action, because that action is what the crash is marked on.
bool RunnerPathAgentController::ShouldCompleteTrainingFailureImmediately(TrainingFailureKind kind) const {
    return kind == TrainingFailureKind::NonCrash || (_explorer && _explorer->HasChosenAction());
}

// Opens two gates in order, the frozen obstacle poses and then a known progress range. While
// either is closed it returns false and leaves the flag clear, so the next update tries again.
// Once movement is released, neither gate is looked at again, and probes do not pass through here
// because of the IsTraining test.
bool RunnerPathAgentController::TryEnsureTrainingMovementReleased() {
    if (!IsTraining) return false;
    if (_trainingMovementReleased) return true;
    if (!EnsureTimedObstaclePosesFrozenForActiveBlock(true)) return false;
    float startZ = 0, endZ = 0;
    // Without a range the runner's position cannot be turned into progress buckets, so no
    // boundaries could be found for decisions. The start and end are not used here; what counts is
    // that they can be worked out.
    if (!RunnerPathProgressBucket::TryGetRange(_activeLevelBlockBehaviour, startZ, endZ)) {
        // The wait can last many updates, so the reason is logged the first time only. The flag
        // also appears in the release line below.
        if (!_trainingProgressBucketRangeDeferredLogged) {
            _trainingProgressBucketRangeDeferredLogged = true;
            WriteTrainingLine([&] {
                return fmt::format("training movement release deferred reason=progressBucketRangeNotReady "
                                   "phase={}/{} encounterAge={:.3f}s triggerBucket={}/{}",
                                   GetCurrentTimingPhaseBucket(), GetActiveTimingPhaseSampleCount(),
                                   RunnerPathTrainingTimingContext::TryGetTimedObstacleEncounterAge().value_or(0),
                                   GetCurrentTriggerBucket(), std::max(_activePolicy->TriggerBucketCount(), 1));
            });
        }
        return false;
    }
    _trainingMovementReleased = true;
    // Comes before the log line, which prints the age and position captured by it.
    CaptureTrainingReleaseTimingIfNeeded();
    WriteTrainingLine([&] {
        return fmt::format(
            "training movement released phase={}/{} encounterAge={:.3f}s worldZ={:.3f} "
            "triggerBucket={}/{} simulation speed {}x deferredTimedObstacleFreeze={} "
            "deferredProgressBucketRange={}",
            _trainingStartTimingPhaseSample, GetActiveTimingPhaseSampleCount(), _trainingReleaseTimingAge,
            _trainingReleaseWorldZ, GetCurrentTriggerBucket(), std::max(_activePolicy->TriggerBucketCount(), 1),
            OneDecimal(_trainingConfig.RunningSimulationSpeed), TrueFalse(_timedObstaclePoseFreezeDeferredLogged),
            TrueFalse(_trainingProgressBucketRangeDeferredLogged));
    });
    return true;
}

void RunnerPathAgentController::CaptureTrainingReleaseTimingIfNeeded() {
    // The age and position are sampled once and serve as the origin for the distance-based times
    // in the traces. Sampling again later in the run would shift that origin and hide any drift.
    if (!IsTraining || _hasTrainingReleaseTimingSample) return;
    _hasTrainingReleaseTimingSample = true;
    _trainingReleaseTimingAge = GetTrainingTimedObstacleEncounterAge();
    const CharacterPathKinematics* kinematics = Kinematics();
    _trainingReleaseWorldZ = kinematics ? kinematics->WorldSpacePosition.z : 0;
    LogTrainingTraceIfEnabled([&] {
        return fmt::format("kinematics trace release block='{}' releaseAge={:.6f} releaseWorldZ={:.3f} {} snapshot={}",
                           _activePolicy->LevelBlockName, _trainingReleaseTimingAge, _trainingReleaseWorldZ,
                           FormatTrainingTraceClock(), FormatTrainingTraceSnapshot());
    });
    // The phase sample is marked at release and not when it is selected, so a run that never got
    // moving does not count as having observed it.
    _activePolicy->MarkTimingPhaseSampleObserved(_trainingStartTimingPhaseSample, GetActiveTimingPhaseSampleCount());
}

void RunnerPathAgentController::ForceFixedTrainingSpeed() {
    CharacterPathKinematics* kinematics = Kinematics();
    if (!kinematics) return;
    // If no usable speed is known, the runner keeps the one it has instead of being stopped.
    if (_fixedTrainingSpeed > MinimumSpeed) kinematics->RunningSpeed = _fixedTrainingSpeed;
    // Boost and overdrive are ended so that the runner covers distance at the fixed speed on which
    // the travel times in this file are based.
    if (kinematics->SpeedBoosterController) kinematics->SpeedBoosterController->DeactivateSpeedBoost();
    if (kinematics->OverdriveController) kinematics->OverdriveController->DeactivateOverdrive();
    // Paused input or an input filter could otherwise hold back an action that the explorer has
    // chosen, and the edge would then be judged by a move that was not made.
    kinematics->ResumeInput();
    kinematics->ClearAllowedInputFilter();
}

bool RunnerPathAgentController::ActiveBlockUsesLoopableTimedObstacle() const {
    const LevelBlockWithLane* asset = _activeLevelBlockBehaviour ? _activeLevelBlockBehaviour->LevelBlock : nullptr;
    return asset && asset->GetRunnerPathTrainingFlags().UsesLoopableTiming;
}

// True means that nothing stands in the way, which includes the cases with nothing to prepare: no
// training, no loopable timing on the block, or no kinematics. False comes with a reason and means
// that the obstacles cannot be posed repeatably.
bool RunnerPathAgentController::TryPrepareTrainingTimedObstacleObjects(std::string& reason) {
    CharacterPathKinematics* kinematics = Kinematics();
    if (!IsTraining || !ActiveBlockUsesLoopableTimedObstacle() || !kinematics) return true;
    // The placeables have to be prepared before the obstacle cache is rebuilt, because the rebuild
    // looks for timed objects among what the block has by then.
    if (!_activeLevelBlockBehaviour->TryPrepareAllPlaceablesForRunnerPathTraining(kinematics->WorldSpacePosition)) {
        reason = "timed obstacle training setup failed for block '" + _activePolicy->LevelBlockName +
                 "': active block placeables could not be prepared";
        return false;
    }
    // Filled by the rebuild and quoted if it fails, to show whether pose objects or timed
    // collidables were found.
    int poseObjects = 0, timedCollidables = 0;
    if (RunnerPathTimedObstacleSignatureSampler::ForceRebuildTimedObstacleCache(
            &_gameController, _activeLevelBlockBehaviour, poseObjects, timedCollidables))
        return true;
    reason = fmt::format("timed obstacle training setup failed for block '{}': no deterministic timed obstacle objects "
                         "found after force-spawn (poseObjects={}, timedCollidables={})",
                         _activePolicy->LevelBlockName, poseObjects, timedCollidables);
    return false;
}

float RunnerPathAgentController::GetTrainingTimedObstacleEncounterAge() const {
    // The age fixed by the timing context takes priority over the running clock. The release
    // sample and the expected boundary age both use this method, so they agree about which of the
    // two applies.
    if (const auto age = RunnerPathTrainingTimingContext::TryGetTimedObstacleEncounterAge()) return *age;
    return GetCurrentTimingAge();
}

int RunnerPathAgentController::RegisterTrainingTimedObstacleBucket(const RunnerPathTimedObstacleSignature& signature,
                                                                   int progressBucket) {
    // Returns the bucket already kept for the signature or registers a new one, so the policy's
    // number of timed obstacle buckets can grow during a run. Counts kept from before this call
    // may be out of date.
    const int bucket = _activePolicy->GetOrRegisterTimedObstacleBucket(signature, TrainingLog);
    // Only the first boundary is tied to the start sample, because there the obstacles are met
    // right after the chosen phase began.
    if (progressBucket == 0)
        _activePolicy->MarkStartTimedObstacleBucketObserved(_trainingStartTimingPhaseSample,
                                                            GetActiveTimingPhaseSampleCount(), bucket, TrainingLog);
    return bucket;
}

// Decisions

bool RunnerPathAgentController::TryChooseTrainingAction(const RunnerPathState& state,
                                                        const RunnerPathActionPredicate& isEligible,
                                                        RunnerPathAction& action) {
    // Supplies the explorer with the live runner's rules as functions, so it can ask about a
    // candidate without knowing the kinematics itself. The functions read the runner as it is when
    // they are called, so they answer for the present boundary only.
    if (!_explorer) return false;
    const CharacterPathKinematics* kinematics = Kinematics();
    const auto canContinue = [kinematics] {
        return RunnerPathActionEligibility::CanUseKnownSuccessContinuation(kinematics);
    };
    // Names the same action and the same runner condition as IsTerminalSuccessReady. The two have
    // to stay in step, or the explorer could end on an action that is then refused at the block
    // end.
    const RunnerPathActionPredicate canEndHere = [kinematics](RunnerPathAction candidate) {
        return candidate == RunnerPathAction::Stay &&
               RunnerPathActionEligibility::CanUseKnownSuccessContinuation(kinematics);
    };
    // Says why an action would rule itself out in the present state. The ramp, bouncy pad and air
    // swipe rules are asked in this order and the first to object supplies the text. If none does,
    // a new empty string is returned, so that whatever a check left in reason is not taken for an
    // objection.
    const RunnerPathActionReason selfInvalidation = [kinematics](RunnerPathAction candidate) {
        std::string reason;
        if (RunnerPathActionEligibility::TryGetDeterministicRunnerPathActionBlockedByRampSupportReason(
                kinematics, candidate, reason) ||
            RunnerPathActionEligibility::TryGetDeterministicRunnerPathBouncyPadSideStepBlockReason(kinematics,
                                                                                                   candidate, reason) ||
            RunnerPathActionEligibility::TryGetDeterministicRunnerPathAirSwipeBlockReason(kinematics, candidate,
                                                                                          reason))
            return reason;
        return std::string{};
    };
    // Concerns Stay alone: it tells the explorer that the ramp under the runner restricts staying.
    // Other actions get an empty string.
    const RunnerPathActionReason sourceRestriction = [kinematics](RunnerPathAction candidate) {
        std::string reason;
        if (candidate == RunnerPathAction::Stay &&
            RunnerPathActionEligibility::TryGetDeterministicRunnerPathRampSupportRestrictionReason(kinematics, reason))
            return reason;
        return std::string{};
    };
    return _explorer->TryChooseAction(state, GetActiveLaneCount(), isEligible, canContinue, canEndHere,
                                      selfInvalidation, sourceRestriction, action);
}

void RunnerPathAgentController::CompleteTrainingRunWithoutAction(const RunnerPathState& state) {
    // A stop because of state aliasing gets no line here. In other cases the line gives the state
    // for which no action was found.
    if (!_explorer || !_explorer->StoppedByStateAliasing())
        WriteTrainingLine([&] {
            return "no action returned state=" + state.Text() + "; completing run without crash mark " +
                   FormatTrainingKinematicsContext();
        });
    // The lack of an action is not the fault of the last edge, so the run ends without a crash
    // mark and without an unresolved crash outcome.
    CompleteTrainingRun(false, false, RunnerPathUnresolvedTerminalOutcome::None);
}

// Judges the state that was just reached, not an action chosen in it: if the support under the
// runner is unstable, the edge that led here is resolved as incompatible. Returning true means
// that the run is over and no decision may follow.
bool RunnerPathAgentController::TryRejectUnstableTimedSupportState(const RunnerPathState& state,
                                                                   bool transientFreeFall) {
    const CharacterPathKinematics* kinematics = Kinematics();
    std::string reason;
    if (!IsTraining || !_explorer || !kinematics || !kinematics->TryGetRunnerPathUnstableTimedSupport(reason))
        return false;
    WriteTrainingLine([&] {
        return "unstable timed support reached state=" + state.Text() +
               "; resolving incoming edge as physically incompatible reason='" + reason + "'" +
               (transientFreeFall ? " transientFreeFall=True freeFallSkipBypassed=True" : " transientFreeFall=False") +
               " " + FormatTrainingKinematicsContext();
    });
    // The explorer has to be told before the run is completed, because completion closes its run
    // and may clear the agent through the callback.
    _explorer->RejectReachedStateAsPhysicallyIncompatible(state, reason);
    // The edge was resolved by the line above, so no crash is marked on top of it.
    CompleteTrainingRun(false, false, RunnerPathUnresolvedTerminalOutcome::None);
    return true;
}

// The explorer both decides and records the rejection; the agent's part is to end the run. On true
// the caller must not go on to choose an action.
bool RunnerPathAgentController::TryRejectRestrictedRampStayFreeFall(const RunnerPathState& state) {
    if (!_explorer || !_explorer->TryRejectRestrictedRampStayFreeFall(state)) return false;
    CompleteTrainingRun(false, false, RunnerPathUnresolvedTerminalOutcome::None);
    return true;
}

// Traced edges

void RunnerPathAgentController::ApplyTrainingTraceSwitches() {
    auto& trace = RunnerPathTrainingTraceContext::Current();
    trace.KinematicsTraceEnabled = _trainingConfig.EnableKinematicsTrace;
    trace.CollisionTraceEnabled = _trainingConfig.EnableCollisionTrace;
    // Either trace on its own is enough to mark training tracing as active.
    trace.TrainingTraceActive = trace.KinematicsTraceEnabled || trace.CollisionTraceEnabled;
    trace.TraceProgressBucket = _trainingConfig.TraceProgressBucket;
    trace.TraceLane = _trainingConfig.TraceLane;
    // Closes an edge left open by an earlier run, so that its name does not turn up in the traces
    // of the new one.
    RunnerPathTrainingTraceContext::EndEdge();
}

// Writes to the engine log, not to TrainingLog, so traces appear even if no training log is set.
// As with WriteTrainingLine, the text is not built when it is not wanted.
void RunnerPathAgentController::LogTrainingTraceIfEnabled(const std::function<std::string()>& line) const {
    if (RunnerPathTrainingTraceContext::AnyTraceEnabled()) Engine::Log::Info(line());
}

// The move slice and action traces need the kinematics trace and an open edge. The collision trace
// alone does not turn them on.
bool RunnerPathAgentController::ShouldLogActiveKinematicsTrace() const {
    const auto& trace = RunnerPathTrainingTraceContext::Current();
    return IsTrainingOrProbing() && trace.KinematicsTraceEnabled && trace.EdgeTraceActive;
}

std::string RunnerPathAgentController::FormatTrainingTraceSnapshot() const {
    const CharacterPathKinematics* kinematics = Kinematics();
    return kinematics ? kinematics->FormatRunnerPathTrainingTraceSnapshot() : "<no character kinematics>";
}

std::string RunnerPathAgentController::FormatTrainingTraceClock() const {
    return fmt::format("frame={} engineDeltaTime={:.6f} gameTime={:.6f} gameDeltaTime={:.6f} unscaledDeltaTime={:.6f} "
                       "timeScale={:.3f} blockAge={:.6f} phase={:.6f}",
                       Engine::Time::Frame(), Engine::Time::Delta(), GameTime::Time(), GameTime::DeltaTime(),
                       GameTime::NonScaledDeltaTime(), GameTime::TimeScaling(), GetCurrentTimingAge(),
                       GetCurrentTimingPhase());
}

std::string RunnerPathAgentController::FormatTrainingTraceTimingAtWorldZ(float worldZ) const {
    if (!_hasTrainingReleaseTimingSample || _fixedTrainingSpeed <= MinimumSpeed)
        return FormatTrainingTraceClock() +
               " expectedAgeFromDistance=<none> expectedPhaseFromDistance=<none> distanceAgeError=<none>";
    // Adds the travel time since the release to the release age. Released at age 1.5 and Z 10 with
    // speed 8, a runner at Z 26 has an expected age of 1.5 + 16 / 8 = 3.5; a clock reading 3.6
    // then gives an error of +0.100000. A position behind the release point counts as no travel.
    const float expectedAge =
        _trainingReleaseTimingAge + std::max(worldZ - _trainingReleaseWorldZ, 0.0f) / _fixedTrainingSpeed;
    const float error = GetCurrentTimingAge() - expectedAge;
    return fmt::format("{} expectedAgeFromDistance={:.6f} expectedPhaseFromDistance={:.6f} distanceAgeError={} "
                       "rawPhase={:.6f}",
                       FormatTrainingTraceClock(), expectedAge, GetTimingPhase(expectedAge), Signed(error, 6),
                       GetCurrentTimingPhase());
}

std::string RunnerPathAgentController::FormatTrainingTraceTimingAtCharacter() const {
    const CharacterPathKinematics* kinematics = Kinematics();
    return FormatTrainingTraceTimingAtWorldZ(kinematics ? kinematics->WorldSpacePosition.z : 0);
}

std::string RunnerPathAgentController::FormatKinematicBuckets(
    const RunnerPathKinematicBuckets::RunnerPathKinematicBucketSet& buckets) const {
    // The fallback counts keep the line printable when no policy is set; otherwise the policy's
    // own counts are shown.
    const int landingCount = _activePolicy ? _activePolicy->LandingBucketCount() : 7;
    const int verticalCount = _activePolicy ? _activePolicy->VerticalBucketCount() : 57;
    const int airSwipeCount = _activePolicy ? _activePolicy->AirSwipeBucketCount() : 3;
    return fmt::format("landing={}/{}({}) vertical={}/{}({}) airSwipe={}/{}({})", buckets.LandingBucket, landingCount,
                       RunnerPathKinematicBuckets::FormatLanding(buckets.LandingBucket), buckets.VerticalBucket,
                       verticalCount, RunnerPathKinematicBuckets::FormatVertical(buckets.VerticalBucket),
                       buckets.AirSwipeBucket, airSwipeCount,
                       RunnerPathKinematicBuckets::FormatAirSwipe(buckets.AirSwipeBucket));
}

// Returns an empty text unless a jump is being animated, and otherwise one that starts with a
// space. Callers therefore append it directly, with no separator of their own.
std::string RunnerPathAgentController::FormatKinematicLandingContext(int progressBucket) const {
    CharacterPathKinematics* kinematics = Kinematics();
    if (!kinematics || !kinematics->AnimateJump) return {};
    const int count = ProgressBucketCount();
    const std::string diagnostics = RunnerPathKinematicBuckets::FormatLandingBucketDiagnostics(
        kinematics, _activeLevelBlockBehaviour, progressBucket, count);
    int landingDelta = 0;
    float landingDistance = 0;
    // If the landing point cannot be placed, the line says so but keeps the diagnostics, which
    // help to find out why.
    if (!RunnerPathKinematicBuckets::TryGetLandingBucketDelta(kinematics, _activeLevelBlockBehaviour, progressBucket,
                                                              count, landingDelta, landingDistance))
        return " landingDelta=unknown " + diagnostics;
    const float z = kinematics->WorldSpacePosition.z;
    float nextBoundary = 0;
    float secondBoundary = 0;
    RunnerPathKinematicBuckets::TryGetDistanceToBoundaryDelta(z, _activeLevelBlockBehaviour, progressBucket, count, 1,
                                                              nextBoundary);
    RunnerPathKinematicBuckets::TryGetDistanceToBoundaryDelta(z, _activeLevelBlockBehaviour, progressBucket, count, 2,
                                                              secondBoundary);
    // The bucket's length is the distance to the second boundary minus that to the next, in which
    // the runner's own position cancels out: 3.7 - 1.2 = 2.5.
    return fmt::format(" landingDelta={} landingDistance={:.3f} nextBoundaryDistance={:.3f} "
                       "progressBucketDistance={:.3f} {}",
                       landingDelta, landingDistance, nextBoundary, secondBoundary - nextBoundary, diagnostics);
}

std::string RunnerPathAgentController::FormatKinematicJumpPhaseContext() const {
    CharacterPathKinematics* kinematics = Kinematics();
    // A runner on the ground with no jump animation has no jump phase to show. Being near the
    // ground does not suffice on its own, since a jump may just be starting or ending.
    if (!kinematics || (kinematics->IsNearGround && !kinematics->AnimateJump)) return {};
    return " " + kinematics->FormatRunnerPathJumpPhaseDiagnostics();
}

std::string RunnerPathAgentController::FormatKinematicsDecisionContext(int activeLaneCount) const {
    const CharacterPathKinematics* kinematics = Kinematics();
    if (!kinematics) return "kinematics=<none>";
    // Falls back to bucket 0 when no policy is set, so the context can still be printed from
    // places that run without one.
    const int progressBucket = _activePolicy ? GetCurrentProgressBucket() : 0;
    // The landing, ground contact and jump phase parts bring their own leading space or are empty.
    // That is why their placeholders stand next to the preceding ones without a gap.
    return fmt::format(
        "lane={}/{} {}{} canQueue={} moveQueue={} isDucking={} isInMoveAnimation={} isNearGround={} "
        "animateJump={} changingLane={} canDuck={} positionZ={:.3f} progress={:.3f} "
        "runningSpeed={:.3f}{}{}",
        kinematics->CurrentLane, activeLaneCount, FormatKinematicBuckets(GetCurrentKinematicBuckets(progressBucket)),
        FormatKinematicLandingContext(progressBucket), TrueFalse(kinematics->CanQueueMoveAction()),
        kinematics->MoveQueue.Count(), TrueFalse(kinematics->IsDucking), TrueFalse(kinematics->IsInMoveAnimation()),
        TrueFalse(kinematics->IsNearGround), TrueFalse(kinematics->AnimateJump), TrueFalse(kinematics->ChangingLane),
        TrueFalse(kinematics->CanDuck()), kinematics->WorldSpacePosition.z, GetBlockProgress(),
        kinematics->RunningSpeed, FormatGroundContactDecisionContext(), FormatKinematicJumpPhaseContext());
}

std::string RunnerPathAgentController::FormatGroundContactDecisionContext() const {
    const CharacterPathKinematics* kinematics = Kinematics();
    return kinematics ? " " + kinematics->FormatRunnerPathGroundContactDiagnostics() : std::string{};
}

bool RunnerPathAgentController::TryGetExpectedTrainingBoundaryTiming(int progressBucket, float& travelTime,
                                                                     float& expectedAge, float& expectedPhase) const {
    // Cleared first, so the outputs are zero and not undefined when the method returns false.
    travelTime = expectedAge = expectedPhase = 0;
    float startZ = 0;
    if (!IsTraining || !_hasTrainingReleaseTimingSample || _fixedTrainingSpeed <= MinimumSpeed || !_activePolicy ||
        !RunnerPathProgressBucket::TryGetBucketStartWorldZ(_activeLevelBlockBehaviour, progressBucket,
                                                           ProgressBucketCount(), startZ))
        return false;
    // Training freezes the block's timed obstacles at the encounter age, so every boundary should meet that age.
    expectedAge = GetTrainingTimedObstacleEncounterAge();
    // The travel time is reported beside the age and not added to it. Released at Z 10 with speed
    // 8, a boundary at Z 30 is 2.5 s away, yet with a fixed encounter age of 1.5 its expected age
    // stays 1.5. FormatTrainingTraceTimingAtWorldZ does add the travel, so the two expected ages
    // differ by design of their formulas.
    travelTime = std::max(startZ - _trainingReleaseWorldZ, 0.0f) / _fixedTrainingSpeed;
    expectedPhase = GetTimingPhase(expectedAge);
    return true;
}

std::string RunnerPathAgentController::FormatTrainingDecisionTimingContext(int progressBucket) const {
    const float age = GetCurrentTimingAge();
    const float phase = GetCurrentTimingPhase();
    float travel = 0, expectedAge = 0, expectedPhase = 0;
    // With nothing to compare against, the raw values fill the boundary fields and the error is a
    // fixed zero. Such a zero does not show that the timing matched; the missing boundaryTravel
    // field tells the two cases apart.
    if (!TryGetExpectedTrainingBoundaryTiming(progressBucket, travel, expectedAge, expectedPhase))
        return fmt::format("boundaryAge={:.3f}s rawAge={:.3f}s ageError=0.000s boundaryPhase={:.3f}s rawPhase={:.3f}s",
                           age, age, phase, phase);
    // The error is the raw age minus the expected one: 1.75 against 1.5 prints +0.250, which means
    // that the clock is ahead.
    return fmt::format("boundaryAge={:.3f}s rawAge={:.3f}s ageError={}s boundaryPhase={:.3f}s rawPhase={:.3f}s "
                       "boundaryTravel={:.3f}s releaseAge={:.3f}s",
                       expectedAge, age, Signed(age - expectedAge, 3), expectedPhase, phase, travel,
                       _trainingReleaseTimingAge);
}

std::string RunnerPathAgentController::FormatBlockNameWithFallbacks() const {
    const LevelBlockWithLane* asset = _activeLevelBlockBehaviour ? _activeLevelBlockBehaviour->LevelBlock : nullptr;
    // The live block's name comes first, even if it is empty; the policy's name is used when there
    // is no block asset.
    if (asset) return asset->Name;
    return _activePolicy && !_activePolicy->LevelBlockName.empty() ? _activePolicy->LevelBlockName : "<none>";
}

// The lines of a decision

void RunnerPathAgentController::LogTrainingDecision(
    const RunnerPathState& state, const RunnerPathTimedObstacleSignature& signature,
    const RunnerPathKinematicBuckets::RunnerPathKinematicBucketSet& buckets, RunnerPathAction action,
    bool selectedMovementAction, int activeLaneCount) const {
    const CharacterPathKinematics* kinematics = Kinematics();
    const float z = kinematics ? kinematics->WorldSpacePosition.z : 0;
    const float speed = kinematics ? kinematics->RunningSpeed : 0;
    // Outside training the line leaves out the boundary timing, landing and jump phase, which lean
    // on the release sample or on training alone. It shows selectedMovementAction instead, which
    // the training line omits.
    if (!IsTraining) {
        const LevelBlockWithLane* asset = _activeLevelBlockBehaviour ? _activeLevelBlockBehaviour->LevelBlock : nullptr;
        return WriteTrainingLine([&] {
            return fmt::format("decision block='{}' progressBucket={} timingPhase={}/{} timedObstacle={}/{} "
                               "signature={} trigger={}/{} {} lane={}/{} action={} selectedMovementAction={} "
                               "positionZ={:.3f} runningSpeed={:.3f}{}",
                               asset ? asset->Name : "<none>", state.ProgressBucket, state.TimingPhaseBucket,
                               GetActiveTimingPhaseSampleCount(), state.TimedObstacleBucket,
                               _activePolicy->TimedObstacleBucketCount(), signature.Text(), state.TriggerBucket,
                               _activePolicy->TriggerBucketCount(), FormatKinematicBuckets(buckets), state.Lane,
                               activeLaneCount, Engine::EnumName(action), TrueFalse(selectedMovementAction), z, speed,
                               FormatGroundContactDecisionContext());
        });
    }
    WriteTrainingLine([&] {
        return fmt::format(
            "decision block='{}' progressBucket={} timingPhase={}/{} timedObstacle={}/{} signature={} {} "
            "trigger={}/{} {} lane={}/{} action={} positionZ={:.3f} runningSpeed={:.3f}{}{}{}",
            FormatBlockNameWithFallbacks(), state.ProgressBucket, state.TimingPhaseBucket,
            GetActiveTimingPhaseSampleCount(), state.TimedObstacleBucket, _activePolicy->TimedObstacleBucketCount(),
            signature.Text(), FormatTrainingDecisionTimingContext(state.ProgressBucket), state.TriggerBucket,
            _activePolicy->TriggerBucketCount(), FormatKinematicBuckets(buckets), state.Lane, activeLaneCount,
            Engine::EnumName(action), z, speed, FormatKinematicLandingContext(state.ProgressBucket),
            FormatGroundContactDecisionContext(), FormatKinematicJumpPhaseContext());
    });
}

// Records a boundary passed in free fall, where no decision is made. The obstacle bucket and
// signature are printed as skipped because none is passed in, and the previous action shows what
// led into the fall.
void RunnerPathAgentController::LogTransientFreeFallBoundary(
    const RunnerPathState& state, const RunnerPathKinematicBuckets::RunnerPathKinematicBucketSet& buckets,
    int activeLaneCount) const {
    WriteTrainingLine([&] {
        const CharacterPathKinematics* kinematics = Kinematics();
        const std::string previousAction =
            IsTraining && _explorer && _explorer->HasChosenAction()
                ? fmt::format(" previousAction={}", Engine::EnumName(_explorer->LastAction))
                : std::string(" previousAction=<none>");
        return fmt::format("transient free-fall boundary skipped block='{}' progressBucket={} timedObstacle=<skipped> "
                           "signature=<skipped>{} trigger={}/{} {} lane={}/{} state={} positionZ={:.3f} "
                           "runningSpeed={:.3f}{}{}{}",
                           FormatBlockNameWithFallbacks(), state.ProgressBucket,
                           IsTraining ? " " + FormatTrainingDecisionTimingContext(state.ProgressBucket) : "",
                           state.TriggerBucket, _activePolicy->TriggerBucketCount(), FormatKinematicBuckets(buckets),
                           state.Lane, activeLaneCount, state.Text(), kinematics ? kinematics->WorldSpacePosition.z : 0,
                           kinematics ? kinematics->RunningSpeed : 0, previousAction,
                           FormatGroundContactDecisionContext(), FormatKinematicJumpPhaseContext());
    });
}

// Finds out afterwards why an action was refused, by asking the same three rules in the same order
// as the self-invalidation check in TryChooseTrainingAction. If none of them objects and it is not
// a jump without jumpable ground, nothing is written.
void RunnerPathAgentController::LogIneligibleTrainingAction(RunnerPathAction action, int activeLaneCount) const {
    if (!LogsTraining()) return;
    const CharacterPathKinematics* kinematics = Kinematics();
    std::string reason;
    const char* blockedBy = nullptr;
    if (RunnerPathActionEligibility::TryGetDeterministicRunnerPathActionBlockedByRampSupportReason(kinematics, action,
                                                                                                   reason))
        blockedBy = "ramp support";
    else if (RunnerPathActionEligibility::TryGetDeterministicRunnerPathBouncyPadSideStepBlockReason(kinematics, action,
                                                                                                    reason))
        blockedBy = "bouncy pad side-step";
    else if (RunnerPathActionEligibility::TryGetDeterministicRunnerPathAirSwipeBlockReason(kinematics, action, reason))
        blockedBy = "used airborne side-swipe";
    // Built outside the functions below because both messages use it. The LogsTraining test at the
    // top avoids that cost when nobody would read it.
    const std::string context = FormatKinematicsDecisionContext(activeLaneCount);
    if (blockedBy)
        return WriteTrainingLine([&] {
            return fmt::format("policy action skipped: {} blocked by {} {} reason=\"{}\" {}", Engine::EnumName(action),
                               blockedBy, RunnerPathTrainingTraceContext::FormatActiveEdge(), reason, context);
        });
    if (action == RunnerPathAction::Jump &&
        RunnerPathActionEligibility::IsDeterministicRunnerPathJumpStrictGroundBlocked(kinematics))
        WriteTrainingLine([&] {
            return "policy action skipped: Jump requires deterministic jumpable ground " +
                   RunnerPathTrainingTraceContext::FormatActiveEdge() + " " + context;
        });
}

void RunnerPathAgentController::LogTimedObstaclePoseFreezeDeferred(const char* reason) {
    // The freeze may be put off in update after update, so the first reason is logged and later
    // ones are dropped, even if they differ. The flag is set whether or not a log is attached, and
    // the release line reports it.
    if (_timedObstaclePoseFreezeDeferredLogged) return;
    _timedObstaclePoseFreezeDeferredLogged = true;
    WriteTrainingLine([&] {
        return fmt::format("timed obstacle pose freeze deferred reason={} phase={}/{} encounterAge={:.3f}s "
                           "triggerBucket={}/{}",
                           reason, GetCurrentTimingPhaseBucket(), GetActiveTimingPhaseSampleCount(),
                           RunnerPathTrainingTimingContext::TryGetTimedObstacleEncounterAge().value_or(0),
                           GetCurrentTriggerBucket(), std::max(_activePolicy->TriggerBucketCount(), 1));
    });
}

void RunnerPathAgentController::LogTimedObstacleSignatureTrace(
    int progressBucket, int timingPhaseBucket, const RunnerPathTimedObstacleSignature& signature,
    const RunnerPathTimedObstacleSignatureDiagnostics& diagnostics) const {
    LogTrainingTraceIfEnabled([&] {
        const CharacterPathKinematics* kinematics = Kinematics();
        // A lane of -1 means that there was no runner to ask.
        return fmt::format("timed obstacle signature trace progressBucket={} lane={} timingPhase={}/{} "
                           "triggerBucket={}/{} signature={} diagnostics={}",
                           progressBucket, kinematics ? kinematics->CurrentLane : -1, timingPhaseBucket,
                           _activePolicy->TimingPhaseBucketCount(), GetCurrentTriggerBucket(),
                           _activePolicy->TriggerBucketCount(), signature.Text(), diagnostics.ToString());
    });
}

void RunnerPathAgentController::RunTrainingJumpDiagnosticChecks(int progressBucket) {
    CharacterPathKinematics* kinematics = Kinematics();
    if (!IsTraining || !kinematics || !kinematics->AnimateJump || !RunnerPathTrainingTraceContext::AnyTraceEnabled())
        return;
    // Nothing quotes these yet; they are worked out as the landing and launch traces would read them.
    (void)RunnerPathKinematicBuckets::GetLandingBucketForDiagnostics(kinematics, _activeLevelBlockBehaviour,
                                                                     progressBucket, ProgressBucketCount());
    const auto launchBucket = kinematics->TryGetRunnerPathDeterministicJumpArcLaunchProgressBucket();
    const auto launchZ = kinematics->TryGetRunnerPathDeterministicJumpArcLaunchZ();
    if (!launchBucket || !launchZ) return;
    int stableBucket = 0;
    (void)RunnerPathProgressBucket::Get(_activeLevelBlockBehaviour, *launchZ, ProgressBucketCount());
    (void)RunnerPathProgressBucket::TryGetStable(_activeLevelBlockBehaviour, *launchZ, ProgressBucketCount(),
                                                 stableBucket, StableBucketTolerance);
}

// Traces boundaries met in the air or during a jump animation. Tracing is checked up front, so the
// line goes straight to the engine log; a runner simply standing on the ground gives no line.
void RunnerPathAgentController::LogPolicyBoundaryJumpPhaseTrace(
    const RunnerPathState& state, const RunnerPathKinematicBuckets::RunnerPathKinematicBucketSet& buckets,
    const RunnerPathTimedObstacleSignature& signature, int activeLaneCount) {
    CharacterPathKinematics* kinematics = Kinematics();
    if (!IsTraining || !kinematics || !RunnerPathTrainingTraceContext::AnyTraceEnabled() ||
        (kinematics->IsNearGround && !kinematics->AnimateJump))
        return;
    const LevelBlockWithLane* asset = _activeLevelBlockBehaviour ? _activeLevelBlockBehaviour->LevelBlock : nullptr;
    const std::string block = asset                                    ? asset->Name
                              : !_activePolicy->LevelBlockName.empty() ? _activePolicy->LevelBlockName
                                                                       : std::string("<none>");
    Engine::Log::Info(fmt::format(
        "policy boundary jump phase block='{}' progressBucket={} timingPhase={}/{} timedObstacle={}/{} signature={} "
        "trigger={}/{} {} lane={}/{} positionZ={:.3f} runningSpeed={:.3f}{} {} {} snapshot={}",
        block, state.ProgressBucket, state.TimingPhaseBucket, _activePolicy->TimingPhaseBucketCount(),
        state.TimedObstacleBucket, _activePolicy->TimedObstacleBucketCount(), signature.Text(), state.TriggerBucket,
        _activePolicy->TriggerBucketCount(), FormatKinematicBuckets(buckets), state.Lane, activeLaneCount,
        kinematics->WorldSpacePosition.z, kinematics->RunningSpeed, FormatKinematicLandingContext(state.ProgressBucket),
        FormatTrainingTraceTimingAtCharacter(), kinematics->FormatRunnerPathJumpPhaseDiagnostics(),
        FormatTrainingTraceSnapshot()));
}

// Called at a boundary once the action is known. It closes the edge that led here and, if this
// bucket and lane are selected for tracing, opens one for the chosen action.
void RunnerPathAgentController::UpdateTrainingTraceEdge(int progressBucket, int lane, RunnerPathAction action,
                                                        const RunnerPathState& state, int activeLaneCount,
                                                        const RunnerPathTimedObstacleSignature& signature) {
    if (!RunnerPathTrainingTraceContext::ShouldTraceEdge(progressBucket, lane)) {
        // A boundary that is not traced itself still has to close the edge behind it, or that
        // edge's trace would run on into later buckets.
        EndTrainingTraceEdgeIfPast(progressBucket, "next boundary reached");
        return;
    }
    EndTrainingTraceEdgeIfPast(progressBucket, "next traced boundary reached");
    // Also drops an edge that the call above leaves open because it belongs to this same bucket.
    RunnerPathTrainingTraceContext::EndEdge();
    const LevelBlockWithLane* asset = _activeLevelBlockBehaviour ? _activeLevelBlockBehaviour->LevelBlock : nullptr;
    // Has to come before the log lines and the lane-change trace below, which quote the active
    // edge.
    RunnerPathTrainingTraceContext::BeginEdge(asset ? asset->Name : _activePolicy->LevelBlockName, progressBucket, lane,
                                              action);
    // Slices are numbered per edge; the next one started will be 1.
    _trainingTraceMoveSliceIndex = 0;
    WriteTrainingLine([&] {
        return fmt::format("kinematics trace edge begin state={} action={} activeLaneCount={} {}", state.Text(),
                           Engine::EnumName(action), activeLaneCount, FormatTrainingKinematicsContext());
    });
    LogTrainingTraceIfEnabled([&] {
        return "kinematics trace edge begin " + RunnerPathTrainingTraceContext::FormatActiveEdge() + " " +
               FormatTrainingTraceTimingAtCharacter() + " snapshot=" + FormatTrainingTraceSnapshot();
    });
    LogLaneChangePolicyDecisionTrace(action, state, signature, activeLaneCount);
}

void RunnerPathAgentController::LogLaneChangePolicyDecisionTrace(RunnerPathAction action, const RunnerPathState& state,
                                                                 const RunnerPathTimedObstacleSignature& signature,
                                                                 int activeLaneCount) {
    if ((action != RunnerPathAction::Left && action != RunnerPathAction::Right) || !IsTrainingOrProbing() ||
        !RunnerPathTrainingTraceContext::AnyTraceEnabled())
        return;
    // The policy's rule and the live runner's rule are asked separately, so the line shows when
    // the two disagree about the same move.
    const bool policyValid = RunnerPathBlockPolicy::IsActionValid(action, state, activeLaneCount);
    const bool runtimeEligible = RunnerPathActionEligibility::IsActionEligible(Kinematics(), action, activeLaneCount);
    // Recorded first, so that the collision traces of the move can quote it.
    RunnerPathTrainingTraceContext::SetActiveLaneChangeDecisionTrace(state, action, activeLaneCount, signature,
                                                                     policyValid, runtimeEligible);
    const int currentLane = state.Lane;
    // Not clamped: a move left from lane 0 gives -1, which is passed on and printed as it is.
    const int targetLane = action == RunnerPathAction::Left ? currentLane - 1 : currentLane + 1;
    const int current = RunnerPathTrainingTraceContext::GetLaneMask(currentLane, activeLaneCount);
    const int target = RunnerPathTrainingTraceContext::GetLaneMask(targetLane, activeLaneCount);
    // Covers the lane left and the lane entered. With masks 0x2 and 0x4 the swept mask is 0x6; if
    // the obstacle blocks 0x4, the target and the sweep are reported as blocked but the current
    // lane is not. Any blocking or ducking lane in the sweep marks the move as suspicious.
    const int swept = current | target;
    const int blocking = signature.BlockingLaneMask;
    const int duck = signature.DuckRequiredLaneMask;
    // Keeps the printed totals at 1 or more, so the line does not show a bucket out of zero.
    const auto count = [](int value) { return std::max(value, 1); };
    Engine::Log::Info(fmt::format(
        "lane-change policy decision {} state={} currentLane={}/{} targetLane={}/{} currentMask=0x{:X} "
        "targetMask=0x{:X} sweptMask=0x{:X} timedObstacle={}/{} timingPhase={}/{} trigger={}/{} signature={} "
        "currentBlocked={} targetBlocked={} sweptBlocked={} currentDuckRequired={} targetDuckRequired={} "
        "sweptDuckRequired={} actionPolicyValid={} actionRuntimeEligible={} laneChangeSuspicious={} {} snapshot={}",
        RunnerPathTrainingTraceContext::FormatActiveEdge(), state.Text(), currentLane, activeLaneCount, targetLane,
        activeLaneCount, static_cast<unsigned>(current), static_cast<unsigned>(target), static_cast<unsigned>(swept),
        state.TimedObstacleBucket, count(_activePolicy->TimedObstacleBucketCount()), state.TimingPhaseBucket,
        count(_activePolicy->TimingPhaseBucketCount()), state.TriggerBucket, count(_activePolicy->TriggerBucketCount()),
        signature.Text(), TrueFalse(current & blocking), TrueFalse(target & blocking), TrueFalse(swept & blocking),
        TrueFalse(current & duck), TrueFalse(target & duck), TrueFalse(swept & duck), TrueFalse(policyValid),
        TrueFalse(runtimeEligible), TrueFalse(swept & (blocking | duck)), FormatTrainingTraceTimingAtCharacter(),
        FormatTrainingTraceSnapshot()));
}

// Reports only. The time left over is printed to show how much of the update had not been stepped
// when the limit was met.
void RunnerPathAgentController::OnProgressBoundaryStepLimitReached(int maxSteps, float remainingDeltaTime) {
    WriteTrainingLine([&] {
        return fmt::format("progress boundary step limit reached maxSteps={} remainingDeltaTime={:.6f}; stopping "
                           "boundary stepping for this update {}",
                           maxSteps, remainingDeltaTime, FormatTrainingKinematicsContext());
    });
}

void RunnerPathAgentController::OnProgressBoundaryMoveSliceStart(int targetProgressBucket, int stepIndex,
                                                                 float sliceDeltaTime, float remainingDeltaTime,
                                                                 float speed, float boundaryWorldZ,
                                                                 float worldZBefore) {
    if (!ShouldLogActiveKinematicsTrace()) return;
    // Start and end share this number, which the end hook prints without changing it. The two
    // calls must therefore come in pairs, without another start in between.
    ++_trainingTraceMoveSliceIndex;
    // Kept until the slice ends, so that one line can show the runner before and after the move.
    _trainingTraceMoveSliceStartSnapshot = FormatTrainingTraceSnapshot();
    Engine::Log::Info(fmt::format(
        "kinematics trace slice start {} targetProgressBucket={} stepIndex={} traceSlice={} sliceDeltaTime={:.6f} "
        "remainingDeltaTime={:.6f} speed={:.3f} boundaryZ={:.3f} worldZBefore={:.3f} {} snapshotBefore={}",
        RunnerPathTrainingTraceContext::FormatActiveEdge(), targetProgressBucket, stepIndex,
        _trainingTraceMoveSliceIndex, sliceDeltaTime, remainingDeltaTime, speed, boundaryWorldZ, worldZBefore,
        FormatTrainingTraceTimingAtWorldZ(worldZBefore), _trainingTraceMoveSliceStartSnapshot));
}

void RunnerPathAgentController::OnProgressBoundaryMoveSliceEnd(int targetProgressBucket, int stepIndex,
                                                               float sliceDeltaTime, float remainingDeltaTime,
                                                               float speed, float boundaryWorldZ, float worldZBefore,
                                                               float worldZAfter) {
    if (!ShouldLogActiveKinematicsTrace()) return;
    // Compares the distance that the speed allows with the distance covered. A slice of 0.02 s at
    // speed 8 should cover 0.160; if the runner moved 0.150, the error prints as -0.010.
    const float expected = sliceDeltaTime * speed;
    const float actual = worldZAfter - worldZBefore;
    const float error = actual - expected;
    Engine::Log::Info(fmt::format(
        "kinematics trace slice end {} targetProgressBucket={} stepIndex={} traceSlice={} sliceDeltaTime={:.6f} "
        "remainingDeltaTime={:.6f} speed={:.3f} boundaryZ={:.3f} worldZBefore={:.3f} worldZAfter={:.3f} "
        "expectedDeltaZ={:.3f} actualDeltaZ={:.3f} deltaZError={} {} snapshotBefore={} snapshotAfter={}",
        RunnerPathTrainingTraceContext::FormatActiveEdge(), targetProgressBucket, stepIndex,
        _trainingTraceMoveSliceIndex, sliceDeltaTime, remainingDeltaTime, speed, boundaryWorldZ, worldZBefore,
        worldZAfter, expected, actual, Signed(error, 3), FormatTrainingTraceTimingAtWorldZ(worldZAfter),
        _trainingTraceMoveSliceStartSnapshot, FormatTrainingTraceSnapshot()));
}

// Called on both sides of an action, so that the two snapshots show what the action itself changed
// before any movement is traced.
void RunnerPathAgentController::OnProgressBoundaryActionExecution(int progressBucket, bool selectedMovementAction,
                                                                  bool beforeExecution) {
    if (!ShouldLogActiveKinematicsTrace()) return;
    Engine::Log::Info(fmt::format("kinematics trace action {} {} progressBucket={} selectedMovementAction={} {} "
                                  "snapshot={}",
                                  beforeExecution ? "beforeExecute" : "afterExecute",
                                  RunnerPathTrainingTraceContext::FormatActiveEdge(), progressBucket,
                                  TrueFalse(selectedMovementAction), FormatTrainingTraceTimingAtCharacter(),
                                  FormatTrainingTraceSnapshot()));
}

void RunnerPathAgentController::EndTrainingTraceEdgeIfPast(int progressBucket, const char* reason) {
    const auto& trace = RunnerPathTrainingTraceContext::Current();
    // An edge is past when its bucket lies below the given one: an edge from bucket 4 is closed at
    // bucket 5 but kept at bucket 4.
    if (!trace.EdgeTraceActive || trace.ActiveProgressBucket >= progressBucket) return;
    WriteTrainingLine(
        [&] { return "kinematics trace edge end " + RunnerPathTrainingTraceContext::FormatActiveEdge(); });
    LogTrainingTraceIfEnabled([&] {
        return fmt::format("kinematics trace edge end reason='{}' {} currentProgressBucket={} {} snapshot={}", reason,
                           RunnerPathTrainingTraceContext::FormatActiveEdge(), GetCurrentProgressBucket(),
                           FormatTrainingTraceTimingAtCharacter(), FormatTrainingTraceSnapshot());
    });
    // Comes last because both lines above still read the active edge.
    RunnerPathTrainingTraceContext::EndEdge();
}

// The run's end

bool RunnerPathAgentController::TryCompleteTrainingFailureBeforePolicyDecision(int progressBucket,
                                                                               bool hasPendingFailure,
                                                                               const std::string& reason,
                                                                               TrainingFailureKind kind) {
    // The check at a boundary, made before an action is chosen. If it returns true, the run has
    // been completed and the caller must not go on with the decision.
    if (!IsTraining) return false;
    std::string failure = reason;
    TrainingFailureKind failureKind = kind;
    // A failure found at the start of the update is used as it was recorded. Otherwise the runner
    // is checked again, since it may have crashed while moving towards this boundary.
    if (!hasPendingFailure && !TryGetTrainingFailure(failure, failureKind)) return false;
    CompleteTrainingFailure(failure, failureKind, progressBucket);
    return true;
}

// Sorts failures into three cases. A crash after a decision is marked on the chosen action, a
// crash before any decision becomes the unresolved outcome CrashBeforeDecision, and a timeout gets
// neither. A negative progress bucket means that the place is unknown and changes only the log
// text.
void RunnerPathAgentController::CompleteTrainingFailure(const std::string& reason, TrainingFailureKind kind,
                                                        int progressBucket) {
    const bool crashLike = kind == TrainingFailureKind::CrashLike;
    const bool acted = _explorer && _explorer->HasChosenAction();
    const bool markFailureAsCrash = crashLike && acted;
    const auto outcome = crashLike && !acted ? RunnerPathUnresolvedTerminalOutcome::CrashBeforeDecision
                                             : RunnerPathUnresolvedTerminalOutcome::None;
    WriteTrainingLine([&] {
        return progressBucket >= 0
                   ? fmt::format("run failed before policy decision progressBucket={}: {}", progressBucket, reason)
                   : "run failed: " + reason;
    });
    CompleteTrainingRun(false, markFailureAsCrash, outcome);
}

// Reaching the end is not yet a success. CompleteTrainingRun still asks IsTerminalSuccessReady,
// and the explorer is given both answers along with the crash mark.
void RunnerPathAgentController::EndTrainingRunAtBlockEnd() {
    CompleteTrainingRun(true, true, RunnerPathUnresolvedTerminalOutcome::None);
}

// The last action must be a Stay that the explorer really chose, and the runner must be in a state
// from which a known success can continue. A runner that crosses the end in the middle of a move
// does not qualify.
bool RunnerPathAgentController::IsTerminalSuccessReady() const {
    return _explorer && _explorer->HasChosenAction() && _explorer->LastAction == RunnerPathAction::Stay &&
           RunnerPathActionEligibility::CanUseKnownSuccessContinuation(Kinematics());
}

void RunnerPathAgentController::CompleteTrainingRun(bool reachedBlockEnd, bool markFailureAsCrash,
                                                    RunnerPathUnresolvedTerminalOutcome unresolvedTerminalOutcome) {
    // The first ending wins. A crash and a block end can be raised close together, and the later
    // one must not be handed to the explorer or the callback as a second result.
    if (_runFinished) return;
    _runFinished = true;
    LogTrainingTraceIfEnabled([&] {
        return fmt::format("kinematics trace terminal reachedBlockEnd={} markFailureAsCrash={} activeEdge={} {} {} "
                           "snapshot={}",
                           TrueFalse(reachedBlockEnd), TrueFalse(markFailureAsCrash),
                           TrueFalse(RunnerPathTrainingTraceContext::Current().EdgeTraceActive),
                           RunnerPathTrainingTraceContext::FormatActiveEdge(), FormatTrainingTraceTimingAtCharacter(),
                           FormatTrainingTraceSnapshot());
    });
    // Placed after the trace line, which shows the edge that was active at the end.
    RunnerPathTrainingTraceContext::EndEdge();
    // Progress and readiness are read before the explorer closes its run, so they describe the
    // moment at which the run ended.
    const float progress = GetBlockProgress();
    const bool ready = reachedBlockEnd && IsTerminalSuccessReady();
    if (reachedBlockEnd && !ready)
        WriteTrainingLine([&] {
            // LastAction prints as Stay when there is no explorer, so Stay in this line does not
            // by itself prove that such an action was taken.
            return fmt::format("run reached block end but terminal state is not success-ready; requiring last action "
                               "Stay, grounded, and no active move state. {} lastAction={}",
                               FormatTrainingKinematicsContext(),
                               Engine::EnumName(_explorer ? _explorer->LastAction : RunnerPathAction::Stay));
        });

    RunnerPathTrainingResult result;
    if (_explorer && _activePolicy) {
        result =
            _explorer->CompleteRun(reachedBlockEnd, ready, progress, markFailureAsCrash, unresolvedTerminalOutcome);
        // Runs after CompleteRun, so what this run taught is included in the coverage, which the
        // line below prints. The obstacle bucket count is read afresh because the run may have
        // registered new buckets.
        _activePolicy->RecalculateCoverage(GetActiveLaneCount(), _activePolicy->TimedObstacleBucketCount(),
                                           GetActiveTriggerBucketCount(), GetActiveTimingPhaseSampleCount(),
                                           TrainingLog);
    } else {
        // Without an explorer nothing can be learnt: the run ends unresolved and writes nothing.
        result.ReachedBlockEnd = reachedBlockEnd;
        // Block progress can lie outside 0 to 1 when the runner is before the start or past the
        // end, so it is limited here; the explorer is given the value as measured.
        result.Progress = std::clamp(progress, 0.0f, 1.0f);
        result.UnresolvedTerminalOutcome = unresolvedTerminalOutcome;
        result.TerminalEdgeFailureReason = "training run without an explorer";
    }
    // Written before the callback, while the policy pointer that it reads is still set.
    WriteTrainingLine([&] {
        return fmt::format("run terminal reachedBlockEnd={}, terminalSuccessReady={}, completed={}, progress={:.3f}, "
                           "coverage={}/{}, triggerSuccess={}, last=({}, {}, phase={}, timed={}, trigger={}, "
                           "landing={}, vertical={}, airSwipe={}, {})",
                           TrueFalse(result.ReachedBlockEnd), TrueFalse(result.TerminalSuccessReady),
                           TrueFalse(result.CompletedBlock), result.Progress,
                           _activePolicy ? _activePolicy->ResolvedReachableEdgeCount : 0,
                           _activePolicy ? _activePolicy->ReachableEdgeCount : 0,
                           _activePolicy ? _activePolicy->FormatTriggerSuccessCoverage() : std::string{},
                           result.LastProgressBucket, result.LastLane, result.LastTimingPhaseBucket,
                           result.LastTimedObstacleBucket, result.LastTriggerBucket, result.LastLandingBucket,
                           result.LastVerticalBucket, result.LastAirSwipeBucket, Engine::EnumName(result.LastAction));
    });
    // The callback may clear the agent: nothing after it.
    if (const auto callback = _onTrainingRunComplete) callback(result);
}

} // namespace Korvalen::Brisklane
