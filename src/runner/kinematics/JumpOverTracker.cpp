/*
 * Works out at each landing which followed obstacles the jump crossed, and tells the run's
 * missions their kind. An obstacle untracked in mid-air leaves just its lane and mission kind,
 * which the next landing reports and then drops. Positions are turned into lane indices, and the
 * lanes of takeoff and landing decide what counts.
 */
#include "runner/kinematics/JumpOverTracker.h"

#include "modes/missions/BaseMissionController.h"
#include "runner/GameController.h"
#include "runner/placeables/CollidableObject.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/ExtrudeMeshData.h"

namespace Korvalen::Brisklane {

namespace {

int LaneOf(const CollidableObject& obstacle, const WorldConfig& world) {
    return JumpOverTracker::GetObjectLaneIndex(obstacle.Position().x, Need(world.ExtrudeMeshData).ExtrudeMeshWidth,
                                               world.NumberOfLanes);
}

} // namespace

bool JumpOverTracker::CheckJumpOver(int landLane, int jumpLane, int objectLane) {
    if (landLane == jumpLane) return objectLane == landLane;
    // Both ends are excluded: from lane 0 to lane 2 only lane 1 counts, and a move between
    // neighbouring lanes crosses nothing.
    return std::min(landLane, jumpLane) < objectLane && objectLane < std::max(landLane, jumpLane);
}

int JumpOverTracker::GetObjectLaneIndex(float x, float laneWidth, int numberOfLanes) {
    const auto lastLane = static_cast<float>(numberOfLanes - 1);
    // `x` is measured from the middle of the track: with 3 lanes of width 2, x = -2 gives -1 + 1 =
    // lane 0. The clamp puts an obstacle beside the track in the outermost lane.
    return Math::RoundToInt(Math::Clamp(x / laneWidth + lastLane / 2, 0, lastLane));
}

void JumpOverTracker::Untrack(const Ref<CollidableObject>& obstacle, bool isJumping, const WorldConfig& world) {
    if (_tracked.Remove(obstacle) && isJumping) _despawned.Add({LaneOf(*obstacle, world), obstacle->Mission});
}

void JumpOverTracker::OnLand(const Landing& landing, const GameController& game) {
    const auto tryReport = [&](int lane, MissionModifier kind) {
        if (!CheckJumpOver(landing.LandLane, landing.JumpLane, lane)) return false;
        game.ForEachMission([kind](BaseMissionController& mission) { mission.JumpedOver(kind); });
        return true;
    };

    for (const DespawnedObstacle& obstacle : _despawned) tryReport(obstacle.LaneIndex, obstacle.Mission);
    _despawned.Clear();

    // Runs from the back so that `RemoveAt` does not shift entries still to be visited.
    for (int index = _tracked.Count() - 1; index >= 0; --index) {
        const CollidableObject& obstacle = *_tracked[index];
        const bool isPassed = landing.Z > obstacle.DeSpawnPosition().z;
        const bool isLandedOn = landing.OnObject && !isPassed && landing.Z > obstacle.NearPoolMovePosition().z;
        if (isLandedOn || (isPassed && tryReport(LaneOf(obstacle, game.CurrentWorld()), obstacle.Mission)))
            _tracked.RemoveAt(index);
    }
}

void JumpOverTracker::ForgetBehind(float z) {
    _despawned.Clear();
    for (int index = _tracked.Count() - 1; index >= 0; --index) {
        if (_tracked[index]->NearPoolMovePosition().z < z) _tracked.RemoveAt(index);
    }
}

void JumpOverTracker::Clear() {
    _tracked.Clear();
    _despawned.Clear();
}

} // namespace Korvalen::Brisklane
