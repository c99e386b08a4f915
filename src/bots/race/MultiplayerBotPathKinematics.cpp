/*
 * Replays a recorded race as a moving opponent. Each frame the next record, once due, sets speed
 * and distance and hands over its move; one queued move is then carried out, the base class moves
 * the bot, and its opacity follows from where it ended up. `LastMoveIndex` walks the records,
 * while `OnProperLane` remembers that the lane changes for the coming record are already queued. A
 * move that cannot be done yet goes back into `MoveQueue`, so a record's time is the earliest
 * moment for its move, not the exact one.
 */
#include "bots/race/MultiplayerBotPathKinematics.h"

#include "bots/race/BotAnimationController.h"
#include "character/model/Character3DReference.h"
#include "character/model/CharacterRimLightController.h"
#include "data/run/GameTime.h"
#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/render/Camera.h"
#include "runner/GameController.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/obstacles/rides/Ramp.h"

namespace Korvalen::Brisklane {

namespace {

using Action = BotAnimationController::Action;

/// How far behind and ahead of the bot's middle a bump looks for what it ran into, and at which heights.
constexpr float BumpReachBehind = 1;
constexpr float BumpReach = 3;
constexpr float BumpRayHeights[] = {0.3f, 1.1f};

/// What a racer bumps into: solid, and not a way up that he runs on.
bool IsBumpable(const CollidableObject& object) {
    const auto* obstacle = Engine::CastTo<const Obstacle>(&object);
    return obstacle && obstacle->CollisionConfig() != ObstacleCollisionConfig::Trigger &&
           !Engine::CastTo<const Ramp>(obstacle);
}

} // namespace

DESCRIBE(MultiplayerBotPathKinematics, BotPathKinematics) {}

void MultiplayerBotPathKinematics::StartRun(const Ref<CharacterInstance>& character, Vector3 position,
                                            IntroType introType, const BotRun* run) {
    BotPathKinematics::StartRun(character, position, introType, run);
    // Without a run the list is empty and `GetNextMove` leaves at its first test. The recorded
    // length is divided down to seconds, so 95500 becomes 95.5.
    RecievedMoves = run ? run->RecordedMoves : std::vector<RecordedMoveData>{};
    RunTime = run ? static_cast<float>(run->Time) / 1000 : 0;
}

// The records themselves stay, so the same run can be replayed from its first move.
void MultiplayerBotPathKinematics::Reset(Vector3 position, IntroType introType, JumpMode jumpMode) {
    BotPathKinematics::Reset(position, introType, jumpMode);
    LastMoveIndex = 0;
    OnProperLane = false;
    PreviousJumpedLeft = PreviousJumpedRight = false;
}

void MultiplayerBotPathKinematics::OnUpdate(float deltaTime) {
    // The order matters: a move queued by the record can start in the same frame, and the alpha is
    // taken from the position after the move.
    GetNextMove();
    UpdateMoveQueue();
    UpdateWobble();
    BotPathKinematics::OnUpdate(deltaTime);
    UpdateAlpha();
}

void MultiplayerBotPathKinematics::GetNextMove() {
    if (LastMoveIndex >= std::ssize(RecievedMoves) || !CanMove) return;
    const float elapsed = RaceTime();
    if (elapsed > RunTime) return;

    const RecordedMoveData& record = RecievedMoves[static_cast<size_t>(LastMoveIndex)];
    // The lane is corrected before the record is due, so that the bot has the wait to get there.
    // From lane 0 to a start lane of 2 it queues two moves to the right; the flag keeps the
    // following frames from queueing them again.
    if (record.StartLane != CurrentLane && !OnProperLane) {
        const MoveActions towards = record.StartLane < CurrentLane ? MoveActions::Left : MoveActions::Right;
        for (int lanes = std::abs(record.StartLane - CurrentLane); lanes > 0; --lanes) QueueMoveAction(towards, true);
        OnProperLane = true;
    }
    if (elapsed < record.Time) return;

    CurrentSpeed = RunningSpeed = record.Speed;
    // Both positions get the recorded distance, which takes out whatever drift has built up since
    // the last record.
    WorldSpacePosition.z = CurrentLanePosition.z = record.ZPos + InitialZOffset;
    switch (const auto move = static_cast<MoveActions>(record.Move)) {
    case MoveActions::SpeedChange: break;
    case MoveActions::Crash:
        BumpObstacleAhead();
        StartOrExtendWobbleAnimation(false);
        if (ActiveCharacterData) ActiveCharacterData->StopOverdrivePS();
        break;
    case MoveActions::Overdrive:
        if (ActiveCharacterData) ActiveCharacterData->PlayOverdrivePS();
        break;
    // Queued rather than done at once, so it comes after lane corrections that are still waiting.
    default: QueueMoveAction(move, true); break;
    }
    OnProperLane = false;
    ++LastMoveIndex;
}

void MultiplayerBotPathKinematics::UpdateMoveQueue() {
    if (MoveQueue.IsEmpty()) return;
    const MoveActions move = MoveQueue[0];
    // Taken out before it is tried, because the handlers may add it again at the back: a jump that
    // has to wait lets a queued lane change go first.
    MoveQueue.RemoveAt(0);
    switch (move) {
    case MoveActions::Left: JumpLeft(false); break;
    case MoveActions::Right: JumpRight(false); break;
    case MoveActions::Jump: JumpUp(); break;
    case MoveActions::Down: DuckOrSlamDown(); break;
    default: break;
    }
}

void MultiplayerBotPathKinematics::JumpUp() {
    // A slip drops the move for good, while a bot in the air only puts it off. During a lane
    // change the running jump animation does not hold it back.
    if (IsSlipping) return;
    if (!IsNearGround || (AnimateJump && !ChangingLane)) return MoveQueue.Add(MoveActions::Jump);
    Jump(InitialJumpSpeed, true, false);
}

// In the middle of a lane change a move the other way turns the bot round, but just once each way.
// After left and then right, both flags are set, and a further left waits in the queue until the
// change is over and the flags are cleared.
void MultiplayerBotPathKinematics::JumpSideways(bool left, bool forced) {
    if (IsSlipping && !forced) return;
    const MoveActions move = left ? MoveActions::Left : MoveActions::Right;
    bool& jumpedThisWay = left ? PreviousJumpedLeft : PreviousJumpedRight;
    const Action animation = left ? Action::Left : Action::Right;
    if (ChangingLane) {
        if (jumpedThisWay) return MoveQueue.Add(move);
        ReverseChangeLane();
    } else {
        PreviousJumpedLeft = PreviousJumpedRight = false;
        if (!TryingToJumpOffRoad(left)) return;
        ChangeLane(left);
    }
    jumpedThisWay = true;
    CharacterAnimationController->SetAnimationAction(animation);
}

void MultiplayerBotPathKinematics::DuckOrSlamDown() {
    if (IsSlipping) return;
    if (AnimateJump) {
        SlamDown();
    } else {
        if (!CanDuck()) return MoveQueue.Add(MoveActions::Down);
        DuckStartTime = GameTime::Time();
    }
    CharacterAnimationController->SetAnimationAction(Action::Duck);
}

void MultiplayerBotPathKinematics::StartOrExtendWobbleAnimation(bool shakeCamera) {
    // A second bump during a wobble does not start the animation again; it sets the clock back to
    // zero, which makes the wobble last longer.
    if (!std::exchange(IsInWobble, true)) CharacterAnimationController->OnWobbleStart(shakeCamera);
    WobbleTime = 0;
}

void MultiplayerBotPathKinematics::BumpObstacleAhead() {
    const Brisklane::CollisionController& cast = *GameController->CollisionController;
    for (const float height : BumpRayHeights) {
        // The ray starts 1 behind the bot and is 4 long, so it ends 3 ahead and also finds an
        // obstacle the bot already overlaps. A hit that is not bumpable passes the search on to
        // the next height, and at most one obstacle is cleared.
        const Vector3 origin(WorldSpacePosition.x, WorldSpacePosition.y + height,
                             WorldSpacePosition.z - BumpReachBehind);
        const auto hit =
            cast.RaycastAllObstacles(GameController->NearObstacles, origin, Math::Forward, BumpReachBehind + BumpReach);
        if (!hit || !hit->Object || !IsBumpable(*hit->Object)) continue;
        GameController->ClearObstacle(hit->Object);
        return;
    }
}

void MultiplayerBotPathKinematics::UpdateAlpha() {
    if (!ActiveCharacterData || !ActiveCharacterData->RimLightController) return;
    const float cameraZ = Camera->Camera->GetTransform().Position().z;
    // 0 level with the camera or behind it, 0.5 at 5 units ahead, 1 from 10 units on.
    const float distance = Math::Clamp01(std::max(WorldSpacePosition.z - cameraZ, 0.0f) / DistanceWhenBotBecomesOpaque);
    float fade = Math::Clamp01(std::max(RaceTime() - LerpDelay, 0.0f) / LerpTime);
    // Between the camera and the player a rival would hide him, solid at the start and see-through later.
    float clear = 0;
    if (const auto& player = GameController->CharacterPathKinematics) {
        const Vector3 offset = player->WorldSpacePosition - WorldSpacePosition;
        const float behind = Math::Clamp01(offset.z / BehindPlayerFade);
        fade = std::max(fade, behind);
        // Full on the player's line and up to half a lane beside it, half at three quarters of a
        // lane, none from a whole lane on. Without a lane width there is nothing to divide by, and
        // the bot is not cleared.
        if (LaneWidth > 0) clear = behind * Math::Clamp01(2 - 2 * std::abs(offset.x) / LaneWidth);
    }
    // `fade` blends from solid to the distance rule: a distance of 0.4 at half fade gives 0.7, and
    // a `clear` of 0.5 then halves that to 0.35.
    ActiveCharacterData->RimLightController->SetAlpha(Math::Clamp01(1 + (distance - 1) * fade) * (1 - clear));
}

} // namespace Korvalen::Brisklane
