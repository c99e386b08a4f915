/*
 * Places the runner on the lane meshes of the level blocks and moves it along and between lanes.
 * SetNextPathMesh attaches a block and picks the lane mesh, and MoveToNextIndexOnLane then steps
 * from vertex ring to vertex ring until the block runs out. Positions come from CurrentSegment,
 * the four corners between two rings, so the mesh, the index and the edge stride must belong to
 * the same block. Lane changes, slips and instant lane switches update the same lane state. Speed,
 * its analytics and the mission tracking of jumped obstacles are handled here too.
 */
#include "runner/kinematics/CharacterPathKinematics.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Time.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "runner/boosts/SpeedEffects.h"
#include "runner/placeables/obstacles/Subway.h"
#include "runner/robber/RobberController.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/ExtrudeMeshData.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float RobberLeadAfterSubway = 30;
constexpr int DefaultLaneCount = 3;
constexpr int MiddleLane = 1;
// A slip reaches at most this many lanes to either side.
constexpr int MaxSlipLanes = 2;

} // namespace

void CharacterPathKinematics::SetInitialPathMesh(const Ref<Brisklane::LevelBlockBehaviour>& block) {
    CurrentLane = Need(block->WorldConfig).NumberOfLanes / 2;
    // Forgetting the old block keeps SetNextPathMesh from carrying over its mesh index or
    // recentring the lane, so the CurrentLane set above stands.
    LevelBlockBehaviour = nullptr;
    SetNextPathMesh(block, false);
    AdjacentVertexRelativePosition = 0;
    // Runs before the robber is reset, because that reset is given WorldSpacePosition.
    UpdateMove(0);
    if (AscendFromSubway)
        GameController->RobberController->Reset(WorldSpacePosition, IntroType::None, RobberLeadAfterSubway);
}

// Blocks with equal lane counts keep the mesh index. If the count changes, lane and mesh both go
// to the middle: on a block with 5 lanes, 5 / 2 gives index 2.
void CharacterPathKinematics::SetNextPathMesh(const Ref<Brisklane::LevelBlockBehaviour>& block, bool resetCurrentLane) {
    const WorldConfig& world = Need(block->WorldConfig);
    const int laneCount = block->LaneMeshes.Count();
    int meshIndex = 0;
    if (resetCurrentLane)
        CurrentLane = world.NumberOfLanes / 2;
    else if (LevelBlockBehaviour && LevelBlockBehaviour->LaneMeshes.Count() == laneCount)
        meshIndex = LevelBlockBehaviour->CurrentLaneMeshIndex;
    else if (LevelBlockBehaviour)
        CurrentLane = meshIndex = laneCount / 2;

    // Comes after the choice above, which still reads the previous block, and before
    // SelectLaneMesh, which writes the index into the new one.
    LevelBlockBehaviour = block;
    SelectLaneMesh(meshIndex);
    const auto [firstEdge, secondEdge] = Need(world.ExtrudeMeshData).EdgeIndices;
    _currentIndex = firstEdge;
    // The stride leads from a vertex on one edge to its partner on the other. With edge indices 0
    // and 3 it is 3, so vertex i pairs with i + 3.
    _edgeStride = secondEdge - firstEdge;

    const LaneSegment segment = CurrentSegment();
    const Vector3 across = segment.StartFarEdge - segment.Start;
    LaneWidth = glm::length(across);
    CurrentLanePosition = TargetLanePosition = segment.Start + Math::Normalized(across) * LaneOffset;
    AdoptStageSpeed();
}

// The index on the block and the cached _laneMesh change together here; setting only one would
// leave the runner on a different mesh from the one the block reports.
void CharacterPathKinematics::SelectLaneMesh(int index) {
    LevelBlockBehaviour->CurrentLaneMeshIndex = index;
    _laneMesh = LevelBlockBehaviour->GetCurrentLaneMesh();
}

void CharacterPathKinematics::UpdateChangeLaneMesh() {
    AbstractCharacterPathKinematics::UpdateChangeLaneMesh();
    SelectLaneMesh(CurrentLane);
}

AbstractCharacterPathKinematics::LaneSegment CharacterPathKinematics::CurrentSegment() const {
    const auto& vertices = _laneMesh->LaneMeshData.Vertices;
    const int next = _laneMesh->GetNextNonGapIndex(_currentIndex);
    return {vertices.at(_currentIndex), vertices.at(_currentIndex + _edgeStride), vertices.at(next),
            vertices.at(next + _edgeStride)};
}

// Uses the straight-line distance as the distance to travel along the lane, then takes the lane's
// own position, so the runner ends on the lane and not exactly at the given point.
void CharacterPathKinematics::SetStartPosition(Vector3 position) {
    MoveToNextIndexOnLane(glm::distance(WorldSpacePosition, position));
    WorldSpacePosition = CurrentLanePosition;
}

LevelBlockWithLane* CharacterPathKinematics::GetCurrentLevelBlock() const {
    return LevelBlockBehaviour->LevelBlock;
}

void CharacterPathKinematics::Move(float deltaTime) {
    AbstractCharacterPathKinematics::Move(deltaTime);
    const auto& subway = GameController->CurrentActiveSubway;
    // Counted from speed and time after the base move, and only while descending or while the
    // subway reports its progress.
    if (subway && (DescendIntoSubway || subway->ReportLerpProgress))
        subway->DistanceInTunnelTraveled += CurrentSpeed * deltaTime;
}

void CharacterPathKinematics::MoveToNextIndexOnLane(float stepDistance, Vector3 stretchAnchor, float maxDistance) {
    // One call may cross several rings. The loop ends when AdvanceAlong returns false or the
    // runner is maxDistance away from the anchor.
    while (glm::distance(CurrentLanePosition, stretchAnchor) < maxDistance &&
           AdvanceAlong(CurrentSegment(), stepDistance)) {
        _currentIndex = _laneMesh->GetNextNonGapIndex(_currentIndex);
        const bool isLastRing =
            _laneMesh->GetNextNonGapIndex(_currentIndex) >= _laneMesh->LaneMeshData.NumberOfVertices;
        // No further ring follows this one, so the next block is requested before the loop builds
        // another segment, whose end would lie past the vertices.
        if (isLastRing) GameController->SetPlayerAtNextLevelBlock(false);
    }
}

// Takes the same fraction along both edges, then steps across by the lane offset. At 0.25 between
// rings at z 0 and z 8, both edge points lie at z 2.
void CharacterPathKinematics::RefreshCurrentLanePosition() {
    const LaneSegment segment = CurrentSegment();
    const Vector3 firstEdge = Math::Lerp(segment.Start, segment.End, AdjacentVertexRelativePosition);
    const Vector3 secondEdge = Math::Lerp(segment.StartFarEdge, segment.EndFarEdge, AdjacentVertexRelativePosition);
    CurrentLanePosition = TargetLanePosition = firstEdge + Math::Normalized(secondEdge - firstEdge) * GetLaneOffset(1);
}

int CharacterPathKinematics::GetActiveLaneCount() const {
    return LevelBlockBehaviour ? LevelBlockBehaviour->LaneMeshes.Count() : DefaultLaneCount;
}

// True while there is still a lane on that side. With 3 lanes, left is refused from lane 0 and
// right from lane 2.
bool CharacterPathKinematics::TryingToJumpOffRoad(bool jumpLeft) const {
    return jumpLeft ? CurrentLane > 0 : CurrentLane < GetActiveLaneCount() - 1;
}

// Does not check that the target lane exists; that is up to the caller.
bool CharacterPathKinematics::ChangeLane(bool left) {
    StartLaneChange(left, 1);
    ++_changeLaneIndex;
    return true;
}

bool CharacterPathKinematics::Jump2Lanes(bool left) {
    StartLaneChange(left, 2);
    ++_changeLaneIndex;
    TellMissionsOfLane();
    return true;
}

void CharacterPathKinematics::PositionCharacterOnMiddleLane() {
    // Acts only from a lane directly beside the middle: lane 2 moves left and lane 0 moves right.
    // From lane 1, or from farther out, nothing happens.
    if (std::abs(CurrentLane - MiddleLane) == 1) ChangeLane(CurrentLane > MiddleLane);
}

void CharacterPathKinematics::JumpToRandomFreeLane() {
    ClearInputQueue();
    const int first = std::max(CurrentLane - MaxSlipLanes, 0);
    const int last = std::min(CurrentLane + MaxSlipLanes, GetActiveLaneCount() - 1);
    // With a single lane in reach there is nowhere to slip.
    if (last <= first) return;
    int lane = Engine::Random::Range(first, last);
    // Skips the runner's own lane. In lane 1 of 3, a draw of 0 stays 0 and a draw of 1 becomes 2.
    if (lane >= CurrentLane) ++lane;

    const bool left = lane < CurrentLane;
    // Read before the new lane change starts and written back after it, so the slip begins partway
    // across. A previous progress of 0.75 gives 0.25.
    const float progress = 1 - PreviousLaneOffsetProgress;
    UpdateChangeLaneMesh();
    StartLaneChange(left, std::abs(lane - CurrentLane));
    PreviousLaneOffsetProgress = LaneOffsetProgress = progress;
    SetLaneOffset(CurrentMovementSliceDeltaTime() * CurrentSpeed * AdjacentVertexRelativePosition);
    ++_changeLaneIndex;

    using Slip = Brisklane::MainCharacterAnimationController::BananaSlipType;
    MainCharacterAnimationController->SetSlippingAnimation(left ? Slip::Left : Slip::Right);
}

// Does nothing without a block or lane meshes. Otherwise any running lane change is ended at once
// and the lane is clamped, so 5 on a block with 3 lanes becomes 2.
void CharacterPathKinematics::SetCurrentLaneInstant(int lane) {
    if (!LevelBlockBehaviour || LevelBlockBehaviour->LaneMeshes.IsEmpty()) return;
    ClearInputQueue();
    PreviousLaneOffsetProgress = LaneOffsetProgress = 1;
    NumberOfChangingLanes = 1;
    ChangingLane = false;
    CurrentLane = JumpFromLaneIndex = Math::Clamp(lane, 0, GetActiveLaneCount() - 1);
    // The mesh follows CurrentLane, so the lane must be set first, and the position must be worked
    // out afterwards from the new mesh.
    UpdateChangeLaneMesh();
    RefreshCurrentLanePosition();
    WorldSpacePosition = {CurrentLanePosition.x, WorldSpacePosition.y, CurrentLanePosition.z};
    // The previous position moves along as well, so the switch does not look like a sideways
    // movement between frames.
    PreviousWorldSpacePosition = GroundWorldSpacePosition = WorldSpacePosition;
}

// The order decides: a jet pack overrides a water stream, and the run mode is asked only when
// neither applies.
float CharacterPathKinematics::GetCurrentSpeed() const {
    if (IsInJetPack()) return JetPackSpeed;
    if (IsInWaterStream) return RunningSpeed + WaterStreamSpeedBoost;
    return Run().RunMode->RunnerSpeed(*this);
}

void CharacterPathKinematics::AdoptStageSpeed() {
    const float speed = Need(LevelBlockBehaviour->WorldStage).PlayerSpeed;
    if (speed <= 0) return;
    RunningSpeed = speed;
    // Analytics go by the speed as an integer, so a change in the fraction alone opens no new
    // entry. The exchange passes on the old speed, to which the elapsed time belongs.
    if (Math::ToInt(speed) != _analyticsCurrentSpeed)
        SetTimeOnPreviousSpeed(std::exchange(_analyticsCurrentSpeed, Math::ToInt(speed)));
}

// Adds the time since the last change to the entry of the speed being left: after 34 seconds at
// 10, entry "10" grows by 34. A speed below 1 is ignored and does not restart the clock.
void CharacterPathKinematics::SetTimeOnPreviousSpeed(int speed) {
    if (speed < 1) return;
    const float now = Engine::Time::Unscaled();
    Run().AnalyticsSpeedDurations[std::to_string(speed)] += Math::ToInt(now - _timeSinceSpeedStart);
    _timeSinceSpeedStart = now;
}

// A jet pack flight does not count as a jump here, even while AnimateJump is set.
void CharacterPathKinematics::RemoveFromJumpOverMissionTracking(const Ref<CollidableObject>& obstacle) {
    _jumpOvers.Untrack(obstacle, AnimateJump && !IsInJetPack(), GameController->CurrentWorld());
}

// Under a jet pack the landing is not scored and the mission logic starts again from the current
// position. After game over nothing is evaluated. Otherwise the tracker gets both the jump's lane
// and the present one.
void CharacterPathKinematics::EvaluateActiveObjectsOnLand(int playerJumpLaneIndex, bool landedOnObject) {
    if (IsInJetPack()) return ResetMissionLogicFromCurrentPosition();
    if (GameOver) return;
    _jumpOvers.OnLand({playerJumpLaneIndex, CurrentLane, CurrentLanePosition.z, landedOnObject}, *GameController);
}

} // namespace Korvalen::Brisklane
