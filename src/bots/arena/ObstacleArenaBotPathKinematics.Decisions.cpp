/*
 * Turns the route policy's table into queued moves at the progress boundaries of the current level
 * block. A decision first follows the cursor, the state that the previous selection predicted; if
 * there is none, or it no longer fits, the present state is sampled from timing, triggers,
 * obstacles and the bot's own pose. The chosen action goes into MoveQueue and the selection's next
 * state becomes the new cursor. For a cursor decision the bot may briefly be put back on a support
 * it has just lost, which is undone unless the table then answers with a jump.
 */
#include "bots/arena/ObstacleArenaBotPathKinematics.h"

#include "bots/policy/GlobalRunnerPathTrainingConfig.h"
#include "bots/policy/RunnerPathActionEligibility.h"
#include "bots/policy/RunnerPathBlockPolicy.h"
#include "bots/policy/RunnerPathKinematicBuckets.h"
#include "bots/policy/RunnerPathTimedObstacleSignatureSampler.h"
#include "data/run/GameTime.h"
#include "engine/core/Error.h"
#include "runner/GameController.h"
#include "runner/placeables/CollidableObject.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

// The route policy's choices at the block's progress boundaries

namespace {

/// A grounded state on a promoted stable support, as the kinematic buckets name it.
constexpr int GroundedLandingBucket = 0;
constexpr int PromotedStableSupportVerticalBucket = 1;

} // namespace

// Needs both a block and a policy, so a block whose policy was refused in TrySetCurrentPolicy is
// not stepped by boundaries at all.
bool ObstacleArenaBotPathKinematics::IsProgressBoundarySteppingEnabled() const {
    return _currentLevelBlockBehaviour && _currentPolicy && !GameOver && !_crashForwardActive && CanMove;
}

// Without a policy the block counts as one single bucket, not as zero buckets.
int ObstacleArenaBotPathKinematics::ProgressBucketCount() const {
    return _currentPolicy ? _currentPolicy->ProgressBucketCount() : 1;
}

// Unlike the stepping test above, this one does not look at GameOver itself but asks the
// eligibility rules, which are handed the whole bot.
bool ObstacleArenaBotPathKinematics::CanEvaluateOABotRuntimePolicyDecision() const {
    return _currentLevelBlockBehaviour && _currentPolicy && !_crashForwardActive && CanMove &&
           RunnerPathActionEligibility::CanEvaluatePolicyDecision(this);
}

bool ObstacleArenaBotPathKinematics::TryEvaluateProgressBoundary(int progressBucket, bool& selectedMovementAction) {
    // The return value is true even if no move was chosen; it does not tell whether the bot will
    // act. That is reported through selectedMovementAction, which stays false for a Stay, for a
    // cursor that is still waiting and for a move the queue refused.
    selectedMovementAction =
        _currentLevelBlockBehaviour && _currentPolicy && TryQueueActionForProgressBucket(progressBucket);
    return true;
}

void ObstacleArenaBotPathKinematics::TrySetCurrentPolicy() {
    const LevelBlockBehaviour* block = _currentLevelBlockBehaviour.Get();
    // A block behaviour may exist without its LevelBlock, so both are tested before the policy is
    // asked for. The policy is taken over only after it has prepared itself for this lane count.
    RunnerPathBlockPolicy* policy = block && block->LevelBlock ? block->LevelBlock->GetPathPolicy() : nullptr;
    std::string error;
    if (!policy || !policy->TryPrepareOABotRuntimeUse(_blockLaneCount, error)) {
        // Without a policy that serves the arena the bot runs straight on in its lane.
        _currentPolicy = nullptr;
        // The cursor holds bucket numbers of the policy that has just been given up, so it has to
        // go together with the pointer.
        ClearExpectedPolicyStateCursor();
        return;
    }
    _currentPolicy = policy;
}

// The cursor: what the last decision expects at the next boundary

void ObstacleArenaBotPathKinematics::ClearExpectedPolicyStateCursor() {
    _hasExpectedPolicyStateCursor = false;
    _expectedPolicyStateCursor = {};
}

void ObstacleArenaBotPathKinematics::DropExpectedPolicyStateCursor() {
    ClearExpectedPolicyStateCursor();
}

void ObstacleArenaBotPathKinematics::SetExpectedPolicyStateCursor(const RunnerPathState& state) {
    _hasExpectedPolicyStateCursor = true;
    _expectedPolicyStateCursor = state;
}

void ObstacleArenaBotPathKinematics::UpdateExpectedPolicyStateCursor(
    bool keep, const RunnerPathRuntimeActionSelection& selection) {
    // The prediction holds only if the selected action was really taken. After a refused move, or
    // a selection without a next state, the cursor is dropped and the next boundary samples the
    // state afresh.
    if (keep && selection.HasNextState)
        SetExpectedPolicyStateCursor(selection.NextState);
    else
        DropExpectedPolicyStateCursor();
}

// Settings

float ObstacleArenaBotPathKinematics::GetOptionalActionChance() const {
    // Both branches depend on the bot's strength; the config only replaces the default mapping
    // from strength to chance.
    return RunnerPathConfig ? RunnerPathConfig->GetOptionalActionChance(_runtimeStrength)
                            : RunnerPathBotStrengthUtility::GetDefaultOptionalActionChance(_runtimeStrength);
}

float ObstacleArenaBotPathKinematics::GetRunnerPathTimingPeriodSeconds() const {
    // A period of zero or less in the config counts as not set and gives the default, so the phase
    // sampling is never handed such a value from the config.
    return RunnerPathConfig && RunnerPathConfig->TimingPeriodSeconds > 0 ? RunnerPathConfig->TimingPeriodSeconds
                                                                         : DefaultTimingPeriodSeconds;
}

int ObstacleArenaBotPathKinematics::GetActiveTimingPhaseBucketCount(const LevelBlockBehaviour* block) const {
    if (!_currentPolicy || !block || !block->LevelBlock) return 1;
    // The block proposes a count and the policy's table limits it. If the block asks for 8 phases
    // and the policy has 4, the result is 4; if the block answers 0, the result is 1. The inner
    // max keeps the upper bound from falling below the lower one, which std::clamp does not allow.
    return std::clamp(block->LevelBlock->GetRunnerPathTimingPhaseBucketCount(_currentPolicy), 1,
                      std::max(_currentPolicy->TimingPhaseBucketCount(), 1));
}

int ObstacleArenaBotPathKinematics::GetActiveTriggerBucketCount(const LevelBlockBehaviour* block) const {
    if (!_currentPolicy || !block || !block->LevelBlock) return 1;
    // Limited in the same way as the timing phases: at least 1, at most what the policy's table
    // has.
    return std::clamp(block->LevelBlock->GetRunnerPathTriggerBucketCount(_currentPolicy), 1,
                      std::max(_currentPolicy->TriggerBucketCount(), 1));
}

int ObstacleArenaBotPathKinematics::GetCurrentTriggerBucket(int triggerBucketCount) const {
    // The bots decide as if every triggered obstacle had been set off.
    if (triggerBucketCount < 2) return 0;
    // Bucket 1 stands for the triggered case, but it is used only if the policy has it: a policy
    // with 1 trigger bucket gives 0, one with 2 gives 1, and one with 4 still gives 1.
    return std::min((_currentPolicy ? _currentPolicy->TriggerBucketCount() : 1) - 1, 1);
}

bool ObstacleArenaBotPathKinematics::IsOABotRuntimeDiagnosticsEnabled() const {
    return RunnerPathConfig && RunnerPathConfig->EnableOABotRuntimeDiagnostics;
}

// A decision

bool ObstacleArenaBotPathKinematics::TryChooseFromTable(const RunnerPathState& state,
                                                        RunnerPathRuntimeActionSelection& selection) {
    const int lanes = _blockLaneCount;
    // Callers must have checked _currentPolicy, which is used here without a test. The eligibility
    // callback looks at the bot as it is at this moment, so the same table state can give another
    // answer after the bot's ground state has changed. The stable-support grace relies on exactly
    // that.
    return _currentPolicy->TryChooseOABotRuntimeActionFromTable(
        state, lanes, _runtimeStrength, GetOptionalActionChance(), &_runtimeRandom,
        [this, lanes](RunnerPathAction action) {
            return RunnerPathActionEligibility::IsActionEligible(this, action, lanes);
        },
        selection);
}

bool ObstacleArenaBotPathKinematics::TryQueueActionForProgressBucket(int progressBucket) {
    // Tries the cursor first and samples the full state only if the cursor gives no answer.
    // Returns true only if a move was added to the queue, so a Stay returns false although it is a
    // valid decision.
    if (!_currentPolicy || !_currentLevelBlockBehaviour) return false;
    // Counts each boundary that is evaluated with a block and a policy, including those where the
    // cursor only waits or no action is found.
    ++_moveCounts.Decisions;
    LevelBlockBehaviour* block = _currentLevelBlockBehaviour.Get();
    // Keeps the lane inside the policy's table: with 3 policy lanes, lane 4 is looked up as lane
    // 2. The same clamped lane is compared with the cursor's lane.
    const int lane = std::clamp(CurrentLane, 0, std::max(_currentPolicy->LaneCount(), 1) - 1);

    bool selected = false;
    // A true result means the cursor has settled this boundary, even if it did so by waiting or
    // staying. After a false result no cursor is left, so the sampling below starts clean.
    if (TryQueueActionFromExpectedPolicyStateCursor(progressBucket, lane, selected)) return selected;

    const int phaseCount = GetActiveTimingPhaseBucketCount(block);
    const int triggerCount = GetActiveTriggerBucketCount(block);
    const int trigger = GetCurrentTriggerBucket(triggerCount);
    const int phase =
        block->GetStableRunnerPathTimingPhaseSample(GameTime::Time(), phaseCount, GetRunnerPathTimingPeriodSeconds());

    const auto buckets =
        RunnerPathKinematicBuckets::Get(this, block, progressBucket, _currentPolicy->ProgressBucketCount());
    // The bot makes no sampled decision in free fall. Returning here also skips the obstacle
    // sampling, which would have no use.
    if (RunnerPathKinematicBuckets::IsFreeFallVerticalBucket(buckets.VerticalBucket)) return false;

    // The signature keeps its default value if the block has no deterministic obstacles, and is
    // still resolved to a bucket below.
    RunnerPathTimedObstacleSignature signature;
    if (RunnerPathTimedObstacleSignatureSampler::HasDeterministicObstacles(GameController.Get(), block)) {
        // The obstacles are posed for the block's own timing age and for the trigger bucket chosen
        // above, so the signature and the TriggerBucket in the state describe the same situation.
        const auto context = RunnerPathObstacleSampleContext::Create(
            block->GetRunnerPathTimingAge(GameTime::Time()), WorldSpacePosition.z, CurrentSpeed, block,
            RunnerPathObstaclePoseMode::ObstacleArenaBotReplay,
            AreReplayTriggerObstaclesEnabled(trigger, triggerCount));
        signature = RunnerPathTimedObstacleSignatureSampler::GetSignature(
            GameController.Get(), this, block, progressBucket, _currentPolicy->ProgressBucketCount(), _blockLaneCount,
            context, nullptr);
    }
    int timedBucket = 0;
    RunnerPathRuntimeTimedObstacleMatchKind match = RunnerPathRuntimeTimedObstacleMatchKind::None;
    // A signature the policy cannot map to a bucket ends the decision; the bot then keeps its lane
    // and queues nothing.
    if (!_currentPolicy->TryResolveOABotRuntimeTimedObstacleBucket(signature, timedBucket, match)) return false;

    // The kinematic buckets are clamped to the sizes of the policy's table. With 3 vertical
    // buckets a value of 5 becomes 2; with a count of 0 or 1 the dimension collapses to bucket 0.
    const RunnerPathState state{
        .ProgressBucket = progressBucket,
        .Lane = lane,
        .TimingPhaseBucket = phase,
        .TimedObstacleBucket = timedBucket,
        .TriggerBucket = trigger,
        .LandingBucket = std::clamp(buckets.LandingBucket, 0, std::max(_currentPolicy->LandingBucketCount(), 1) - 1),
        .VerticalBucket = std::clamp(buckets.VerticalBucket, 0, std::max(_currentPolicy->VerticalBucketCount(), 1) - 1),
        .AirSwipeBucket = std::clamp(buckets.AirSwipeBucket, 0, std::max(_currentPolicy->AirSwipeBucketCount(), 1) - 1),
    };
    RunnerPathRuntimeActionSelection selection;
    if (!TryChooseFromTable(state, selection)) return false;
    const bool queued = QueueAction(selection.Action, progressBucket);
    // QueueAction answers false for Stay, so Stay has to be named here; otherwise every decision
    // to run straight on would lose its prediction.
    UpdateExpectedPolicyStateCursor(selection.Action == RunnerPathAction::Stay || queued, selection);
    return queued;
}

bool ObstacleArenaBotPathKinematics::TryQueueActionFromExpectedPolicyStateCursor(int progressBucket, int lane,
                                                                                 bool& selectedMovementAction) {
    // Returns whether the cursor dealt with this boundary, while selectedMovementAction tells
    // whether a move was queued. Every path that returns false leaves the cursor cleared.
    selectedMovementAction = false;
    if (!_hasExpectedPolicyStateCursor) return false;
    if (!_currentPolicy) {
        DropExpectedPolicyStateCursor();
        return false;
    }
    // Copied, because the updates below overwrite or clear _expectedPolicyStateCursor while the
    // old state is still needed.
    const RunnerPathState expected = _expectedPolicyStateCursor;
    // Not there yet: the cursor waits for its own boundary.
    if (expected.ProgressBucket > progressBucket) return true;
    // The prediction is worthless once its boundary has been passed, the bot is in another lane
    // than expected, or a lane change is still running. With a cursor for bucket 5, boundary 4
    // waits, boundary 5 uses it and boundary 6 drops it.
    if (expected.ProgressBucket < progressBucket || expected.Lane != lane || ChangingLane) {
        DropExpectedPolicyStateCursor();
        return false;
    }

    RunnerPathRuntimeActionSelection selection;
    // The grace is tried only after the plain lookup has failed, because it alters the bot's
    // position and ground state.
    if (!TryChooseFromTable(expected, selection) &&
        !TryChooseExpectedCursorJumpWithStableSupportGrace(expected, GetOptionalActionChance(), selection)) {
        DropExpectedPolicyStateCursor();
        return false;
    }
    const bool queued = QueueAction(selection.Action, expected.ProgressBucket);
    // If the queue refuses the move, handled is false: the cursor is dropped and the caller goes
    // on to a decision from the sampled state at the same boundary.
    const bool handled = selection.Action == RunnerPathAction::Stay || queued;
    UpdateExpectedPolicyStateCursor(handled, selection);
    selectedMovementAction = queued;
    return handled;
}

// The stable-support grace: a bot that has just lost the box it stood on by a hair may still jump off it

bool ObstacleArenaBotPathKinematics::TryChooseExpectedCursorJumpWithStableSupportGrace(
    const RunnerPathState& expectedState, float, RunnerPathRuntimeActionSelection& selection) {
    // Puts the bot back on its remembered support and asks the table again, since eligibility is
    // judged on the bot's live state. Only a Jump may keep the changed pose; with any other answer
    // the snapshot is restored and the selection emptied, so the caller sees no trace of the
    // attempt.
    selection = {};
    OABotStableSupportGraceSnapshot snapshot;
    std::string details;
    if (!TryApplyOABotExpectedCursorStableSupportGrace(expectedState, snapshot, details)) return false;
    if (TryChooseFromTable(expectedState, selection) && selection.Action == RunnerPathAction::Jump) return true;
    RollBackOABotExpectedCursorStableSupportGrace(snapshot);
    selection = {};
    return false;
}

OABotStableSupportGraceSnapshot ObstacleArenaBotPathKinematics::CaptureOABotStableSupportGraceSnapshot() const {
    // Has to hold each field that the grace writes. If the grace is made to change another one, it
    // must be added here and in the rollback, or a failed attempt would leave the bot half moved.
    return {
        .WorldSpacePosition = WorldSpacePosition,
        .JumpBaseY = _jumpBaseY,
        .GravityAcceleration = GravityAcceleration,
        .GroundWorldSpacePosition = GroundWorldSpacePosition,
        .GroundNormal = GroundNormal,
        .GroundWorldSpaceIsRoad = GroundWorldSpaceIsRoad,
        .CurrentGroundSupportObject = _currentGroundSupportObject.Get(),
        .IsOnGround = IsOnGround,
        .IsNearGround = IsNearGround,
        .IsFalling = IsFalling,
        .GroundContactKind = GetRunnerPathGroundContactKind(),
    };
}

void ObstacleArenaBotPathKinematics::RollBackOABotExpectedCursorStableSupportGrace(
    const OABotStableSupportGraceSnapshot& snapshot) {
    WorldSpacePosition = snapshot.WorldSpacePosition;
    _jumpBaseY = snapshot.JumpBaseY;
    GravityAcceleration = snapshot.GravityAcceleration;
    GroundWorldSpacePosition = snapshot.GroundWorldSpacePosition;
    GroundNormal = snapshot.GroundNormal;
    GroundWorldSpaceIsRoad = snapshot.GroundWorldSpaceIsRoad;
    _currentGroundSupportObject = snapshot.CurrentGroundSupportObject;
    IsOnGround = snapshot.IsOnGround;
    IsNearGround = snapshot.IsNearGround;
    IsFalling = snapshot.IsFalling;
    SetRunnerPathGroundContactKind(snapshot.GroundContactKind);
}

bool ObstacleArenaBotPathKinematics::TryApplyOABotExpectedCursorStableSupportGrace(
    const RunnerPathState& expectedState, OABotStableSupportGraceSnapshot& snapshot, std::string& details) {
    // The snapshot is taken before the first test, so it is filled even if the grace is refused.
    // Nothing on the bot is changed until all tests have passed, so a refusal needs no rollback.
    snapshot = CaptureOABotStableSupportGraceSnapshot();
    details.clear();
    // The grace serves only a prediction that had the bot grounded on a stable support; for any
    // other expected state, standing it back there would contradict the cursor.
    if (expectedState.LandingBucket != GroundedLandingBucket ||
        expectedState.VerticalBucket != PromotedStableSupportVerticalBucket) {
        details = "reason='expectedStateNotPromotedStableSupport'";
        return false;
    }
    if (ChangingLane) {
        details = "reason='changingLane'";
        return false;
    }
    if (AnimateJump) {
        details = "reason='inJump'";
        return false;
    }
    if (_stableGroundSupportGraceRemaining <= 0) {
        details = fmt::format("reason='graceExpired' graceRemaining={:.6f}", _stableGroundSupportGraceRemaining);
        return false;
    }
    CollidableObject* support = _lastStableGroundSupportObject.Get();
    if (!CanUseObstacleArenaStableObstacleSupport(support)) {
        details = fmt::format("reason='invalidSupport' support='{}'/{}", FormatRunnerPathCollidableName(support),
                              FormatRunnerPathCollidableType(support));
        return false;
    }
    // The support reaches from its own z forward by its length. One at z 40 with length 6 covers
    // 40 to 46, widened at both ends by the tolerance; a negative length counts as 0.
    const float supportZ = support->Position().z;
    const float minZ = supportZ - RunnerPathExpectedCursorStableSupportGraceZTolerance;
    const float maxZ =
        supportZ + std::max(support->ObstacleSize.z, 0.0f) + RunnerPathExpectedCursorStableSupportGraceZTolerance;
    if (WorldSpacePosition.z < minZ || WorldSpacePosition.z > maxZ) {
        details = fmt::format("reason='outsideSupportZBounds' supportMinZ={:.3f} supportMaxZ={:.3f} worldZ={:.3f}",
                              minZ, maxZ, WorldSpacePosition.z);
        return false;
    }
    const float yDelta = WorldSpacePosition.y - _lastStableGroundSupportY;
    // The height may differ either way, but by no more than NearGroundDistance, so the correction
    // below stays a small one.
    if (std::abs(yDelta) > NearGroundDistance) {
        details = fmt::format("reason='tooFarFromSupportY' supportY={:.3f} worldY={:.3f} yDelta={:.3f}",
                              _lastStableGroundSupportY, WorldSpacePosition.y, yDelta);
        return false;
    }

    // From here on the bot is made to look as if it had stood on the support all along: height,
    // jump base, ground data, flags and contact kind must agree, since a jump that follows takes
    // its base from the ground height.
    WorldSpacePosition.y = _jumpBaseY = _lastStableGroundSupportY;
    GravityAcceleration = 0;
    GroundWorldSpacePosition = {WorldSpacePosition.x, _lastStableGroundSupportY, WorldSpacePosition.z};
    GroundNormal = _lastStableGroundSupportNormal;
    GroundWorldSpaceIsRoad = false;
    _currentGroundSupportObject = support;
    IsOnGround = IsNearGround = true;
    IsFalling = false;
    SetRunnerPathGroundContactKind(RunnerPathGroundContactKind::PromotedStableSupport);
    details = "reason='applied'";
    return true;
}

// Queueing

bool ObstacleArenaBotPathKinematics::QueueAction(RunnerPathAction action, int progressBucket) {
    // Returns true only if MoveQueue really grew. Stay never touches the queue, and an action
    // outside the five known ones throws.
    MoveActions move = MoveActions::None;
    switch (action) {
    case RunnerPathAction::Stay: return false;
    case RunnerPathAction::Jump: move = MoveActions::Jump; break;
    case RunnerPathAction::Slide: move = MoveActions::Down; break;
    case RunnerPathAction::Left: move = MoveActions::Left; break;
    case RunnerPathAction::Right: move = MoveActions::Right; break;
    default: throw Engine::OutOfRangeError("action: {} is not a route action", static_cast<int>(action));
    }
    const int before = MoveQueue.Count();
    const bool isJump = move == MoveActions::Jump;
    // The boundary bucket of a jump is noted before the move is queued, so it is already in place
    // when QueueMoveAction runs.
    if (isJump && CanAcceptMoveAction(move, false))
        SetRunnerPathPendingDeterministicJumpArcLaunchProgressBucket(progressBucket);
    QueueMoveAction(move, false);
    const bool grew = MoveQueue.Count() > before;
    // A jump that did not get into the queue must not leave its launch bucket behind for a later
    // one.
    if (isJump && !grew) ClearRunnerPathPendingDeterministicJumpArcLaunchProgressBucket();
    return grew;
}

std::string ObstacleArenaBotPathKinematics::GetOABotRuntimePolicyReadinessReason() const {
    // Gives the first obstacle found, so the order of the tests decides which reason is shown if
    // several apply. The two readyBut answers come last: they describe a bot that has passed all
    // the tests above them.
    if (!_currentLevelBlockBehaviour) return "missingLevelBlock";
    if (!_currentPolicy) return "missingPolicy";
    if (_crashForwardActive) return "crashForwardActive";
    if (!CanMove) return "cannotMove";
    if (!CanQueueMoveAction()) return "cannotQueueMoveAction";
    if (!MoveQueue.IsEmpty()) return fmt::format("moveQueueNotEmpty:{}", MoveQueue.Count());
    if (GameOver) return "gameOver";
    if (IsSlipping) return "slipping";
    if (IsInWobble) return "wobble";
    if (IsDucking) return "ducking";
    if (!CanDuck()) return "cannotDuck";
    if (ChangingLane) return "changingLane";
    std::string ramp;
    if (RunnerPathActionEligibility::TryGetDeterministicRunnerPathRampSupportRestrictionReason(this, ramp))
        return "readyButActionsRestrictedByRamp:" + ramp;
    if (IsInMoveAnimation()) return "readyButInMoveAnimation";
    return "ready";
}

} // namespace Korvalen::Brisklane
