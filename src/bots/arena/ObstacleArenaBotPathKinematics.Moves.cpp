/*
 * Carries out the move at the head of MoveQueue as a lane change, a jump, a duck or a slam down.
 * Each handler first checks that the input is allowed, then either starts the move and counts it,
 * or puts it back in the queue if the bot is not yet in a position to do it. The deterministic
 * entry point empties the queue afterwards, so there a postponed move is lost.
 */
#include "bots/arena/ObstacleArenaBotPathKinematics.h"

#include "bots/race/BotAnimationController.h"
#include "data/run/GameTime.h"

namespace Korvalen::Brisklane {

// What a bot does with the move its policy queued at a boundary

void ObstacleArenaBotPathKinematics::TryDoNextDeterministicAction() {
    TryDoNextAction();
    // A move put back in the queue is not tried again at a later boundary.
    if (!MoveQueue.IsEmpty()) MoveQueue.Clear();
}

void ObstacleArenaBotPathKinematics::TryDoNextAction() {
    if (MoveQueue.IsEmpty()) return;
    // The move is taken out before its handler runs, because the handler may add it again. An
    // airborne bot with a queued Jump ends with that Jump back in the queue.
    const MoveActions action = MoveQueue[0];
    MoveQueue.RemoveAt(0);
    switch (action) {
    case MoveActions::Left: JumpSideways(true); break;
    case MoveActions::Right: JumpSideways(false); break;
    case MoveActions::Jump: JumpUp(); break;
    case MoveActions::Down: DuckOrSlamDown(); break;
    default: break;
    }
}

bool ObstacleArenaBotPathKinematics::CanUseMoveAction(MoveActions action) const {
    // None needs its own test, since masking with it would always match.
    return (_allowedInputFilter & action) == action && action != MoveActions::None && !IsSlipping && !GameOver;
}

bool ObstacleArenaBotPathKinematics::CanMoveToSideLane(bool left) const {
    // Lanes run from 0 to the count less one: with 3 lanes, left is open from 1 and 2, right from
    // 0 and 1.
    return left ? CurrentLane > 0 : CurrentLane < _blockLaneCount - 1;
}

void ObstacleArenaBotPathKinematics::JumpSideways(bool left) {
    const MoveActions action = left ? MoveActions::Left : MoveActions::Right;
    if (!CanUseMoveAction(action)) return;
    std::string reason;
    if (TryGetRunnerPathAirSwipeBlockReason(action, reason)) return;
    if (ChangingLane) {
        // During a lane change, a second move in the direction of the last one has to wait, while
        // one in the other direction turns the change round.
        if (WasPreviousSidewaysJump(left)) return MoveQueue.Add(action);
        ReverseChangeLane();
    } else {
        ResetPreviousSidewaysJump();
        if (!CanMoveToSideLane(left)) return;
        ChangeLane(left);
    }
    ++_moveCounts.LaneChanges;
    PlaySidewaysJumpAnimation(left);
    RegisterAcceptedAirSwipeMove(action);
    // Recorded last, so the test above still compares with the move before this one.
    SetPreviousSidewaysJump(left);
}

void ObstacleArenaBotPathKinematics::ChangeLane(bool left) {
    // CurrentLane names the target lane from the start of the change, while the offset progress
    // begins again at 0. The caller must have checked that the target exists.
    PreviousLaneOffsetProgress = LaneOffsetProgress = 0;
    JumpingLeft = left;
    ChangingLane = true;
    CurrentLane += left ? -1 : 1;
}

void ObstacleArenaBotPathKinematics::JumpUp() {
    if (!CanUseMoveAction(MoveActions::Jump)) return;
    // A running lane change lifts the ban on jumping within a jump, but the bot must be near the
    // ground in either case.
    if (!IsNearGround || (AnimateJump && !ChangingLane)) return MoveQueue.Add(MoveActions::Jump);
    ++_moveCounts.Jumps;
    Jump(InitialJumpSpeed, true, false);
}

float ObstacleArenaBotPathKinematics::ResolveJumpBaseY() const {
    // In the air the base is the height without the arc's share: at height 3.0 with an arc offset
    // of 1.2 it is 1.8.
    return IsNearGround || IsOnGround ? GroundWorldSpacePosition.y : WorldSpacePosition.y - JumpVector.y;
}

void ObstacleArenaBotPathKinematics::Jump(float jumpSpeed, bool triggerAnimation, bool resetJumpPosition) {
    // Resolved before the base class starts the jump, while the ground flags and JumpVector still
    // describe the bot as it was.
    _jumpBaseY = ResolveJumpBaseY();
    AbstractCharacterPathKinematics::Jump(jumpSpeed, triggerAnimation, resetJumpPosition);
}

void ObstacleArenaBotPathKinematics::DuckOrSlamDown() {
    if (!CanUseMoveAction(MoveActions::Down)) return;
    // In a jump the move becomes a slam down, and CanDuck is not asked.
    if (AnimateJump) {
        SlamDown();
    } else if (!CanDuck()) {
        return MoveQueue.Add(MoveActions::Down);
    } else if (IsRunnerPathDeterministicKinematicsEnabled()) {
        StartDeterministicDuck();
    } else {
        DuckStartTime = GameTime::Time();
    }
    ++_moveCounts.Ducks;
    PlayDuckAnimation();
}

void ObstacleArenaBotPathKinematics::PlayDuckAnimation() const {
    CharacterAnimationController->SetAnimationAction(BotAnimationController::Action::Duck);
}

void ObstacleArenaBotPathKinematics::PlaySidewaysJumpAnimation(bool left) const {
    CharacterAnimationController->SetAnimationAction(left ? BotAnimationController::Action::Left
                                                          : BotAnimationController::Action::Right);
}

} // namespace Korvalen::Brisklane
