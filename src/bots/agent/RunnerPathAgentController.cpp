/*
 * Steers the runner by cutting the block under him into progress buckets and deciding at bucket
 * boundaries which move to queue. StartBlock resets the state kept for a block and, in playback,
 * picks its policy; OnLevelBlockChanged leads there when he crosses into another block. In a frame
 * PrepareRouteAgent settles the switch and the timing phase, then TryMovePlayerByRouteAgent hands
 * this object to the kinematics as their boundary handler. At a boundary TryProcessDecisionBucket
 * freezes the obstacle poses, gathers a RunnerPathState, asks TryGetAction for a move and queues
 * it through ApplyAction. Training, state-alias probes and playback share this path and branch
 * inside it. The phase and the frozen flag live in the static RunnerPathTrainingTimingContext, not
 * in this object.
 */
#include "bots/agent/RunnerPathAgentController.h"

#include "bots/agent/RunnerPathRunExplorer.h"
#include "bots/agent/RunnerPathTimedObstacleSignatureDiagnostics.h"
#include "bots/policy/RunnerPathActionEligibility.h"
#include "bots/policy/RunnerPathBlockPolicy.h"
#include "bots/policy/RunnerPathTimedObstacleSignatureSampler.h"
#include "data/run/GameTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/kinematics/route/RunnerPathObstaclePose.h"
#include "runner/kinematics/route/RunnerPathTrainingTimingContext.h"
#include "runner/kinematics/route/RunnerPathTrainingTraceContext.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStage.h"
#include "runner/world/blocks/LaneMesh.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

// A speed must lie above this to count in GetBlockSpeed; CalculateBlockDuration also uses it as
// the floor for a block's length, so that the duration stays above zero.
constexpr float MinimumSpeed = 0.01f;
// Used when neither the block's stage nor the spawning speed gives a usable value.
constexpr float DefaultSpeed = 2.5f;
// Floor for the timing period, so that the centre of a phase bucket has an age above zero.
constexpr float MinimumPeriod = 0.0001f;
constexpr float StableBucketTolerance = 0.001f;

RunnerPathBotStrength Normalized(RunnerPathBotStrength strength) {
    return RunnerPathBotStrengthUtility::Normalize(strength);
}

} // namespace

RunnerPathAgentController::RunnerPathAgentController(GameController& gameController)
    : _gameController(gameController) {}

void RunnerPathAgentController::PrepareRouteAgent() {
    // The two public fields are read again each frame outside training, so a change to them takes
    // effect here, and a direct SetRuntimeEnabled call that disagrees with them is undone at the
    // next frame.
    if (!IsTraining) SetRuntimeEnabled(EnableRunnerPathBot, RunnerPathBotDifficulty);
    // Comes after the switch because it reads the enabled flag and the policy that the switch may
    // just have changed.
    PrepareRuntimePlaybackTimedObstacleContext();
}

bool RunnerPathAgentController::TryMovePlayerByRouteAgent(float deltaTime) {
    // Runs before the mode tests, so failure flags, training preparation and pose freezing are
    // settled before the runner moves in this frame.
    OnBeforePlayerUpdate();
    CharacterPathKinematics& player = *_gameController.CharacterPathKinematics;
    if (IsTraining) {
        // A training frame that is held back still goes through the kinematics, with a time step
        // of 0, and still counts as handled, so the caller does not run the player's own update
        // instead.
        player.OnPathTrainingUpdate(CanAdvanceTrainingThisFrame() ? deltaTime : 0, *this);
        return true;
    }
    if (!IsRuntimePlaybackActive()) return false;
    player.OnRunnerPathPlaybackUpdate(deltaTime, *this);
    return true;
}

CharacterPathKinematics* RunnerPathAgentController::Kinematics() const {
    return _gameController.CharacterPathKinematics.Get();
}

// Switching playback

void RunnerPathAgentController::SetRuntimeEnabled(bool enabled, RunnerPathBotStrength strength) {
    // While a probe is on, a request to switch on changes nothing, strength included, and a
    // request to switch off drops the probe's state.
    if (_stateAliasProbeEnabled) {
        if (!enabled) ClearTrainingState();
        return;
    }
    strength = Normalized(strength);
    // PrepareRouteAgent calls this every frame. Without this early return the block would be
    // started anew each time, which would reset the last processed bucket and the decision count
    // and drop the frozen poses.
    if (enabled == _runtimeEnabled && strength == RuntimeStrength) return;
    _runtimeEnabled = enabled;
    RuntimeStrength = strength;
    RunnerPathTrainingTimingContext::Clear();
    if (enabled) {
        // A change of strength alone also comes through here while playback is on: the current
        // block starts over, with its counters back at their first values.
        _runFinished = false;
        StartBlock(_gameController.ActiveLevelBlockBehaviour.Get());
    } else if (!IsTraining) {
        // Dropping the policy is what makes IsRuntimePlaybackActive false and stops boundary
        // stepping. The active block is kept, and in training the policy stays, since it belongs
        // to the driver.
        _activePolicy = nullptr;
    }
}

bool RunnerPathAgentController::IsRuntimePlaybackActive() const {
    // A probe counts as playback here, because it runs with training off. A block without a ready
    // policy leaves the pointer null, and the player keeps control.
    return _runtimeEnabled && !IsTraining && _activePolicy;
}

bool RunnerPathAgentController::IsSteering() const {
    // The stepping test also covers a runner who cannot move, a crash and a finished run.
    if (!IsRuntimePlaybackActive() || _undecided || !IsProgressBoundarySteppingEnabled()) return false;
    const CharacterPathKinematics* kinematics = Kinematics();
    // A runner who stands still, as at an arena stage's end, reaches no boundary at which to decide.
    return !kinematics || (!kinematics->IsInWobble && !kinematics->IsSlipping && kinematics->CurrentSpeed > 0);
}

bool RunnerPathAgentController::HoldsTimedObstaclePoses(const LevelBlockBehaviour* block) const {
    // True as soon as the block is the active one in playback, even if its poses still wait to be
    // frozen. Blocks are compared by identity, so a neighbour of the same kind gives false.
    return block && block == _activeLevelBlockBehaviour && IsRuntimePlaybackActive() && !_runFinished;
}

void RunnerPathAgentController::StartBlock(LevelBlockBehaviour* block) {
    _activeLevelBlockBehaviour = block;
    // In training and probing the driver has set the policy, and it must outlive the block change.
    // In playback it is looked up for each block and may come out null.
    if (!IsTrainingOrProbing()) _activePolicy = _runtimeEnabled ? GetPreparedPolicy(block) : nullptr;
    _blockStartTime = GameTime::Time();
    _blockDuration = CalculateBlockDuration(block);
    _fixedTrainingSpeed = GetBlockSpeed(block);

    // -1 stands before bucket 0, so no bucket counts as processed or logged yet and the first
    // skipped boundary, even bucket 0, still gets its line.
    _lastProcessedProgressBucket = _lastKinematicsBlockedLogProgressBucket = -1;
    _trainingStartLaneApplied = _trainingProgressBoundarySteppingEnabled = _hasPendingTrainingFailure = false;
    _hasTrainingReleaseTimingSample = _trainingMovementReleased = _timedObstaclePoseFreezeDeferredLogged = false;
    _trainingProgressBucketRangeDeferredLogged = false;
    _trainingStartTimingPhaseSample = 0;
    // Bucket 1 means triggered; it is the default for a block start that sets no other trigger
    // bucket.
    _trainingStartTriggerBucket = 1;
    _plateTargetSetOff = false;
    _pendingTrainingFailureReason.clear();
    _pendingTrainingFailureKind = TrainingFailureKind::None;
    _trainingReleaseTimingAge = _trainingReleaseWorldZ = 0;
    _decisionCount = 0;
    _undecided = false;

    RunnerPathTrainingTraceContext::EndEdge();
    // Must come before a phase is set for the new block. While the frozen flag of the last block
    // stands, EnsureTimedObstaclePosesFrozenForActiveBlock returns at once and the new block's
    // obstacles would not be posed.
    RunnerPathTrainingTimingContext::Clear();
    // A block without a policy, or one entered after the run has finished, is still recorded and
    // reset, but no mode is started on it.
    if (!_activePolicy || _runFinished) return;
    if (_stateAliasProbeEnabled)
        ConfigureStateAliasProbeBlock();
    else if (!IsTraining)
        ConfigureRuntimePlaybackTimingPhase();
    else
        StartTrainingExplorer();
}

void RunnerPathAgentController::OnLevelBlockChanged(LevelBlockBehaviour* previous, LevelBlockBehaviour* current) {
    // Only leaving the block that the agent is working on, in an unfinished run, ends an attempt.
    // Entering the first block, with no previous one, does not.
    const bool leavesActive = previous && previous == _activeLevelBlockBehaviour && !_runFinished;
    // Probes and training stop at the block's end instead of starting the next block; their
    // drivers decide what comes then.
    if (_stateAliasProbeEnabled && leavesActive) return OnStateAliasProbeBlockEnd();
    if (IsTraining && leavesActive) return EndTrainingRunAtBlockEnd();
    // Reached in playback, on a first block, and after a finished run, where StartBlock records
    // the block and goes no further.
    StartBlock(current);
}

// Policies and blocks

RunnerPathBlockPolicy* RunnerPathAgentController::GetPolicy(const LevelBlockBehaviour* block) {
    return block && block->LevelBlock ? block->LevelBlock->GetPathPolicy() : nullptr;
}

RunnerPathBlockPolicy* RunnerPathAgentController::GetPreparedPolicy(const LevelBlockBehaviour* block) {
    RunnerPathBlockPolicy* policy = GetPolicy(block);
    std::string error;
    // The error text is dropped: a policy that cannot be prepared is treated like a missing one,
    // so the player steers that block himself.
    return policy && policy->TryPrepareForRuntimeUse(error) ? policy : nullptr;
}

float RunnerPathAgentController::GetBlockSpeed(const LevelBlockBehaviour* block) {
    // The sources are tried in order: the stage's speed, the spawning speed, then the default. The
    // comparison is strict, so a stage speed of 0 and a spawning speed of exactly 0.01 give 2.5.
    if (block && block->WorldStage && block->WorldStage->PlayerSpeed > MinimumSpeed)
        return block->WorldStage->PlayerSpeed;
    const float spawning = LevelBlockBehaviour::PlayerSpeedOnSpawningLevelBlock();
    return spawning > MinimumSpeed ? spawning : DefaultSpeed;
}

float RunnerPathAgentController::CalculateBlockDuration(const LevelBlockBehaviour* block) {
    // Without a first lane mesh the block's extent is not measured, and one second stands in for
    // its duration.
    if (!block || block->LaneMeshes.Count() == 0 || !block->LaneMeshes[0]) return 1;
    // A block from z 100 to z 130 at speed 10 lasts 3 seconds. If the end does not lie beyond the
    // start, the length becomes 0.01 rather than zero or negative.
    const float length = std::max(block->EndZ() - block->StartZ(), MinimumSpeed);
    return length / std::max(GetBlockSpeed(block), MinimumSpeed);
}

int RunnerPathAgentController::GetActiveLaneCount() const {
    if (!_activePolicy) return 1;
    const int policyLanes = std::max(_activePolicy->LaneCount(), 1);
    if (!_activeLevelBlockBehaviour) return policyLanes;
    // The lane meshes decide first; a block that has none falls back to its configuration, and
    // without that to the policy's own count.
    int lanes = _activeLevelBlockBehaviour->LaneMeshes.Count();
    if (lanes == 0)
        lanes = _activeLevelBlockBehaviour->WorldConfig ? _activeLevelBlockBehaviour->WorldConfig->NumberOfLanes
                                                        : policyLanes;
    // The result stays within the lanes the policy knows: 5 meshes under a 3-lane policy give 3,
    // and a configured count of 0 gives 1.
    return std::clamp(lanes, 1, policyLanes);
}

// The frame

void RunnerPathAgentController::ConfigureRuntimePlaybackTimingPhase() {
    if (IsTraining || !_activePolicy || !_activeLevelBlockBehaviour) return;
    // Until the poses are frozen, the bucket passed here comes from the block's clock, so repeated
    // calls let the phase move on with time.
    RunnerPathTrainingTimingContext::SetTimedObstacleEncounterPhase(
        GetCurrentTimingPhaseBucket(), GetActiveTimingPhaseSampleCount(), GetTimingPeriodSeconds());
}

void RunnerPathAgentController::PrepareRuntimePlaybackTimedObstacleContext() {
    // Training sets its own phase, which playback must not overwrite or clear.
    if (IsTraining) return;
    if (!_runtimeEnabled || !_activeLevelBlockBehaviour || !_activePolicy || _runFinished) {
        // Turning and animated obstacles hold still while a phase is set; in an ordinary run they must move.
        RunnerPathTrainingTimingContext::ClearTimedObstacleEncounterPhase();
        return;
    }
    // Before the freeze the phase follows the clock. Once the obstacles stand in a pose the phase
    // is left alone, so that it remains the one they were posed for.
    if (!RunnerPathTrainingTimingContext::HasFrozenTimedObstaclePoses()) ConfigureRuntimePlaybackTimingPhase();
}

void RunnerPathAgentController::OnBeforePlayerUpdate() {
    // A failure left over from an earlier frame is dropped, so one seen at a boundary was raised
    // since this point. Only the flag is reset; the reason and kind have no meaning while it is
    // false.
    if (IsTraining) _hasPendingTrainingFailure = false;
    if ((!_runtimeEnabled && !IsTraining) || !_activeLevelBlockBehaviour || !_activePolicy || _runFinished) return;
    if (_stateAliasProbeEnabled) return OnBeforeStateAliasProbePlayerUpdate();
    if (IsTraining) return OnBeforeTrainingPlayerUpdate();
    // A freeze that must wait is tried again next frame and at the next boundary.
    EnsureTimedObstaclePosesFrozenForActiveBlock(false);
}

// Decisions

bool RunnerPathAgentController::TryGetAction(const RunnerPathState& state, int activeLaneCount,
                                             RunnerPathAction& action) {
    // Set first so that the caller finds a valid action on every path that returns false.
    action = RunnerPathAction::Stay;
    // The chooser calls this for its candidates, so the policy itself need not know whether the
    // kinematics would take a move in this lane and posture. In training a refusal is logged as
    // well.
    const RunnerPathActionPredicate isEligible = [this, activeLaneCount](RunnerPathAction candidate) {
        if (RunnerPathActionEligibility::IsActionEligible(Kinematics(), candidate, activeLaneCount)) return true;
        if (IsTraining) LogIneligibleTrainingAction(candidate, activeLaneCount);
        return false;
    };
    if (IsTraining) return TryChooseTrainingAction(state, isEligible, action);
    if (_stateAliasProbeEnabled) return TryGetStateAliasProbeAction(state, activeLaneCount, isEligible, action);
    if (!_activePolicy) return false;
    // Normalised again because RuntimeStrength is a public field and can be set without going
    // through SetRuntimeEnabled.
    const RunnerPathBotStrength strength = Normalized(RuntimeStrength);
    // The random source is a member, so its sequence runs on from one decision to the next, and
    // the choices depend on how many draws came before.
    return _activePolicy->TryChooseRuntimeAction(state, activeLaneCount, strength,
                                                 RunnerPathBotStrengthUtility::GetDefaultOptionalActionChance(strength),
                                                 &_random, isEligible, action);
}

bool RunnerPathAgentController::ApplyAction(RunnerPathAction action, int progressBucket) {
    CharacterPathKinematics* kinematics = Kinematics();
    const auto queue = [kinematics](MoveActions move) {
        if (kinematics) kinematics->QueueMoveAction(move, false);
    };
    switch (action) {
    // Staying queues nothing, so the stepper has no move to carry out at this boundary.
    case RunnerPathAction::Stay: return false;
    // A jump takes its own way, because the bucket it starts from has to be recorded along with
    // it.
    case RunnerPathAction::Jump: QueueMoveActionForProgressBucket(kinematics, MoveActions::Jump, progressBucket); break;
    case RunnerPathAction::Slide: queue(MoveActions::Down); break;
    case RunnerPathAction::Left: queue(MoveActions::Left); break;
    case RunnerPathAction::Right: queue(MoveActions::Right); break;
    default: throw Engine::OutOfRangeError("action");
    }
    // True says that a move was chosen, not that the queue took it.
    return true;
}

void RunnerPathAgentController::QueueMoveActionForProgressBucket(AbstractCharacterPathKinematics* kinematics,
                                                                 MoveActions moveAction, int progressBucket) {
    if (!kinematics) return;
    if (moveAction != MoveActions::Jump) return kinematics->QueueMoveAction(moveAction, false);
    // The launch bucket is noted before the jump is queued, so that it is already in place if the
    // kinematics act on the jump at once.
    if (kinematics->CanAcceptMoveAction(MoveActions::Jump, false))
        kinematics->SetRunnerPathPendingDeterministicJumpArcLaunchProgressBucket(progressBucket);
    const int queued = kinematics->MoveQueue.Count();
    kinematics->QueueMoveAction(MoveActions::Jump, false);
    // The length of the queue shows whether the jump went in. If it was 1 before and is 1 after,
    // the jump was not added, and the note is cleared so that a later jump does not take over this
    // bucket.
    if (kinematics->MoveQueue.Count() == queued)
        kinematics->ClearRunnerPathPendingDeterministicJumpArcLaunchProgressBucket();
}

int RunnerPathAgentController::GetLaneMask(int lane, int activeLaneCount) {
    // Lane 2 of 3 gives 4. Lane -1, or lane 3 of 3, gives 0, a mask that matches no lane.
    return lane >= 0 && lane < activeLaneCount ? 1 << lane : 0;
}

// The progress-boundary handler

bool RunnerPathAgentController::IsProgressBoundarySteppingEnabled() const {
    const CharacterPathKinematics* kinematics = Kinematics();
    if (!_activeLevelBlockBehaviour || !_activePolicy || !kinematics) return false;
    if (!kinematics->CanMove || kinematics->GameOver || _runFinished) return false;
    // Training has a switch of its own, which StartBlock turns off, so no boundary is evaluated
    // until training turns it on again for that block.
    return IsTraining ? _trainingProgressBoundarySteppingEnabled : _runtimeEnabled;
}

int RunnerPathAgentController::ProgressBucketCount() const {
    // Without a policy the whole block counts as one bucket, so callers have no zero count to
    // handle.
    return _activePolicy ? _activePolicy->ProgressBucketCount() : 1;
}

bool RunnerPathAgentController::CanEvaluateProgressBoundary() {
    return RunnerPathActionEligibility::CanEvaluatePolicyDecision(Kinematics());
}

bool RunnerPathAgentController::TryEvaluateProgressBoundary(int progressBucket, bool& selectedMovementAction) {
    selectedMovementAction = false;
    if ((!IsTraining && !_runtimeEnabled) || !_activeLevelBlockBehaviour || !_activePolicy || _runFinished)
        return false;
    // The flag is passed as a copy, but the reason is a reference to the member itself, so a
    // change to the member during the call shows through the parameter.
    if (IsTraining)
        return TryProcessDecisionBucket(progressBucket, _hasPendingTrainingFailure, _pendingTrainingFailureReason,
                                        _pendingTrainingFailureKind, selectedMovementAction);
    // Playback and probes have no pending failure to report; the empty reason lives until the call
    // returns.
    return TryProcessDecisionBucket(progressBucket, false, {}, TrainingFailureKind::None, selectedMovementAction);
}

void RunnerPathAgentController::OnProgressBoundarySkipped(int progressBucket) {
    if (IsTraining) {
        // A pending failure can end the run even at a boundary where the runner is unable to
        // decide. The boundary is then not reported as skipped.
        if (TryCompleteTrainingFailureBeforePolicyDecision(progressBucket, _hasPendingTrainingFailure,
                                                           _pendingTrainingFailureReason, _pendingTrainingFailureKind))
            return;
        EndTrainingTraceEdgeIfPast(progressBucket, "boundary skipped");
    } else if (!_runtimeEnabled) {
        return;
    }
    // Once a bucket: a runner who cannot decide now (queued move, lane change, duck, wobble) passes it as he is.
    if (_lastKinematicsBlockedLogProgressBucket == progressBucket) return;
    _lastKinematicsBlockedLogProgressBucket = progressBucket;
    WriteTrainingLine([&] {
        return fmt::format("decision skipped progressBoundary={}; policy not ready at boundary {}", progressBucket,
                           FormatTrainingKinematicsContext());
    });
}

void RunnerPathAgentController::OnProgressBucketsSkipped(int firstProgressBucket, int lastProgressBucket) {
    // Both ends are included: 4 to 6 means three missed boundaries, while 4 to 3 means none.
    if (lastProgressBucket < firstProgressBucket) return;
    // The last bucket is the farthest one passed, so testing it alone covers the whole range.
    if (IsTraining) EndTrainingTraceEdgeIfPast(lastProgressBucket, "boundaries skipped");
    // The stepper moves the last processed bucket on only after this.
    WriteTrainingLine([&] {
        return fmt::format(
            "skipping missed progress boundaries first={} last={} current={} previousLastProcessed={} {}",
            firstProgressBucket, lastProgressBucket, GetCurrentProgressBucket(), _lastProcessedProgressBucket,
            FormatTrainingKinematicsContext());
    });
}

bool RunnerPathAgentController::TryProcessDecisionBucket(int progressBucket, bool hasPendingTrainingFailure,
                                                         const std::string& pendingTrainingFailureReason,
                                                         TrainingFailureKind pendingTrainingFailureKind,
                                                         bool& selectedMovementAction) {
    selectedMovementAction = false;
    // Comes before anything is sampled, so a run that has already failed takes no further decision
    // and adds no obstacle signature to the policy.
    if (IsTraining &&
        TryCompleteTrainingFailureBeforePolicyDecision(progressBucket, hasPendingTrainingFailure,
                                                       pendingTrainingFailureReason, pendingTrainingFailureKind))
        return false;
    // The state must be read against posed obstacles. False stops the stepping for this frame,
    // either because the obstacles are not there yet or because training has just ended the run.
    if (!EnsureTimedObstaclePosesFrozenForActiveBlock(IsTraining)) return false;
    // Must come before the trigger bucket is read below, since on a block with plates that bucket
    // is taken from what has been set off in the block.
    SetOffFirstPlateTargetOfATriggeredStart();

    CharacterPathKinematics* kinematics = Kinematics();
    const int lane = kinematics ? kinematics->CurrentLane : 0;
    const int policyLanes = std::max(_activePolicy->LaneCount(), 1);
    const int timingPhase = GetCurrentTimingPhaseBucket();
    const int trigger = GetCurrentTriggerBucket();
    const int activeLanes = GetActiveLaneCount();
    int timedBucket = 0;
    RunnerPathTimedObstacleSignature signature;
    // Fails only outside training, because training registers a signature that it has not met.
    if (!TryGetCurrentTimedObstacleBucket(progressBucket, timingPhase, timedBucket, signature)) {
        // In a probe that has forced its edge, an unknown signature is itself the result: the
        // attempt is settled as a dead end and the stepping stops.
        if (_stateAliasProbeAwaitingOutcome) {
            CompleteStateAliasProbeAttempt(
                RunnerPathStateAliasProbeOutcome::ForTerminal(RunnerPathStateAliasProbeOutcomeKind::IncompatibleStop,
                                                              RunnerPathEdgeStatus::DeadEnd,
                                                              "unknown timed-obstacle signature " + signature.Text()),
                true, true,
                fmt::format("unknown timed-obstacle signature after forced edge progressBucket={} timingPhase={}",
                            progressBucket, timingPhase));
            return false;
        }
        // An obstacle pose that the policy never met: no decision here.
        _undecided = true;
        WriteTrainingLine([&] {
            return fmt::format("unknown timed-obstacle signature progressBucket={} timingPhase={}/{} signature={} {}",
                               progressBucket, timingPhase, GetActiveTimingPhaseSampleCount(), signature.Text(),
                               FormatTrainingKinematicsContext());
        });
        // True lets the stepper go on, so the boundary counts as passed without a move and the
        // next one gets a fresh try. Until then IsSteering reports false.
        return true;
    }

    const auto kinematic = GetCurrentKinematicBuckets(progressBucket);
    RunTrainingJumpDiagnosticChecks(progressBucket);
    // The lane is clamped to the policy's range: under a 3-lane policy lane -1 is stored as 0 and
    // lane 3 as 2. The timing and trigger values were limited by their own getters.
    RunnerPathState state{progressBucket,
                          std::clamp(lane, 0, policyLanes - 1),
                          timingPhase,
                          timedBucket,
                          trigger,
                          kinematic.LandingBucket,
                          kinematic.VerticalBucket,
                          kinematic.AirSwipeBucket};
    LogPolicyBoundaryJumpPhaseTrace(state, kinematic, signature, activeLanes);
    // The state built for a free fall carries -1 as its obstacle bucket, so the sampled signature
    // has no part in it. The undecided flag is not touched on this path, so IsSteering keeps the
    // answer of the last real decision.
    if (RunnerPathKinematicBuckets::IsFreeFallVerticalBucket(kinematic.VerticalBucket)) {
        // No decision is taken in free fall.
        state.TimedObstacleBucket = -1;
        // For a waiting probe the fall is the state that its edge led to, so it is recorded as the
        // outcome and no decision follows.
        if (_stateAliasProbeAwaitingOutcome) {
            CompleteStateAliasProbeAttempt(
                RunnerPathStateAliasProbeOutcome::ForNextState(state, "transient free-fall boundary after forced edge"),
                true, true, "observed transient free-fall state");
            return false;
        }
        // Training gets two chances to reject the fall and end the step here; playback just lets
        // the runner fall on past the boundary.
        if (IsTraining && TryRejectUnstableTimedSupportState(state, true)) return false;
        if (IsTraining && TryRejectRestrictedRampStayFreeFall(state)) return false;
        LogTransientFreeFallBoundary(state, kinematic, activeLanes);
        return true;
    }
    // The first state met after the forced edge is what the probe wanted to learn, so it is
    // reported before any further move can be chosen.
    if (_stateAliasProbeAwaitingOutcome) {
        CompleteStateAliasProbeAttempt(
            RunnerPathStateAliasProbeOutcome::ForNextState(state, "next policy boundary after forced edge"), true, true,
            "observed next state");
        return false;
    }
    if (IsTraining && TryRejectUnstableTimedSupportState(state, false)) return false;

    RunnerPathAction action = RunnerPathAction::Stay;
    if (!TryGetAction(state, activeLanes, action)) {
        // For training, a state without an action is the end of the run, not a boundary to pass.
        if (IsTraining) {
            CompleteTrainingRunWithoutAction(state);
            return false;
        }
        // He keeps his motion until the next boundary.
        _undecided = true;
        if (!_stateAliasProbeEnabled)
            WriteTrainingLine(
                [&] { return "no action returned state=" + state.Text() + " " + FormatTrainingKinematicsContext(); });
        // Playback passes the boundary and tries again at the next one; a probe stops the frame's
        // stepping instead.
        return !_stateAliasProbeEnabled;
    }
    // Counts a chosen Stay as well, but not boundaries passed in free fall, with an unknown
    // signature or without an action.
    ++_decisionCount;
    _undecided = false;
    // A probe that was waiting has already returned above, so if it is waiting now, TryGetAction
    // has just forced the edge from this state. The trace edge is opened before the move is
    // queued, so the queuing belongs to it.
    if (IsTraining || (_stateAliasProbeAwaitingOutcome && _stateAliasProbeForcedSourceState == state))
        UpdateTrainingTraceEdge(progressBucket, state.Lane, action, state, activeLanes, signature);
    selectedMovementAction = ApplyAction(action, progressBucket);
    LogTrainingDecision(state, signature, kinematic, action, selectedMovementAction, activeLanes);
    // A failure still pending once the move is queued, whether raised on the way or let through at
    // the top, ends the run at this bucket, after the decision has been logged.
    if (IsTraining && _hasPendingTrainingFailure) {
        CompleteTrainingFailure(_pendingTrainingFailureReason, _pendingTrainingFailureKind, progressBucket);
        return false;
    }
    return true;
}

// The state at a boundary

int RunnerPathAgentController::GetCurrentProgressBucket() const {
    const int count = ProgressBucketCount();
    const CharacterPathKinematics* kinematics = Kinematics();
    const float z = kinematics ? kinematics->WorldSpacePosition.z : 0;
    int bucket = 0;
    // The tolerant lookup is tried first; the plain one answers when it yields no bucket. Missing
    // kinematics are read as z 0.
    if (RunnerPathProgressBucket::TryGetStable(_activeLevelBlockBehaviour, z, count, bucket, StableBucketTolerance))
        return bucket;
    return RunnerPathProgressBucket::Get(_activeLevelBlockBehaviour, z, count);
}

float RunnerPathAgentController::GetTimingPeriodSeconds() const {
    // A configured period of 4 gives 4 seconds in training or probing, and 0 gives the playback
    // period. Ordinary playback ignores the training configuration.
    if (IsTrainingOrProbing() && _trainingConfig.TimingPeriodSeconds > 0) return _trainingConfig.TimingPeriodSeconds;
    return PlaybackTimingPeriodSeconds;
}

int RunnerPathAgentController::GetActiveTimingPhaseSampleCount() const {
    if (!_activePolicy) return 1;
    // The policy's count is the upper limit, because a state with a higher phase would fall
    // outside its buckets.
    const int policyCount = std::max(_activePolicy->TimingPhaseBucketCount(), 1);
    int count = 0;
    if (IsTrainingOrProbing()) {
        count = _trainingConfig.TimingPhaseSampleCount;
    } else if (!_activeLevelBlockBehaviour || !_activeLevelBlockBehaviour->LevelBlock) {
        return policyCount >= 2 ? policyCount : 1;
    } else {
        count = _activeLevelBlockBehaviour->LevelBlock->GetRunnerPathTimingPhaseBucketCount(_activePolicy);
    }
    // With 8 phase buckets in the policy, a requested 12 becomes 8 and a requested 0 becomes 1.
    return std::clamp(count, 1, policyCount);
}

int RunnerPathAgentController::GetCurrentTimingPhaseBucket() const {
    if (!_activePolicy) return 0;
    const int count = GetActiveTimingPhaseSampleCount();
    int bucket = 0;
    // Three sources in order: the sample set for a training or probe run, the stored phase once
    // the poses are frozen, and otherwise the block's clock. The stored phase matters because the
    // clock runs on while the obstacles stand still.
    if (IsTrainingOrProbing()) {
        bucket = _trainingStartTimingPhaseSample;
    } else if (const auto phase = RunnerPathTrainingTimingContext::TryGetTimedObstacleEncounterPhase();
               phase && RunnerPathTrainingTimingContext::HasFrozenTimedObstaclePoses()) {
        bucket = phase->Sample;
    } else if (_activeLevelBlockBehaviour) {
        bucket = _activeLevelBlockBehaviour->GetStableRunnerPathTimingPhaseSample(GameTime::Time(), count,
                                                                                  GetTimingPeriodSeconds());
    }
    return std::clamp(bucket, 0, count - 1);
}

float RunnerPathAgentController::GetCurrentTimingAge() const {
    return _activeLevelBlockBehaviour ? _activeLevelBlockBehaviour->GetRunnerPathTimingAge(GameTime::Time()) : 0;
}

float RunnerPathAgentController::GetCurrentTimingPhase() const {
    if (!_activeLevelBlockBehaviour) return 0;
    const float period = GetTimingPeriodSeconds();
    // An age of 13.5 with a period of 6 gives 1.5. A negative age leaves a negative remainder,
    // which the clamp turns into 0.
    return std::clamp(std::fmod(GetCurrentTimingAge(), period), 0.0f, period);
}

float RunnerPathAgentController::GetTimingPhase(float age) const {
    if (!_activeLevelBlockBehaviour || !_activeLevelBlockBehaviour->LevelBlock) return 0;
    return LevelBlockWithLane::GetRunnerPathTimingPhase(age, GetTimingPeriodSeconds());
}

float RunnerPathAgentController::GetTimingPhaseBucketCenterAge(int timingPhaseBucket, int sampleCount) const {
    // Bucket 1 of 3 in a 6-second period gives 1.5 * 6 / 3 = 3 seconds, the middle of the span
    // from 2 to 4. Bucket 9 of 3 is taken as bucket 2, which gives 5. A sample count of 0 is
    // treated as 1.
    const int bucket = std::clamp(timingPhaseBucket, 0, std::max(sampleCount - 1, 0));
    return (bucket + 0.5f) * std::max(GetTimingPeriodSeconds(), MinimumPeriod) / std::max(sampleCount, 1);
}

int RunnerPathAgentController::GetActiveTriggerBucketCount() const {
    if (!_activePolicy) return 1;
    const int policyCount = std::max(_activePolicy->TriggerBucketCount(), 1);
    if (!_activeLevelBlockBehaviour || !_activeLevelBlockBehaviour->LevelBlock) return policyCount;
    // The block may use fewer trigger buckets than the policy holds, but not more: 5 asked of a
    // policy with 2 gives 2.
    return std::clamp(_activeLevelBlockBehaviour->LevelBlock->GetRunnerPathTriggerBucketCount(_activePolicy), 1,
                      policyCount);
}

int RunnerPathAgentController::GetCurrentTriggerBucket() const {
    const int policyCount = _activePolicy ? std::max(_activePolicy->TriggerBucketCount(), 1) : 1;
    // Whether a plate's obstacle is set off depends on where the runner went: it is read from the block, in training as
    // in play.
    if (const CharacterPathKinematics* kinematics = Kinematics(); kinematics && _activeLevelBlockBehaviour)
        if (const auto plate =
                _activeLevelBlockBehaviour->GetRunnerPathPlateTriggerBucket(kinematics->WorldSpacePosition.z))
            return std::clamp(*plate, 0, GetActiveTriggerBucketCount() - 1);
    // Reached only when the block reports no plate bucket. Training and probes then take the
    // trigger they started with, and playback takes 0 on a block with a single trigger bucket and
    // 1 otherwise.
    if (IsTrainingOrProbing()) return std::clamp(_trainingStartTriggerBucket, 0, policyCount - 1);
    // Playback always meets triggered obstacles triggered.
    return GetActiveTriggerBucketCount() < 2 ? 0 : std::min(policyCount - 1, 1);
}

bool RunnerPathAgentController::TryGetCurrentTimedObstacleBucket(int progressBucket, int timingPhaseBucket,
                                                                 int& timedObstacleBucket,
                                                                 RunnerPathTimedObstacleSignature& signature) {
    timedObstacleBucket = 0;
    signature = {};
    // With nothing to look up, bucket 0 and an empty signature count as success, so the caller
    // does not mistake this for an unknown pose.
    if (!_activePolicy || !_activeLevelBlockBehaviour) return true;
    CharacterPathKinematics* kinematics = Kinematics();
    // Playback samples at the centre of its phase bucket rather than at the clock's age, so the
    // age does not drift while the runner stays in one phase.
    const float age = IsTraining ? GetTrainingTimedObstacleEncounterAge()
                                 : GetTimingPhaseBucketCenterAge(timingPhaseBucket, GetActiveTimingPhaseSampleCount());
    const float speed = IsTraining ? _fixedTrainingSpeed : kinematics ? kinematics->CurrentSpeed : 0;
    const auto context = RunnerPathObstacleSampleContext::Create(
        age, kinematics ? kinematics->WorldSpacePosition.z : 0, speed, _activeLevelBlockBehaviour,
        RunnerPathObstaclePoseMode::TrainingPolicySample, GetCurrentTriggerBucket() == 1);
    // The diagnostics are built only for an edge being traced in training; otherwise the sampler
    // is given a null pointer.
    std::optional<RunnerPathTimedObstacleSignatureDiagnostics> diagnostics;
    if (IsTraining &&
        RunnerPathTrainingTraceContext::ShouldTraceEdge(progressBucket, kinematics ? kinematics->CurrentLane : 0))
        diagnostics.emplace();
    signature = RunnerPathTimedObstacleSignatureSampler::GetSignature(
        &_gameController, kinematics, _activeLevelBlockBehaviour, progressBucket, _activePolicy->ProgressBucketCount(),
        GetActiveLaneCount(), context, diagnostics ? &*diagnostics : nullptr);
    if (diagnostics) LogTimedObstacleSignatureTrace(progressBucket, timingPhaseBucket, signature, *diagnostics);
    // Playback can only look a signature up and may fail; training registers it and so has a
    // bucket in every case.
    if (!IsTraining) return _activePolicy->TryGetTimedObstacleBucket(signature, timedObstacleBucket);
    timedObstacleBucket = RegisterTrainingTimedObstacleBucket(signature, progressBucket);
    return true;
}

RunnerPathKinematicBuckets::RunnerPathKinematicBucketSet
RunnerPathAgentController::GetCurrentKinematicBuckets(int progressBucket) const {
    auto set = RunnerPathKinematicBuckets::Get(Kinematics(), _activeLevelBlockBehaviour, progressBucket,
                                               ProgressBucketCount());
    // Each value is limited to what the policy can index: landing bucket 5 in a policy with 4
    // becomes 3. A dimension with a count of 0 is treated as having one bucket, so its index is 0.
    if (_activePolicy) {
        set.LandingBucket = std::clamp(set.LandingBucket, 0, std::max(_activePolicy->LandingBucketCount(), 1) - 1);
        set.VerticalBucket = std::clamp(set.VerticalBucket, 0, std::max(_activePolicy->VerticalBucketCount(), 1) - 1);
        set.AirSwipeBucket = std::clamp(set.AirSwipeBucket, 0, std::max(_activePolicy->AirSwipeBucketCount(), 1) - 1);
    }
    return set;
}

float RunnerPathAgentController::GetBlockProgress() const {
    const CharacterPathKinematics* kinematics = Kinematics();
    return RunnerPathProgressBucket::GetProgress(_activeLevelBlockBehaviour,
                                                 kinematics ? kinematics->WorldSpacePosition.z : 0);
}

bool RunnerPathAgentController::EnsureTimedObstaclePosesFrozenForActiveBlock(bool writeTrainingSummary) {
    // True means that the caller may go on, which covers poses already frozen as well as having no
    // policy or block to pose for.
    if (RunnerPathTrainingTimingContext::HasFrozenTimedObstaclePoses() || !_activePolicy || !_activeLevelBlockBehaviour)
        return true;
    if (IsTraining) {
        std::string reason;
        if (!TryPrepareTrainingTimedObstacleObjects(reason)) {
            // Obstacles that cannot be prepared end the run as a failure that is not a crash, so
            // it does not count against the runner's route as a hit would.
            CompleteTrainingFailure(reason, TrainingFailureKind::NonCrash);
            return false;
        }
    }
    const auto age = RunnerPathTrainingTimingContext::TryGetTimedObstacleEncounterAge();
    // No encounter age means that no phase has been set. The caller may go on, but the frozen flag
    // stays off, so the next call asks again.
    if (!age) return true;
    const LevelBlockWithLane* levelBlock = _activeLevelBlockBehaviour->LevelBlock;
    const bool usesLoopable = levelBlock && levelBlock->GetRunnerPathTrainingFlags().UsesLoopableTiming;

    const CharacterPathKinematics* kinematics = Kinematics();
    const float speed = IsTraining ? _fixedTrainingSpeed : kinematics ? kinematics->CurrentSpeed : 0;
    // The same pose mode is used when the signature is sampled, so both describe obstacles in the
    // same way.
    const auto context = RunnerPathObstacleSampleContext::Create(
        *age, kinematics ? kinematics->WorldSpacePosition.z : 0, speed, _activeLevelBlockBehaviour,
        RunnerPathObstaclePoseMode::TrainingPolicySample, GetCurrentTriggerBucket() == 1);
    int poseObjects = 0, applied = 0;
    RunnerPathTimedObstacleSignatureSampler::ApplyFrozenTrainingTimedObstaclePoses(&_gameController, context,
                                                                                   poseObjects, applied);
    // On a block with loopable timing, zero objects means that it is too early, and marking the
    // poses frozen now would leave the obstacles unposed when they appear. On other blocks zero is
    // a normal count and the freeze goes ahead.
    if (poseObjects == 0 && usesLoopable) {
        // Its obstacles are not placed yet: tried again next frame.
        LogTimedObstaclePoseFreezeDeferred("noPoseObjects");
        return false;
    }
    // From here on this method returns early, the phase is no longer set from the clock, and
    // playback reads its phase from the stored sample.
    RunnerPathTrainingTimingContext::MarkTimedObstaclePosesFrozen();
    if (writeTrainingSummary)
        WriteTrainingLine([&] {
            return fmt::format("timed obstacle poses frozen after placeables ready phase={}/{} encounterAge={:.3f}s "
                               "triggerBucket={}/{} poseObjects={} applied={} deferred={} bouncyPadsExcluded=True",
                               GetCurrentTimingPhaseBucket(), GetActiveTimingPhaseSampleCount(), *age,
                               GetCurrentTriggerBucket(), std::max(_activePolicy->TriggerBucketCount(), 1), poseObjects,
                               applied, _timedObstaclePoseFreezeDeferredLogged ? "True" : "False");
        });
    return true;
}

} // namespace Korvalen::Brisklane
