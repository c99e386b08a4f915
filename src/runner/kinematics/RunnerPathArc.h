#pragma once

namespace Korvalen::Brisklane {

class CollidableObject;

/// The kind of jump in progress: an ordinary one, or one launched faster than a jump's own speed.
enum class RunnerPathJumpRegime { None, Normal, Boosted };

/// Where a runner's jump or fall will be after some more path distance, and whether it lands there.
struct RunnerPathLandingPrediction {
    bool HasGround = false;
    bool GroundIsHole = false;
    bool WillLand = false;
    float PredictedWorldY = 0;
    float PredictedVerticalSpeed = 0;
    float GroundY = 0;
    CollidableObject* GroundCollidableObject = nullptr;
    /// The ground belongs to a moving obstacle, which a landing may not count on.
    bool GroundIsUnstableTimedSupport = false;
};

} // namespace Korvalen::Brisklane
