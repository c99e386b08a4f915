/*
 * Runs a bot down a straight road whose lanes are worked out from their number and width, centred
 * on x = 0. In a frame, OnUpdate takes the running speed, ages the wobble, and either moves the
 * bot or, while it may not move, eases it towards its lane. A move first goes along the road, then
 * settles the height with one ray ahead and one down. OnLateFrame finally puts the character's
 * graphics at the result, between StartRun and EndRun. SetInitialPathMesh has to supply lanes and
 * speed before the bot runs.
 */
#include "bots/race/BotPathKinematics.h"

#include "bots/race/BotAnimationController.h"
#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "data/run/GameTime.h"
#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "runner/GameController.h"
#include "runner/placeables/Obstacle.h"
#include "runner/placeables/collision/CollisionController.h"

namespace Korvalen::Brisklane {

namespace {

/// The straight road is walked in stretches this long.
constexpr float SegmentLength = 0.15f;
/// Before this much of the race has passed, a bot that may not move yet keeps where it was put.
constexpr float FixXposDelay = 0.7f;
// Measured from the bot's own height, so the ray ahead rises with a jump.
constexpr float ObstacleRayHeight = 0.65f;
constexpr float ObstacleRayReach = 3;
// Both the start and the length of the ray down, which therefore ends at y = 0, the level of the
// road. It does not follow the bot's height.
constexpr float GroundRayHeight = 3;
/// A bot steps onto anything lower than this.
constexpr float StepOntoHeight = 1;

} // namespace

DESCRIBE(BotPathKinematics, AbstractCharacterPathKinematics) {
    FIELD(CharacterAnimationController);
    FIELD(CollisionController);
    FIELD(RunningSpeed);
    FIELD(NumberOfLanes);
}

void BotPathKinematics::Init() {
    ApplyJumpHeightAndTimeToGravityAndInitialVelocity();
    GodMode = false;
}

void BotPathKinematics::SetInitialPathMesh(int numberOfLanes, float speed, float laneWidth, int currentLane) {
    NumberOfLanes = numberOfLanes;
    RunningSpeed = CurrentSpeed = speed;
    LaneWidth = laneWidth;
    // All three name the same lane, so the bot begins with no lane change or sideways jump under
    // way.
    CurrentLane = CurrentLaneMeshIndex = JumpFromLaneIndex = currentLane;
    AdjacentVertexRelativePosition = 0;
}

void BotPathKinematics::StartRun(const Ref<CharacterInstance>& character, Vector3 position, IntroType introType,
                                 const BotRun*) {
    AbstractCharacterPathKinematics::StartRun(character, position, introType);
    // The character's slide and slip clips say when the bot is low or slipping, as they do for the player.
    if (character && character->CharacterAnimationEvents) {
        CharacterAnimationEvents& events = *character->CharacterAnimationEvents;
        // Drops whatever this bot had on the event before adding the handler, so a second run on
        // the same character is not heard twice. It also means one handler per event: a second
        // listen on the same event would replace the first.
        const auto listen = [this](auto& event, auto handler) {
            event.RemoveAll(this);
            event.Add(this, handler);
        };
        listen(events.OnDuckStart, &BotPathKinematics::OnDuckStart);
        listen(events.OnDuckEnd, &BotPathKinematics::OnDuckEnd);
        listen(events.OnSlipStart, &BotPathKinematics::OnSlipStart);
        listen(events.OnSlipEnd, &BotPathKinematics::OnSlipEnd);
    }
    // From here on OnLateFrame moves the character's graphics, until EndRun.
    _placesGraphics = true;
    Reset(position, introType, JumpMode::Normal);
}

void BotPathKinematics::Reset(Vector3 position, IntroType introType, JumpMode jumpMode) {
    AbstractCharacterPathKinematics::Reset(position, introType, jumpMode);
    UpdateChangeLaneMesh();
    ChangingLane = false;
    MoveQueue.Clear();
    // OnUpdate sets it again once the race is older than FixXposDelay; after a reset later in the
    // race, that is the very next update.
    CanFixXpos = false;
}

float BotPathKinematics::RaceTime() const {
    return GameTime::Time() - GameController->RunnerStateData->RaceData.GameTimeAtStart;
}

void BotPathKinematics::OnUpdate(float deltaTime) {
    // Taken afresh each time, so a new RunningSpeed counts from the next update and a value
    // written to CurrentSpeed elsewhere does not last. The lane change animation reads its pace
    // from CurrentSpeed.
    CurrentSpeed = RunningSpeed;
    if (RaceTime() > FixXposDelay) CanFixXpos = true;
    UpdateWobble();
    if (CanMove)
        UpdateMove(deltaTime);
    else if (CanFixXpos)
        UpdateXpos(deltaTime);
    // Done for a standing bot too, which then gets the ground found by its last move.
    if (ActiveCharacterData && ActiveCharacterData->CharacterRigController)
        ActiveCharacterData->CharacterRigController->SetGround(GroundWorldSpacePosition, GroundNormal,
                                                               GroundWorldSpaceIsRoad);
}

void BotPathKinematics::UpdateWobble() {
    // A true answer marks the wobble's end, the moment to stop the animation and the stars.
    if (AdvanceWobble(GameTime::DeltaTime(), WobbleTimeout) && CharacterAnimationController)
        CharacterAnimationController->OnWobbleEnd();
}

void BotPathKinematics::UpdateMove(float deltaTime) {
    // The order matters: the collision step corrects the height of the place that Move has
    // reached. The previous position is stored last, because the collision step compares it with
    // the new height to tell whether the bot falls.
    Move(deltaTime);
    UpdateMoveCollision(deltaTime);
    UpdateCollisionClipOffset(deltaTime);
    PreviousWorldSpacePosition = WorldSpacePosition;
}

void BotPathKinematics::UpdateXpos(float deltaTime) {
    if (!ActiveCharacterData) return;
    // The frame's time is the share of the gap closed: a frame of 0.02 closes 2% of what is left,
    // so the bot glides to its lane and slows as it nears it.
    const float t = Math::Clamp01(deltaTime);
    const Vector3 lane(GetLaneCenterOffset(CurrentLane), 0, GetTransform().LocalPosition().z);
    CurrentLanePosition = Math::Lerp(ActiveCharacterData->PlayerGraphics->Position(), lane, t);
    // Sideways only; the height and the distance along the road stay as they were.
    WorldSpacePosition.x = CurrentLanePosition.x;
}

void BotPathKinematics::MoveToNextIndexOnLane(float stepDistance, Vector3 stretchAnchor, float maxDistance) {
    // The road is straight: each stretch starts where the bot entered it, so the share of it already run still holds.
    const auto stretch = [this] {
        // Steps back from the bot to where its stretch began. At z = 10.05, a third of the way
        // along, that is 10.05 - 0.05 = 10, and the stretch ends at 10.15.
        const float startZ = CurrentLanePosition.z - AdjacentVertexRelativePosition * SegmentLength;
        const float start = GetLaneStartOffset(CurrentLaneMeshIndex);
        const float farEdge = CurrentLanePosition.x + LaneWidth;
        return LaneSegment{{start, 0, startZ},
                           {farEdge, 0, startZ},
                           {start, 0, startZ + SegmentLength},
                           {farEdge, 0, startZ + SegmentLength}};
    };
    // The stretch is built again on each pass from the position just reached. The walk ends at
    // maxDistance from the anchor, or as soon as AdvanceAlong answers false.
    while (glm::distance(CurrentLanePosition, stretchAnchor) < maxDistance && AdvanceAlong(stretch(), stepDistance)) {
    }
}

void BotPathKinematics::UpdateChangeLaneMesh() {
    AbstractCharacterPathKinematics::UpdateChangeLaneMesh();
    // A lane's number doubles as its mesh index here, so the next stretch starts at the new lane's
    // edge.
    CurrentLaneMeshIndex = CurrentLane;
}

void BotPathKinematics::ResetWobble() {
    // Asked before the base class resets the wobble, while IsInWobble can still tell whether there
    // is an animation to stop.
    if (IsInWobble && CharacterAnimationController) CharacterAnimationController->OnWobbleEnd();
    AbstractCharacterPathKinematics::ResetWobble();
}

void BotPathKinematics::UpdateMoveCollision(float deltaTime) {
    // In a jump the height comes from the jump's arc, otherwise from where gravity left the bot.
    const float height = AnimateJump ? JumpVector.y : WorldSpacePosition.y;
    if (AnimateJump) WorldSpacePosition.y = height;
    const float x = WorldSpacePosition.x;
    const float z = WorldSpacePosition.z;
    const float stride = RunningSpeed * deltaTime;
    const Brisklane::CollisionController& cast = *GameController->CollisionController;
    const PlaceableList& nearby = GameController->NearObstacles;

    const auto ahead = cast.RaycastAllObstacles(nearby, Vector3(x, height + ObstacleRayHeight, z), Math::Forward,
                                                stride + ObstacleRayReach);
    // Cast one stride beyond the bot, so it finds a surface about a frame before the bot gets
    // there. No hit means the road, at height 0.
    const auto below =
        cast.RaycastAllObstacles(nearby, Vector3(x, GroundRayHeight, z + stride), -Math::Up, GroundRayHeight);
    float ground = below ? below->Position.y : 0;
    if (below && below->Object) {
        const auto* obstacle = Engine::CastTo<const Obstacle>(below->Object);
        // Something to duck under is no floor: the bot's own height stands in for the ground, so
        // it is not lifted on top.
        if (obstacle && obstacle->IsDuckable()) ground = height;
    }
    // Overrules the ray down. An obstacle standing at 0 with a height of 0.8 makes the ground 0.8
    // while it is still ahead; one of height 1 or more changes nothing here.
    if (ahead && ahead->Object && ahead->Object->ObstacleSize.y < StepOntoHeight)
        ground = ahead->Object->Position().y + ahead->Object->ObstacleSize.y;
    GroundWorldSpacePosition = {x, ground, z};
    GroundWorldSpaceIsRoad = !below;

    float base = std::max(height, ground);
    // True just when the ground is level with the bot or above it. At height 0.4 over ground 0.8
    // the bot is lifted to 0.8; at height 1.2 over ground 0 it keeps 1.2 and goes on falling.
    if (ground >= base) {
        GravityAcceleration = 0;
        IsOnGround = true;
        base = ground;
    }
    // A jump's arc that meets a roof, or the top of a ramp, ends on it: the bot would otherwise sink into the vehicle.
    if (AnimateJump && ground > height) {
        // Reached when the ground is strictly higher. At take-off both are equal, say 0 and 0, and
        // ending the jump then would keep the bot from ever leaving the ground.
        ResetJump();
        WorldSpacePosition.y = ground;
    }
    if (AnimateJump) {
        GravityAcceleration = 0;
    } else {
        // GravityAcceleration holds the vertical speed. With a GravityConstant of -10, a frame of
        // 0.1 and speed 0, the bot drops 0.05 and leaves with speed -1. On the ground that small
        // dip recurs, but the next frame finds the ground above the bot, lifts it back and clears
        // the speed.
        const float speed = GravityAcceleration;
        GravityAcceleration = speed + GravityConstant * deltaTime;
        WorldSpacePosition.y = base + (speed + GravityConstant / 2 * deltaTime) * deltaTime;
    }
    IsNearGround = IsOnGround || std::abs(WorldSpacePosition.y - GroundWorldSpacePosition.y) < NearGroundDistance;
    // Compares the height before this frame's gravity with where the last move ended. Staying
    // level counts as falling too, unless the bot is near the ground.
    IsFalling = height - PreviousWorldSpacePosition.y <= 0 && !IsNearGround;
}

void BotPathKinematics::ChangeLane(bool left) {
    StartLaneChange(left, 1);
    TellMissionsOfLane();
}

bool BotPathKinematics::TryingToJumpOffRoad(bool jumpLeft) const {
    return jumpLeft ? CurrentLane > 0 : CurrentLane < NumberOfLanes - 1;
}

// Three lanes of width 2 have their centres at -2, 0 and 2; four have them at -3, -1, 1 and 3,
// with no lane in the middle.
float BotPathKinematics::GetLaneCenterOffset(int laneIndex) const {
    return LaneWidth * (static_cast<float>(laneIndex) - static_cast<float>(NumberOfLanes - 1) / 2);
}

// The edge on the side of smaller x: for the first of three lanes of width 2, -2 - 1 = -3.
float BotPathKinematics::GetLaneStartOffset(int laneIndex) const {
    return GetLaneCenterOffset(laneIndex) - LaneWidth / 2;
}

void BotPathKinematics::EndRun() {
    // Ends the animation and the stars with the run, as no further update would time the wobble
    // out.
    ResetWobble();
    _placesGraphics = false;
}

void BotPathKinematics::OnLateFrame() {
    if (!_placesGraphics || !ActiveCharacterData || !ActiveCharacterData->PlayerGraphics) return;
    // The clip offset shifts the graphics alone; WorldSpacePosition stays free of it, so the shift
    // does not add up from frame to frame.
    ActiveCharacterData->PlayerGraphics->SetPositionAndRotation(WorldSpacePosition + CollisionClipOffset,
                                                                WorldspaceRotation);
}

} // namespace Korvalen::Brisklane
