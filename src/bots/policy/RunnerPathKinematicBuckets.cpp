/*
 * Packs a runner's grounded or airborne condition into one vertical bucket number, unpacks it
 * again, and turns policy states into hashes and readable text. GetVerticalBucket and
 * TryGetVerticalBucketComponents mirror each other, so a change to the numbering has to be made in
 * both and in the base constants of the header. The text functions build on the decoder:
 * RunnerPathState::Text calls Format, which names the landing, vertical and air swipe parts and
 * leaves the others as numbers. No state is kept between calls.
 */
#include "bots/policy/RunnerPathKinematicBuckets.h"

#include "engine/core/Enum.h"
#include "engine/core/Error.h"

namespace Korvalen::Brisklane {

// Policy files carry the names of actions and edge statuses as text, so renaming one of these
// values makes files with the old name unreadable.
DESCRIBE_ENUM(RunnerPathAction, Stay, Jump, Slide, Left, Right);
DESCRIBE_ENUM(RunnerPathEdgeStatus, Unknown, Valid, InvalidCrash, DeadEnd, SuccessTerminal, ObservedTransition);
DESCRIBE_ENUM(RunnerPathTriggerBucket, NotTriggered, Triggered);
DESCRIBE_ENUM(RunnerPathLandingBucket, Grounded, LandsBeforeNextBoundary, LandsBeforeSecondBoundary,
              LandsBeforeThirdBoundary, LandsLater, NoGroundInLookahead, LandingUnknown);
DESCRIBE_ENUM(RunnerPathAirSwipeBucket, None, AfterLeft, AfterRight);
DESCRIBE_ENUM(RunnerPathVerticalRegime, Grounded, NormalJump, BoostedJump, FreeFall, Unsupported);
DESCRIBE_ENUM(RunnerPathVerticalMotionPhase, None, Rising, FallingNearGround, FallingLow, FallingMid, FallingHigh);
DESCRIBE_ENUM(RunnerPathJumpArcAgeBucket, None, Age0, Age1, Age2, Age3, Age4Plus);

namespace RunnerPathKinematicBuckets {

namespace {

// Inclusive upper limits of the falling bands. They must ascend, because GetFallingMotionPhase
// takes the first one that fits.
constexpr float NearGroundHeight = 0.75f;
constexpr float LowHeight = 1.5f;
constexpr float MidHeight = 2.5f;

} // namespace

// Grounded is 0, a normal jump 2 to 26, a boosted jump 27 to 51, free fall 52 to 55, and the rest
// 56. Bucket 1, promoted support, never comes from here, as the three components cannot express
// it.
int GetVerticalBucket(RunnerPathVerticalRegime regime, RunnerPathVerticalMotionPhase phase,
                      RunnerPathJumpArcAgeBucket age) {
    const int p = static_cast<int>(phase);
    const int a = static_cast<int>(age);
    switch (regime) {
    case RunnerPathVerticalRegime::Grounded: return p == 0 && a == 0 ? GroundedTrueContact : Unsupported;
    case RunnerPathVerticalRegime::Unsupported: return Unsupported;
    case RunnerPathVerticalRegime::NormalJump:
    case RunnerPathVerticalRegime::BoostedJump: {
        // Without this test a bad value would slip into a neighbouring block: a normal jump with
        // phase 5 and age 6 would give 2 + 20 + 5 = 27, the first boosted bucket.
        if (p < 1 || p > 5 || a < 1 || a > 5) return Unsupported;
        const int base = regime == RunnerPathVerticalRegime::NormalJump ? NormalJumpBase : BoostedJumpBase;
        // Five ages per phase, both counted from 1. A boosted jump in FallingLow (3) at Age1 (2)
        // gives 27 + 10 + 1 = 38.
        return base + 5 * (p - 1) + (a - 1);
    }
    // Free fall has no launch, hence no age and no rising phase. The phase is added unshifted, so
    // its lowest value, 2, gives 52, right after the last boosted bucket.
    case RunnerPathVerticalRegime::FreeFall: return a == 0 && p >= 2 && p <= 5 ? FreeFallBase + p : Unsupported;
    }
    throw Engine::OutOfRangeError("regime");
}

// Returns false only for a number outside 0 to 56, with the outputs still set to Unsupported, None
// and None. Bucket 56 is a valid number and returns true with those same values. Buckets 0 and 1
// both come out as Grounded, so encoding the result again turns 1 into 0.
bool TryGetVerticalBucketComponents(int verticalBucket, RunnerPathVerticalRegime& regime,
                                    RunnerPathVerticalMotionPhase& phase, RunnerPathJumpArcAgeBucket& age) {
    regime = RunnerPathVerticalRegime::Unsupported;
    phase = RunnerPathVerticalMotionPhase::None;
    age = RunnerPathJumpArcAgeBucket::None;
    if (verticalBucket < 0 || verticalBucket > Unsupported) return false;
    if (verticalBucket <= GroundedPromotedStableSupport) {
        regime = RunnerPathVerticalRegime::Grounded;
    } else if (verticalBucket < FreeFallBase + 2) {
        const bool isNormal = verticalBucket < BoostedJumpBase;
        const int base = isNormal ? NormalJumpBase : BoostedJumpBase;
        regime = isNormal ? RunnerPathVerticalRegime::NormalJump : RunnerPathVerticalRegime::BoostedJump;
        // Undoes the packing: 38 is 11 past the boosted base, so the phase is 11 / 5 + 1 = 3 and
        // the age 11 % 5 + 1 = 2.
        phase = static_cast<RunnerPathVerticalMotionPhase>((verticalBucket - base) / 5 + 1);
        age = static_cast<RunnerPathJumpArcAgeBucket>((verticalBucket - base) % 5 + 1);
    } else if (verticalBucket < Unsupported) {
        regime = RunnerPathVerticalRegime::FreeFall;
        phase = static_cast<RunnerPathVerticalMotionPhase>(verticalBucket - FreeFallBase);
    }
    return true;
}

// A height on a limit belongs to the lower band, so 1.5 is FallingLow. The height is measured in
// world space, not from the ground below the runner.
RunnerPathVerticalMotionPhase GetFallingMotionPhase(float worldY) {
    if (worldY <= NearGroundHeight) return RunnerPathVerticalMotionPhase::FallingNearGround;
    if (worldY <= LowHeight) return RunnerPathVerticalMotionPhase::FallingLow;
    if (worldY <= MidHeight) return RunnerPathVerticalMotionPhase::FallingMid;
    return RunnerPathVerticalMotionPhase::FallingHigh;
}

std::string FormatLanding(int landingBucket) {
    if (landingBucket < 0 || landingBucket >= LandingBucketCount)
        return fmt::format("UnknownLanding({})", landingBucket);
    return std::string(Engine::EnumName(static_cast<RunnerPathLandingBucket>(landingBucket)));
}

std::string FormatVertical(int verticalBucket) {
    // The two grounded buckets have to be told apart before decoding, which gives the same
    // components for both.
    if (verticalBucket == GroundedTrueContact) return "Grounded/TrueContact";
    if (verticalBucket == GroundedPromotedStableSupport) return "Grounded/PromotedStableSupport";
    if (verticalBucket == Unsupported) return "Unsupported";
    RunnerPathVerticalRegime regime;
    RunnerPathVerticalMotionPhase phase;
    RunnerPathJumpArcAgeBucket age;
    if (!TryGetVerticalBucketComponents(verticalBucket, regime, phase, age))
        return fmt::format("UnknownVertical({})", verticalBucket);
    if (regime == RunnerPathVerticalRegime::FreeFall)
        return fmt::format("{}/{}", Engine::EnumName(regime), Engine::EnumName(phase));
    return fmt::format("{}/{}/{}", Engine::EnumName(regime), Engine::EnumName(phase), Engine::EnumName(age));
}

std::string FormatAirSwipe(int airSwipeBucket) {
    if (airSwipeBucket < 0 || airSwipeBucket >= AirSwipeBucketCount)
        return fmt::format("UnknownAirSwipe({})", airSwipeBucket);
    return std::string(Engine::EnumName(static_cast<RunnerPathAirSwipeBucket>(airSwipeBucket)));
}

std::string Format(const RunnerPathState& state) {
    return fmt::format("({}, {}, phase={}, timed={}, trigger={}, landing={}, vertical={}, airSwipe={})",
                       state.ProgressBucket, state.Lane, state.TimingPhaseBucket, state.TimedObstacleBucket,
                       state.TriggerBucket, FormatLanding(state.LandingBucket), FormatVertical(state.VerticalBucket),
                       FormatAirSwipe(state.AirSwipeBucket));
}

} // namespace RunnerPathKinematicBuckets

// Equal states hash alike, and the order of the components counts. The cast through unsigned keeps
// a negative component to 32 bits, so -1 adds 4294967295 instead of a sign-extended value;
// overflow simply wraps.
size_t RunnerPathState::Hash() const {
    size_t hash = 17;
    for (const int component : {ProgressBucket, Lane, TimingPhaseBucket, TimedObstacleBucket, TriggerBucket,
                                LandingBucket, VerticalBucket, AirSwipeBucket})
        hash = hash * 31 + static_cast<size_t>(static_cast<unsigned>(component));
    return hash;
}

std::string RunnerPathState::Text() const {
    return RunnerPathKinematicBuckets::Format(*this);
}

std::string RunnerPathTimedObstacleSignature::Text() const {
    return fmt::format("blocking=0x{:X} support=0x{:X} duck=0x{:X}", static_cast<unsigned>(BlockingLaneMask),
                       static_cast<unsigned>(SupportLaneMask), static_cast<unsigned>(DuckRequiredLaneMask));
}

} // namespace Korvalen::Brisklane
