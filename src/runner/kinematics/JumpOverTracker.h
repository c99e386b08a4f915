#pragma once

#include "engine/core/Ref.h"
#include "foundation/util/collections/NonReallocatingList.h"

namespace Korvalen::Brisklane {

class CollidableObject;
class GameController;
class WorldConfig;
enum class MissionModifier;

/// Follows the obstacles that missions care about, to tell on landing which of them the runner went over.
class JumpOverTracker {
public:
    struct Landing {
        int JumpLane = 0;
        int LandLane = 0;
        float Z = 0;
        bool OnObject = false;
    };

    /// Straight over it, or diagonally across its lane.
    static bool CheckJumpOver(int landLane, int jumpLane, int objectLane);
    static int GetObjectLaneIndex(float x, float laneWidth, int numberOfLanes);

    void Track(const Ref<CollidableObject>& obstacle) { _tracked.Add(obstacle); }
    /// One that goes while the runner is in the air is remembered until the landing.
    void Untrack(const Ref<CollidableObject>& obstacle, bool isJumping, const WorldConfig& world);
    void OnJump() { _despawned.Clear(); }
    /// Tells the run's missions what was jumped over.
    void OnLand(const Landing& landing, const GameController& game);
    void ForgetBehind(float z);
    void Clear();

private:
    /// The object itself may be in use again by the time of the landing.
    struct DespawnedObstacle {
        int LaneIndex = 0;
        MissionModifier Mission{};
    };

    NonReallocatingList<Ref<CollidableObject>> _tracked{100};
    NonReallocatingList<DespawnedObstacle> _despawned{50};
};

} // namespace Korvalen::Brisklane
