/*
 * Pure queries on a runner's kinematics that say whether a bot may decide now and which action it
 * could carry out. IsActionEligible joins most of them: the general gate first, then the three
 * block reasons, then a test per action that ends in the kinematics' own CanAcceptMoveAction. The
 * continuation predicates form a chain in which each adds a condition to the one it calls. A null
 * runner gives false everywhere, which for the block queries reads as "not blocked", so they don't
 * replace a null check.
 */
#include "bots/policy/RunnerPathActionEligibility.h"

#include "engine/core/Enum.h"
#include "runner/kinematics/AbstractCharacterPathKinematics.h"

namespace Korvalen::Brisklane::RunnerPathActionEligibility {

namespace {

bool IsSideways(RunnerPathAction action) {
    return action == RunnerPathAction::Left || action == RunnerPathAction::Right;
}

MoveActions MoveOf(RunnerPathAction action) {
    switch (action) {
    case RunnerPathAction::Jump: return MoveActions::Jump;
    case RunnerPathAction::Slide: return MoveActions::Down;
    case RunnerPathAction::Left: return MoveActions::Left;
    case RunnerPathAction::Right: return MoveActions::Right;
    default: return MoveActions::None;
    }
}

// Despite the name, this tests only that no jump is being animated; a runner that is running or
// changing lanes passes.
bool IsDeterministicAndStill(const AbstractCharacterPathKinematics& runner) {
    return runner.IsRunnerPathDeterministicKinematicsEnabled() && !runner.AnimateJump;
}

} // namespace

bool CanEvaluatePolicyDecision(const AbstractCharacterPathKinematics* runner) {
    // The null test must stay first, as the rest dereference the runner. An empty MoveQueue means
    // that no earlier action is still waiting. AnimateJump is not tested, so a decision may fall
    // in mid-jump, and the jump, slide and air-swipe rules have to handle that themselves.
    return runner && runner->CanQueueMoveAction() && runner->MoveQueue.Count() == 0 && !runner->GameOver &&
           !runner->IsSlipping && !runner->IsInWobble && !runner->IsDucking && runner->CanDuck() &&
           !runner->ChangingLane;
}

bool CanStartDeterministicRunnerPathJump(const AbstractCharacterPathKinematics* runner) {
    return runner && runner->CanStartRunnerPathDeterministicJumpFromCurrentGround();
}

bool CanStartRunnerPathJump(const AbstractCharacterPathKinematics* runner) {
    if (!runner || runner->AnimateJump) return false;
    // Deterministic kinematics have their own, stricter start test; otherwise being near the
    // ground is enough.
    return runner->IsRunnerPathDeterministicKinematicsEnabled() ? CanStartDeterministicRunnerPathJump(runner)
                                                                : runner->IsNearGround;
}

bool IsDeterministicRunnerPathJumpStrictGroundBlocked(const AbstractCharacterPathKinematics* runner) {
    // Singles out a runner that the IsNearGround rule would let jump but the deterministic start
    // test refuses.
    return runner && IsDeterministicAndStill(*runner) && runner->IsNearGround &&
           !CanStartDeterministicRunnerPathJump(runner);
}

bool TryGetDeterministicRunnerPathRampSupportRestrictionReason(const AbstractCharacterPathKinematics* runner,
                                                               std::string& reason) {
    // Cleared before any test, so a false answer from the tests here doesn't leave the text of an
    // earlier query.
    reason.clear();
    return runner && IsDeterministicAndStill(*runner) && runner->IsOnGround &&
           runner->TryGetRunnerPathRestrictedRampSupport(reason);
}

bool TryGetDeterministicRunnerPathActionBlockedByRampSupportReason(const AbstractCharacterPathKinematics* runner,
                                                                   RunnerPathAction action, std::string& reason) {
    reason.clear();
    return action != RunnerPathAction::Stay &&
           TryGetDeterministicRunnerPathRampSupportRestrictionReason(runner, reason);
}

bool TryGetDeterministicRunnerPathBouncyPadSideStepBlockReason(const AbstractCharacterPathKinematics* runner,
                                                               RunnerPathAction action, std::string& reason) {
    reason.clear();
    if (!runner || !IsSideways(action) || !runner->IsRunnerPathBouncyPadSideStepBlocked(MoveOf(action))) return false;
    reason = "bouncyPadSideStep";
    return true;
}

bool TryGetDeterministicRunnerPathAirSwipeBlockReason(const AbstractCharacterPathKinematics* runner,
                                                      RunnerPathAction action, std::string& reason) {
    reason.clear();
    if (!runner || !IsSideways(action) || !runner->IsRunnerPathDeterministicKinematicsEnabled() || !runner->AnimateJump)
        return false;
    const MoveActions previous = runner->PreviousAcceptedAirSwipeMoveAction;
    // Either earlier direction blocks both sides: after an accepted Left in this jump, Left and
    // Right are both refused. Any other value means that the one swipe is still free.
    if (previous != MoveActions::Left && previous != MoveActions::Right) return false;
    reason = fmt::format("previousAcceptedAirSwipe={}", Engine::EnumName(previous));
    return true;
}

bool IsActionEligible(const AbstractCharacterPathKinematics* runner, RunnerPathAction action, int activeLaneCount) {
    if (!CanEvaluatePolicyDecision(runner)) return false;
    if (action == RunnerPathAction::Stay) return true;
    std::string reason;
    // The reason text is dropped here; only the yes or no counts.
    if (TryGetDeterministicRunnerPathActionBlockedByRampSupportReason(runner, action, reason) ||
        TryGetDeterministicRunnerPathBouncyPadSideStepBlockReason(runner, action, reason) ||
        TryGetDeterministicRunnerPathAirSwipeBlockReason(runner, action, reason) || runner->IsDucking ||
        !runner->CanDuck())
        return false;
    switch (action) {
    case RunnerPathAction::Jump:
        return CanStartRunnerPathJump(runner) && !runner->ChangingLane &&
               runner->CanAcceptMoveAction(MoveActions::Jump, false);
    case RunnerPathAction::Slide:
        return runner->IsNearGround && !runner->AnimateJump && runner->CanAcceptMoveAction(MoveActions::Down, false);
    case RunnerPathAction::Left:
        // Lanes run from 0 to activeLaneCount - 1. With 3 active lanes, lane 0 refuses Left and
        // lane 2 refuses Right; with 1, lane 0 refuses both.
        return !runner->ChangingLane && runner->CurrentLane >= 1 &&
               runner->CanAcceptMoveAction(MoveActions::Left, false);
    case RunnerPathAction::Right:
        return !runner->ChangingLane && runner->CurrentLane < activeLaneCount - 1 &&
               runner->CanAcceptMoveAction(MoveActions::Right, false);
    default: return false;
    }
}

bool CanUseGroundedSuccessContinuation(const AbstractCharacterPathKinematics* runner) {
    if (!runner || runner->AnimateJump) return false;
    // Deterministic kinematics need real ground contact here, while the others accept being near
    // it.
    return runner->IsRunnerPathDeterministicKinematicsEnabled() ? runner->IsOnGround : runner->IsNearGround;
}

bool CanUseKnownSuccessContinuation(const AbstractCharacterPathKinematics* runner) {
    return CanEvaluatePolicyDecision(runner) && CanUseGroundedSuccessContinuation(runner) &&
           !runner->IsInMoveAnimation();
}

bool CanMarkSuccessTerminal(const AbstractCharacterPathKinematics* runner, RunnerPathAction lastAction) {
    // Only a Stay can end in success: a runner that meets every other condition just after a move
    // is not yet marked.
    return lastAction == RunnerPathAction::Stay && CanUseKnownSuccessContinuation(runner);
}

} // namespace Korvalen::Brisklane::RunnerPathActionEligibility
