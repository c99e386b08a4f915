#pragma once

#include <string>

namespace Korvalen::Brisklane {

class CollidableObject;

/// How a policy-driven runner's ground contact came about: the collision found the ground, or the runner walked off an
/// obstacle's edge onto ground at about the same height and was kept on it.
enum class RunnerPathGroundContactKind { TrueContact, PromotedStableSupport };

/// Why a bouncy pad's bounce started or not. `TooHighAbovePad`, `RisingFromJump` and `WaitingForTrigger` keep the pad
/// pending, to be tried again.
enum class RunnerPathBouncyPadBounceStatus {
    Started,
    NullPad,
    RepeatedPad,
    Jetpack,
    TooHighAbovePad,
    RisingFromJump,
    WaitingForTrigger,
    InvalidCanonicalLaunchPose,
};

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

enum class RunnerPathDeterministicVerticalArcType { None, Jump, FreeFall };
enum class RunnerPathDeterministicVerticalArcOutcomeKind {
    Unsupported,
    ValidSupportLanding,
    UnsafeContact,
    BouncyPadTrigger,
    BlockEndAirborne,
};

/// How a jump or fall in progress ends within the block: on a support, on something unsafe, on a pad, or still in the
/// air at the block's end.
struct RunnerPathDeterministicVerticalArcOutcome {
    RunnerPathDeterministicVerticalArcOutcomeKind Kind = RunnerPathDeterministicVerticalArcOutcomeKind::Unsupported;
    RunnerPathDeterministicVerticalArcType ArcType = RunnerPathDeterministicVerticalArcType::None;
    float PathDistance = 0;
    float WorldZ = 0;
    bool HasPrediction = false;
    RunnerPathLandingPrediction Prediction;
    std::string EventObjectName = "<none>";
    std::string EventObjectType = "<none>";
    std::string Reason;
};

} // namespace Korvalen::Brisklane
