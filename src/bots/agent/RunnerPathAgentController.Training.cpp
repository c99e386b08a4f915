#include "bots/agent/RunnerPathAgentController.h"

#include "bots/agent/RunnerPathRunExplorer.h"
#include "bots/agent/RunnerPathTrainingTimingContext.h"
#include "bots/agent/RunnerPathTrainingTraceContext.h"
#include "bots/policy/RunnerPathActionEligibility.h"
#include "bots/policy/RunnerPathBlockPolicy.h"
#include "bots/policy/RunnerPathTimedObstacleSignatureSampler.h"
#include "engine/core/Enum.h"
#include "runner/GameController.h"
#include "runner/GameTime.h"
#include "runner/boosts/SpeedEffects.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

// Each training run is made repeatable: the start lane, the timing-phase sample and the trigger bucket are forced, the
// block's timed obstacles are posed once, and the runner is held until the block is ready, then run at the block's
// own speed. Failures end the run; the explorer learns from how it ended.

namespace {

constexpr float MinimumSpeed = 0.01f;
constexpr float DefaultTimingPeriodSeconds = 6;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

RunnerPathAgentController::~RunnerPathAgentController() = default;

void RunnerPathAgentController::WriteTrainingLine(const std::function<std::string()>& line) const {
    if (TrainingLog) TrainingLog(line());
}

std::string RunnerPathAgentController::FormatTrainingKinematicsContext() const {
    const CharacterPathKinematics* kinematics = Kinematics();
    if (!kinematics) return "kinematics=<none>";
    return fmt::format("lane={} world=({:.3f},{:.3f},{:.3f}) speed={:.3f} isOnGround={} isDucking={} isInWobble={} "
                       "gameOver={} moveQueue={}",
                       kinematics->CurrentLane, kinematics->WorldSpacePosition.x, kinematics->WorldSpacePosition.y,
                       kinematics->WorldSpacePosition.z, kinematics->CurrentSpeed, TrueFalse(kinematics->IsOnGround),
                       TrueFalse(kinematics->IsDucking), TrueFalse(kinematics->IsInWobble),
                       TrueFalse(kinematics->GameOver), kinematics->MoveQueue.Count());
}

// Switching training on and off

void RunnerPathAgentController::StartTraining(RunnerPathBlockPolicy* policy, const RunnerPathTrainingConfig& config,
                                              std::function<void(const RunnerPathTrainingResult&)> onComplete) {
    IsTraining = true;
    _runtimeEnabled = false;
    _activePolicy = policy;
    _trainingConfig = config;
    _onTrainingRunComplete = std::move(onComplete);
    _explorer.reset();
    _runFinished = false;
}

void RunnerPathAgentController::ClearTrainingState() {
    _activePolicy = nullptr;
    _explorer.reset();
    _trainingConfig = {};
    _onTrainingRunComplete = nullptr;
    _runtimeEnabled = false;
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
    RunnerPathTrainingTraceContext::Clear();
    RunnerPathTrainingTimingContext::Clear();
}

bool RunnerPathAgentController::TryConsumeTrainingCrashEnd() {
    if (IsTraining && !_runFinished)
        CompleteTrainingFailure("crash end consumed by RunnerState", TrainingFailureKind::CrashLike);
    return IsTraining;
}

bool RunnerPathAgentController::CanAdvanceTrainingThisFrame() const {
    return IsTraining && _trainingMovementReleased && _activeLevelBlockBehaviour && _activePolicy && !_runFinished;
}

// A block's start

void RunnerPathAgentController::StartTrainingExplorer() {
    _explorer = std::make_unique<RunnerPathRunExplorer>(*_activePolicy, _trainingConfig, TrainingLog,
                                                        [this] { return FormatTrainingKinematicsContext(); });
    const LevelBlockWithLane* asset = _activeLevelBlockBehaviour ? _activeLevelBlockBehaviour->LevelBlock : nullptr;
    if (asset && asset->Name != _activePolicy->LevelBlockName)
        WriteTrainingLine([&] {
            return "warning: active block '" + asset->Name + "' does not match policy block '" +
                   _activePolicy->LevelBlockName + "'";
        });
    WriteTrainingLine([&] {
        return fmt::format("block started block='{}' duration={:.3f}s speed={:.3f} runs={}",
                           _activePolicy->LevelBlockName, _blockDuration, _fixedTrainingSpeed,
                           _activePolicy->TrainingRuns);
    });
    ConfigureTrainingTriggerBucket();
    ConfigureTrainingTimingPhase();
}

void RunnerPathAgentController::ConfigureTrainingTriggerBucket() {
    _trainingStartTriggerBucket = 1;
    if (!IsTrainingOrProbing()) return;
    const int activeCount = GetActiveTriggerBucketCount();
    const int policyCount = _activePolicy ? std::max(_activePolicy->TriggerBucketCount(), 1) : 1;
    if (activeCount < 2) {
        _trainingStartTriggerBucket = 0;
        RunnerPathTrainingTimingContext::SetTriggerObstaclesEnabled(true);
        WriteTrainingLine([&] {
            return fmt::format("trigger bucket {}/{}; trigger variants {}; triggered obstacles enabled",
                               _trainingStartTriggerBucket, policyCount, activeCount);
        });
        return;
    }
    if (_trainingConfig.ForcedTriggerBucket >= 0)
        _trainingStartTriggerBucket = std::min(_trainingConfig.ForcedTriggerBucket, policyCount - 1);
    const bool triggered = _trainingStartTriggerBucket == 1;
    RunnerPathTrainingTimingContext::SetTriggerObstaclesEnabled(triggered);
    WriteTrainingLine([&] {
        return fmt::format("trigger bucket {}/{}; trigger variants {}; triggered obstacles {}",
                           _trainingStartTriggerBucket, policyCount, activeCount, triggered ? "enabled" : "suppressed");
    });
}

void RunnerPathAgentController::ConfigureTrainingTimingPhase() {
    _trainingStartTimingPhaseSample = 0;
    if (!IsTrainingOrProbing()) return;
    const int count = GetActiveTimingPhaseSampleCount();
    const float period =
        _trainingConfig.TimingPeriodSeconds > 0 ? _trainingConfig.TimingPeriodSeconds : DefaultTimingPeriodSeconds;
    _trainingStartTimingPhaseSample = std::clamp(_trainingConfig.ForcedTimingPhaseSample, 0, count - 1);
    RunnerPathTrainingTimingContext::SetTimedObstacleEncounterPhase(_trainingStartTimingPhaseSample, count, period);
    RunnerPathTrainingTimingContext::ClearSimulationSpeedOverride();
    _lastProcessedProgressBucket = _lastKinematicsBlockedLogProgressBucket = -1;
    GameTime::SetTimeScaling(_trainingConfig.RunningSimulationSpeed);
    WriteTrainingLine([&] {
        return fmt::format("selected timing phase sample {}/{} period={:.3f}s encounterAge={:.3f}",
                           _trainingStartTimingPhaseSample, count, period, GetTrainingTimedObstacleEncounterAge());
    });
}

// Each frame before the runner moves

void RunnerPathAgentController::OnBeforeTrainingPlayerUpdate() {
    _pendingTrainingFailureReason.clear();
    _pendingTrainingFailureKind = TrainingFailureKind::None;
    _hasPendingTrainingFailure = _trainingProgressBoundarySteppingEnabled = false;
    if (!_activeLevelBlockBehaviour || !_activePolicy || _runFinished) return;

    TryApplyTrainingStartLane();
    std::string reason;
    TrainingFailureKind kind = TrainingFailureKind::None;
    if (TryGetTrainingFailure(reason, kind)) {
        _hasPendingTrainingFailure = true;
        _pendingTrainingFailureReason = reason;
        _pendingTrainingFailureKind = kind;
        // A crash before any decision waits for the next boundary, which tells the explorer where it happened.
        if (ShouldCompleteTrainingFailureImmediately(kind)) return CompleteTrainingFailure(reason, kind);
    }
    if (TryEnsureTrainingMovementReleased()) {
        ForceFixedTrainingSpeed();
        _trainingProgressBoundarySteppingEnabled = true;
    }
}

void RunnerPathAgentController::TryApplyTrainingStartLane() {
    if (_trainingStartLaneApplied) return;
    _trainingStartLaneApplied = true;
    const int lanes = GetActiveLaneCount();
    CharacterPathKinematics* kinematics = Kinematics();
    if (lanes < 2 || !kinematics) return;
    const int lane = std::clamp(_trainingConfig.ForcedStartLane, 0, lanes - 1);
    kinematics->SetCurrentLaneInstant(lane);
    WriteTrainingLine([&] { return fmt::format("training start lane={}/{}", lane, lanes); });
}

bool RunnerPathAgentController::TryGetTrainingFailure(std::string& reason, TrainingFailureKind& kind) const {
    const CharacterPathKinematics* kinematics = Kinematics();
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
    if (_blockDuration > 0 && elapsed > _blockDuration * _trainingConfig.TimeoutMultiplier) {
        reason = fmt::format("timeout after {:.3f}s", elapsed);
        kind = TrainingFailureKind::NonCrash;
        return true;
    }
    reason.clear();
    kind = TrainingFailureKind::None;
    return false;
}

bool RunnerPathAgentController::ShouldCompleteTrainingFailureImmediately(TrainingFailureKind kind) const {
    return kind == TrainingFailureKind::NonCrash || (_explorer && _explorer->HasChosenAction());
}

bool RunnerPathAgentController::TryEnsureTrainingMovementReleased() {
    if (!IsTraining) return false;
    if (_trainingMovementReleased) return true;
    if (!EnsureTimedObstaclePosesFrozenForActiveBlock(true)) return false;
    float startZ = 0, endZ = 0;
    if (!RunnerPathProgressBucket::TryGetRange(_activeLevelBlockBehaviour, startZ, endZ)) {
        if (!_hasTrainingReleaseTimingSample)
            WriteTrainingLine([] { return std::string("training movement release deferred: block range unknown"); });
        return false;
    }
    _trainingMovementReleased = true;
    CaptureTrainingReleaseTimingIfNeeded();
    WriteTrainingLine([&] {
        return fmt::format("training movement released worldZ={:.3f} blockZ={:.3f}..{:.3f}", _trainingReleaseWorldZ,
                           startZ, endZ);
    });
    return true;
}

void RunnerPathAgentController::CaptureTrainingReleaseTimingIfNeeded() {
    if (!IsTraining || _hasTrainingReleaseTimingSample) return;
    _hasTrainingReleaseTimingSample = true;
    _trainingReleaseTimingAge = GetTrainingTimedObstacleEncounterAge();
    const CharacterPathKinematics* kinematics = Kinematics();
    _trainingReleaseWorldZ = kinematics ? kinematics->WorldSpacePosition.z : 0;
    _activePolicy->MarkTimingPhaseSampleObserved(_trainingStartTimingPhaseSample, GetActiveTimingPhaseSampleCount());
}

void RunnerPathAgentController::ForceFixedTrainingSpeed() {
    CharacterPathKinematics* kinematics = Kinematics();
    if (!kinematics) return;
    if (_fixedTrainingSpeed > MinimumSpeed) kinematics->RunningSpeed = _fixedTrainingSpeed;
    if (kinematics->SpeedBoosterController) kinematics->SpeedBoosterController->DeactivateSpeedBoost();
    if (kinematics->OverdriveController) kinematics->OverdriveController->DeactivateOverdrive();
    kinematics->ResumeInput();
    kinematics->ClearAllowedInputFilter();
}

bool RunnerPathAgentController::ActiveBlockUsesLoopableTimedObstacle() const {
    const LevelBlockWithLane* asset = _activeLevelBlockBehaviour ? _activeLevelBlockBehaviour->LevelBlock : nullptr;
    return asset && asset->GetRunnerPathTrainingFlags().UsesLoopableTiming;
}

bool RunnerPathAgentController::TryPrepareTrainingTimedObstacleObjects(std::string& reason) {
    CharacterPathKinematics* kinematics = Kinematics();
    if (!IsTraining || !ActiveBlockUsesLoopableTimedObstacle() || !kinematics) return true;
    if (!_activeLevelBlockBehaviour->TryPrepareAllPlaceablesForRunnerPathTraining(kinematics->WorldSpacePosition)) {
        reason = "timed obstacle training setup failed for block '" + _activePolicy->LevelBlockName +
                 "': active block placeables could not be prepared";
        return false;
    }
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
    if (const auto age = RunnerPathTrainingTimingContext::TryGetTimedObstacleEncounterAge()) return *age;
    return GetCurrentTimingAge();
}

int RunnerPathAgentController::RegisterTrainingTimedObstacleBucket(const RunnerPathTimedObstacleSignature& signature,
                                                                   int progressBucket) {
    const int bucket = _activePolicy->GetOrRegisterTimedObstacleBucket(signature, TrainingLog);
    if (progressBucket == 0)
        _activePolicy->MarkStartTimedObstacleBucketObserved(_trainingStartTimingPhaseSample,
                                                            GetActiveTimingPhaseSampleCount(), bucket, TrainingLog);
    return bucket;
}

// Decisions

bool RunnerPathAgentController::TryChooseTrainingAction(const RunnerPathState& state,
                                                        const RunnerPathActionPredicate& isEligible,
                                                        RunnerPathAction& action) {
    if (!_explorer) return false;
    const CharacterPathKinematics* kinematics = Kinematics();
    const auto canContinue = [kinematics] {
        return RunnerPathActionEligibility::CanUseKnownSuccessContinuation(kinematics);
    };
    const RunnerPathActionPredicate canEndHere = [kinematics](RunnerPathAction candidate) {
        return candidate == RunnerPathAction::Stay &&
               RunnerPathActionEligibility::CanUseKnownSuccessContinuation(kinematics);
    };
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

void RunnerPathAgentController::CompleteTrainingRunWithoutAction() {
    if (!_explorer || !_explorer->StoppedByStateAliasing())
        WriteTrainingLine([&] {
            return "no action returned; completing run without crash mark " + FormatTrainingKinematicsContext();
        });
    CompleteTrainingRun(false, false, RunnerPathUnresolvedTerminalOutcome::None);
}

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
    _explorer->RejectReachedStateAsPhysicallyIncompatible(state, reason);
    CompleteTrainingRun(false, false, RunnerPathUnresolvedTerminalOutcome::None);
    return true;
}

bool RunnerPathAgentController::TryRejectRestrictedRampStayFreeFall(const RunnerPathState& state) {
    if (!_explorer || !_explorer->TryRejectRestrictedRampStayFreeFall(state)) return false;
    CompleteTrainingRun(false, false, RunnerPathUnresolvedTerminalOutcome::None);
    return true;
}

// Traced edges

void RunnerPathAgentController::UpdateTrainingTraceEdge(int progressBucket, int lane, RunnerPathAction action,
                                                        const RunnerPathState& state, int activeLaneCount) {
    if (!RunnerPathTrainingTraceContext::ShouldTraceEdge(progressBucket, lane)) {
        EndTrainingTraceEdgeIfPast(progressBucket);
        return;
    }
    RunnerPathTrainingTraceContext::EndEdge();
    const LevelBlockWithLane* asset = _activeLevelBlockBehaviour ? _activeLevelBlockBehaviour->LevelBlock : nullptr;
    RunnerPathTrainingTraceContext::BeginEdge(asset ? asset->Name : _activePolicy->LevelBlockName, progressBucket, lane,
                                              action);
    WriteTrainingLine([&] {
        return fmt::format("kinematics trace edge begin state={} action={} activeLaneCount={} {}", state.Text(),
                           Engine::EnumName(action), activeLaneCount, FormatTrainingKinematicsContext());
    });
}

void RunnerPathAgentController::EndTrainingTraceEdgeIfPast(int progressBucket) {
    const auto& trace = RunnerPathTrainingTraceContext::Current();
    if (!trace.EdgeTraceActive || trace.ActiveProgressBucket >= progressBucket) return;
    WriteTrainingLine(
        [&] { return "kinematics trace edge end " + RunnerPathTrainingTraceContext::FormatActiveEdge(); });
    RunnerPathTrainingTraceContext::EndEdge();
}

// The run's end

bool RunnerPathAgentController::TryCompleteTrainingFailureBeforePolicyDecision(int progressBucket,
                                                                               bool hasPendingFailure,
                                                                               const std::string& reason,
                                                                               TrainingFailureKind kind) {
    if (!IsTraining) return false;
    std::string failure = reason;
    TrainingFailureKind failureKind = kind;
    if (!hasPendingFailure && !TryGetTrainingFailure(failure, failureKind)) return false;
    CompleteTrainingFailure(failure, failureKind, progressBucket);
    return true;
}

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

void RunnerPathAgentController::EndTrainingRunAtBlockEnd() {
    CompleteTrainingRun(true, true, RunnerPathUnresolvedTerminalOutcome::None);
}

bool RunnerPathAgentController::IsTerminalSuccessReady() const {
    return _explorer && _explorer->HasChosenAction() && _explorer->LastAction == RunnerPathAction::Stay &&
           RunnerPathActionEligibility::CanUseKnownSuccessContinuation(Kinematics());
}

void RunnerPathAgentController::CompleteTrainingRun(bool reachedBlockEnd, bool markFailureAsCrash,
                                                    RunnerPathUnresolvedTerminalOutcome unresolvedTerminalOutcome) {
    if (_runFinished) return;
    _runFinished = true;
    RunnerPathTrainingTraceContext::EndEdge();
    const float progress = GetBlockProgress();
    const bool ready = reachedBlockEnd && IsTerminalSuccessReady();
    if (reachedBlockEnd && !ready)
        WriteTrainingLine([&] {
            return fmt::format("run reached block end but terminal state is not success-ready; requiring last action "
                               "Stay, grounded, and no active move state. {} lastAction={}",
                               FormatTrainingKinematicsContext(),
                               Engine::EnumName(_explorer ? _explorer->LastAction : RunnerPathAction::Stay));
        });

    RunnerPathTrainingResult result;
    if (_explorer && _activePolicy) {
        result =
            _explorer->CompleteRun(reachedBlockEnd, ready, progress, markFailureAsCrash, unresolvedTerminalOutcome);
        _activePolicy->RecalculateCoverage(GetActiveLaneCount(), _activePolicy->TimedObstacleBucketCount(),
                                           GetActiveTriggerBucketCount(), GetActiveTimingPhaseSampleCount(),
                                           TrainingLog);
    } else {
        // Without an explorer nothing can be learnt: the run ends unresolved and writes nothing.
        result.ReachedBlockEnd = reachedBlockEnd;
        result.Progress = std::clamp(progress, 0.0f, 1.0f);
        result.UnresolvedTerminalOutcome = unresolvedTerminalOutcome;
        result.TerminalEdgeFailureReason = "training run without an explorer";
    }
    WriteTrainingLine([&] {
        return fmt::format("run terminal completed={} reachedBlockEnd={} terminalSuccessReady={} progress={:.3f} "
                           "resolvedTerminalEdge={} resolved={}/{} {}",
                           TrueFalse(result.CompletedBlock), TrueFalse(result.ReachedBlockEnd),
                           TrueFalse(result.TerminalSuccessReady), result.Progress,
                           TrueFalse(result.ResolvedTerminalEdge),
                           _activePolicy ? _activePolicy->ResolvedReachableEdgeCount : 0,
                           _activePolicy ? _activePolicy->ReachableEdgeCount : 0,
                           _activePolicy ? _activePolicy->FormatTriggerSuccessCoverage() : std::string{});
    });
    // The callback may clear the agent: nothing after it.
    if (const auto callback = _onTrainingRunComplete) callback(result);
}

} // namespace Korvalen::Brisklane
