/*
 * Turns a runner's position on a level block and its motion into small integer buckets: where it
 * will land, its vertical state and its air swipe. Get gathers all three, while
 * ClassifyLandingBucket decides the landing part by trying sources in falling order of precision:
 * ground contact, the deterministic arc, the exact jump distance, then predictions sampled at the
 * coming boundaries. The helpers answer in two parts, a bucket and a bool telling whether the next
 * source may be skipped, so a true result can still carry LandingUnknown. Nothing is kept between
 * calls; the runner and block supply the state, and a Details object threaded through the helpers
 * gathers text only for diagnostics.
 */
#include "bots/policy/RunnerPathKinematicBuckets.h"

#include "engine/core/ClassName.h"
#include "engine/core/Enum.h"
#include "runner/kinematics/AbstractCharacterPathKinematics.h"
#include "runner/kinematics/route/RunnerPathProgressBoundaryStepper.h"
#include "runner/placeables/CollidableObject.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane::RunnerPathKinematicBuckets {

namespace {

// Serves two purposes: the speed at or below which a runner counts as not moving, and the bucket
// length at or below which a block's division is rejected.
constexpr float DistanceEpsilon = 0.0001f;
// Tolerance for a landing right at a boundary, so float error does not push it into the next
// bucket. It is also passed on when a launch position is turned into a progress bucket.
constexpr float BoundarySlack = 0.001f;
// Threshold for both JumpSpeed and GravityAcceleration; a value of exactly 0.001 does not count as
// rising.
constexpr float RisingSpeed = 0.001f;
// Loop indices up to this number are returned directly as landing buckets, so changing it also
// requires matching values in RunnerPathLandingBucket.
constexpr int LookaheadBoundaries = 3;
// Ages 0 to 4 become enum values 1 to 5. The decoding and index helpers below have the same five
// ages written in as literals, so they must change together.
constexpr int MaxArcAge = 4;

using Landing = RunnerPathLandingBucket;

constexpr int Bucket(Landing landing) {
    return static_cast<int>(landing);
}

const char* Bool(bool value) {
    return value ? "True" : "False";
}

/// Collects the fragments of a classification's details, only when asked for.
class Details {
public:
    explicit Details(bool enabled) : _enabled(enabled) {}

    bool Enabled() const { return _enabled; }
    // The arguments are evaluated by the caller even when collection is off. Costly text such as
    // OutcomeText or PredictionText therefore needs its own Enabled() check at the call.
    template <class... Args>
    void Add(fmt::format_string<Args...> format, Args&&... arguments) {
        if (!_enabled) return;
        if (!_text.empty()) _text += ' ';
        _text += fmt::format(format, std::forward<Args>(arguments)...);
    }
    // Moves the text out, so it is meant to be called once, after the last Add.
    std::string Take() { return std::move(_text); }

private:
    bool _enabled;
    std::string _text;
};

// A null object and an object without a name give the same placeholder, so the text alone does not
// tell them apart.
std::string NameOf(const CollidableObject* object) {
    return object && !object->Name().empty() ? object->Name() : "<none>";
}

std::string TypeOf(const CollidableObject* object) {
    return object ? Engine::ClassName(typeid(*object)) : "<none>";
}

// The prefix is format argument 0 and is repeated before every key, which keeps keys distinct when
// several predictions end up in one line: "exactPrediction" gives exactPredictionHasGround=...,
// for example.
std::string PredictionText(std::string_view prefix, const RunnerPathLandingPrediction& p) {
    return fmt::format("{0}Available=True {0}HasGround={1} {0}GroundIsHole={2} {0}GroundIsUnstableTimedSupport={3} "
                       "{0}WillLand={4} {0}PredictedWorldY={5:.3f} {0}PredictedVerticalSpeed={6:.3f} "
                       "{0}GroundY={7:.3f} {0}GroundObject='{8}' {0}GroundObjectType='{9}'",
                       prefix, Bool(p.HasGround), Bool(p.GroundIsHole), Bool(p.GroundIsUnstableTimedSupport),
                       Bool(p.WillLand), p.PredictedWorldY, p.PredictedVerticalSpeed, p.GroundY,
                       NameOf(p.GroundCollidableObject), TypeOf(p.GroundCollidableObject));
}

// The prediction fields are replaced by a single marker when HasPrediction is false, so default
// numbers are not mistaken for a real prediction.
std::string OutcomeText(const RunnerPathDeterministicVerticalArcOutcome& o) {
    const auto& p = o.Prediction;
    const std::string prediction =
        o.HasPrediction ? fmt::format("predictedWorldY={:.3f} predictedVerticalSpeed={:.3f} hasGround={} "
                                      "groundIsHole={} groundIsUnstableTimedSupport={} willLand={} groundY={:.3f} "
                                      "groundObject='{}' groundObjectType='{}'",
                                      p.PredictedWorldY, p.PredictedVerticalSpeed, Bool(p.HasGround),
                                      Bool(p.GroundIsHole), Bool(p.GroundIsUnstableTimedSupport), Bool(p.WillLand),
                                      p.GroundY, NameOf(p.GroundCollidableObject), TypeOf(p.GroundCollidableObject))
                        : "predictionAvailable=False";
    return fmt::format("arcOutcome={} arcType={} eventDistance={:.3f} eventWorldZ={:.3f} {} eventObject='{}' "
                       "eventObjectType='{}' reason='{}'",
                       Engine::EnumName(o.Kind), Engine::EnumName(o.ArcType), o.PathDistance, o.WorldZ, prediction,
                       o.EventObjectName.empty() ? "<none>" : o.EventObjectName,
                       o.EventObjectType.empty() ? "<none>" : o.EventObjectType, o.Reason);
}

/// Which of the next three boundaries the landing comes before.
int TryMapLandingPathDistanceToBucket(const AbstractCharacterPathKinematics& runner, const LevelBlockBehaviour* block,
                                      int progressBucket, int progressBucketCount, float landingDistance,
                                      Details& details) {
    // Filled completely before any comparison. One unknown boundary makes the answer
    // LandingUnknown, even if the landing would have come before a boundary already found.
    float distances[LookaheadBoundaries];
    for (int i = 0; i < LookaheadBoundaries; ++i) {
        if (!TryGetDistanceToBoundaryDelta(runner.WorldSpacePosition.z, block, progressBucket, progressBucketCount,
                                           i + 1, distances[i])) {
            details.Add("boundaryDistances=<unknown>");
            return Bucket(Landing::LandingUnknown);
        }
    }
    details.Add("nextBoundaryDistance={:.3f} secondBoundaryDistance={:.3f} thirdBoundaryDistance={:.3f}", distances[0],
                distances[1], distances[2]);
    // The first match wins, which relies on the distances growing with i. With distances 5, 10 and
    // 15, a landing at 5.0005 gives 1 thanks to the slack, one at 12 gives 3, and one at 16 falls
    // through to LandsLater.
    for (int i = 0; i < LookaheadBoundaries; ++i)
        if (landingDistance <= distances[i] + BoundarySlack) return i + 1;
    return Bucket(Landing::LandsLater);
}

// Returns true when the arc gives a definite ending, whether a landing or a failure to land. False
// means the caller has to decide what to do next, and bucket is then LandingUnknown.
bool TryGetDeterministicVerticalArcLandingBucket(AbstractCharacterPathKinematics& runner,
                                                 const LevelBlockBehaviour* block, int progressBucket,
                                                 int progressBucketCount, int& bucket, Details& details) {
    RunnerPathDeterministicVerticalArcOutcome outcome;
    const bool available = runner.TryGetRunnerPathDeterministicVerticalArcOutcome(block, outcome, details.Enabled());
    // Runs before the availability check, so a failed query is also recorded, with whatever the
    // outcome holds at that point.
    details.Add("arcOutcomeAvailable={} {}", Bool(available), details.Enabled() ? OutcomeText(outcome) : "");
    bucket = Bucket(Landing::LandingUnknown);
    if (!available) return false;
    switch (outcome.Kind) {
    case RunnerPathDeterministicVerticalArcOutcomeKind::ValidSupportLanding:
        // The mapping can still yield LandingUnknown if a boundary distance is missing. That
        // counts as an answer, so no other source is tried.
        bucket = TryMapLandingPathDistanceToBucket(runner, block, progressBucket, progressBucketCount,
                                                   outcome.PathDistance, details);
        return true;
    // These three endings share one bucket: the arc ends without a supported landing, and the
    // bucket does not keep the reason. Only the diagnostic text tells them apart.
    case RunnerPathDeterministicVerticalArcOutcomeKind::UnsafeContact:
    case RunnerPathDeterministicVerticalArcOutcomeKind::BouncyPadTrigger:
    case RunnerPathDeterministicVerticalArcOutcomeKind::BlockEndAirborne:
        bucket = Bucket(Landing::NoGroundInLookahead);
        return true;
    default: return false;
    }
}

// In deterministic mode the arc outcome replaces the jump distance entirely. Otherwise the landing
// distance is checked against a ground prediction at that spot before it is mapped to a bucket.
bool TryGetExactJumpLandingBucket(AbstractCharacterPathKinematics& runner, const LevelBlockBehaviour* block,
                                  int progressBucket, int progressBucketCount, int& bucket, Details& details) {
    if (runner.IsRunnerPathDeterministicKinematicsEnabled())
        return TryGetDeterministicVerticalArcLandingBucket(runner, block, progressBucket, progressBucketCount, bucket,
                                                           details);
    bucket = Bucket(Landing::LandingUnknown);
    const auto distance = runner.TryGetRunnerPathJumpLandingPathDistance();
    if (!distance) {
        details.Add("exactDistanceAvailable=False");
        return false;
    }
    // The prediction needs a world position as well as a distance, and the conversion must follow
    // the block's direction along z.
    const float landingZ = GetWorldZAtPathDistance(runner.WorldSpacePosition.z, *distance, block);
    details.Add("exactDistanceAvailable=True exactLandingDistance={:.3f} exactLandingWorldZ={:.3f}", *distance,
                landingZ);
    RunnerPathLandingPrediction prediction;
    // From here on the distance is known, so a missing prediction or missing ground returns true
    // with LandingUnknown. This stops ClassifyLandingBucket from going on to the sampled fallback.
    if (!runner.TryGetRunnerPathLandingPrediction(*distance, landingZ, prediction)) {
        details.Add("exactPredictionAvailable=False");
        return true;
    }
    if (details.Enabled()) details.Add("{}", PredictionText("exactPrediction", prediction));
    if (!prediction.HasGround) return true;
    // Checked before WillLand, because a hole settles the matter as NoGroundInLookahead whatever
    // WillLand says.
    if (prediction.GroundIsHole) return bucket = Bucket(Landing::NoGroundInLookahead), true;
    // Ground that the runner will not land on contradicts the exact distance, so the answer is
    // left to the sampled predictions.
    if (!prediction.WillLand) return false;
    bucket = TryMapLandingPathDistanceToBucket(runner, block, progressBucket, progressBucketCount, *distance, details);
    return true;
}

// Asks at the start of each of the next three buckets whether the runner will have landed, and
// takes the first yes. Once it is found, later boundaries are not queried, so a missing third
// boundary matters only if the first two gave no landing.
bool TryGetPredictedLandingBucket(AbstractCharacterPathKinematics& runner, const LevelBlockBehaviour* block,
                                  int progressBucket, int progressBucketCount, int& bucket, Details& details) {
    bool anyGround = false;
    for (int i = 1; i <= LookaheadBoundaries; ++i) {
        float boundaryZ = 0;
        if (!RunnerPathProgressBucket::TryGetBucketStartWorldZ(block, progressBucket + i, progressBucketCount,
                                                               boundaryZ)) {
            details.Add("fallbackBoundary{}=<missingBoundary>", i);
            return false;
        }
        // Absolute, so it works for blocks that run towards smaller z as well as larger.
        const float distance = std::abs(boundaryZ - runner.WorldSpacePosition.z);
        RunnerPathLandingPrediction prediction;
        if (!runner.TryGetRunnerPathLandingPrediction(distance, boundaryZ, prediction)) {
            details.Add("fallbackBoundary{}=<predictionUnavailable distance={:.3f} worldZ={:.3f}>", i, distance,
                        boundaryZ);
            return false;
        }
        if (details.Enabled())
            details.Add("fallbackBoundary{}=(distance={:.3f} worldZ={:.3f} {})", i, distance, boundaryZ,
                        PredictionText("prediction", prediction));
        anyGround = anyGround || prediction.HasGround;
        if (prediction.WillLand) return bucket = i, true;
    }
    // No landing within the three samples. Ground seen at even one of them means LandsLater; none
    // at all means NoGroundInLookahead.
    bucket = Bucket(anyGround ? Landing::LandsLater : Landing::NoGroundInLookahead);
    return true;
}

} // namespace

// Inside this method Bucket and Details name the result's fields and hide the helper function and
// class of the same names above.
std::string LandingBucketClassification::FormatDiagnostics() const {
    std::string text = fmt::format("landingSource={} classifiedLanding={}", Source, FormatLanding(Bucket));
    if (!Details.empty()) text += " " + Details;
    return text;
}

bool IsStrictGrounded(const AbstractCharacterPathKinematics* runner) {
    return runner && runner->IsOnGround && !runner->AnimateJump;
}

// Deterministic mode demands real contact through IsOnGround; otherwise being near the ground is
// enough. In both modes a running jump animation rules grounding out, so a runner that has just
// taken off is not classed as grounded.
bool IsGrounded(const AbstractCharacterPathKinematics* runner) {
    if (!runner) return false;
    if (runner->IsRunnerPathDeterministicKinematicsEnabled()) return IsStrictGrounded(runner);
    return runner->IsNearGround && !runner->AnimateJump;
}

// Does not test for grounding itself, so callers check IsGrounded first. A null runner gives
// GroundedTrueContact.
int GetGroundedVerticalBucket(const AbstractCharacterPathKinematics* runner) {
    const bool promoted =
        runner && runner->IsRunnerPathDeterministicKinematicsEnabled() &&
        runner->GetRunnerPathGroundContactKind() == RunnerPathGroundContactKind::PromotedStableSupport;
    return promoted ? GroundedPromotedStableSupport : GroundedTrueContact;
}

bool IsBoostedJump(const AbstractCharacterPathKinematics* runner) {
    return runner && runner->RunnerPathActiveJumpRegime() == RunnerPathJumpRegime::Boosted;
}

// Any regime other than Boosted is filed under NormalJump.
int GetJumpVerticalBucket(const AbstractCharacterPathKinematics* runner, RunnerPathVerticalMotionPhase phase,
                          RunnerPathJumpArcAgeBucket age) {
    const auto regime =
        IsBoostedJump(runner) ? RunnerPathVerticalRegime::BoostedJump : RunnerPathVerticalRegime::NormalJump;
    return GetVerticalBucket(regime, phase, age);
}

int GetFreeFallVerticalBucket(RunnerPathVerticalMotionPhase phase) {
    return GetVerticalBucket(RunnerPathVerticalRegime::FreeFall, phase, RunnerPathJumpArcAgeBucket::None);
}

// Expects 25 consecutive codes from bucketStart, five ages for each of five phases. With
// bucketStart 10, code 17 has offset 7, giving phase 7 / 5 + 1 = 2 and age 7 % 5 + 1 = 3. Outside
// the range it returns false and leaves the outputs untouched.
bool TryDecodeJumpVerticalBucket(int verticalBucket, int bucketStart, RunnerPathVerticalRegime decodedRegime,
                                 RunnerPathVerticalRegime& regime, RunnerPathVerticalMotionPhase& phase,
                                 RunnerPathJumpArcAgeBucket& age) {
    const int offset = verticalBucket - bucketStart;
    if (offset < 0 || offset >= 25) return false;
    regime = decodedRegime;
    phase = static_cast<RunnerPathVerticalMotionPhase>(offset / 5 + 1);
    age = static_cast<RunnerPathJumpArcAgeBucket>(offset % 5 + 1);
    return true;
}

// Enum values 1 to 5 map to indices 0 to 4, the reverse of TryGetJumpMotionPhase. Any other value
// sets the index to -1 and returns false, so the index must not be used for lookup without
// checking the result.
bool TryGetJumpMotionPhaseIndex(RunnerPathVerticalMotionPhase phase, int& phaseIndex) {
    const int value = static_cast<int>(phase);
    phaseIndex = value >= 1 && value <= 5 ? value - 1 : -1;
    return phaseIndex >= 0;
}

bool TryGetJumpMotionPhase(int phaseIndex, RunnerPathVerticalMotionPhase& phase) {
    const bool valid = phaseIndex >= 0 && phaseIndex <= 4;
    phase = valid ? static_cast<RunnerPathVerticalMotionPhase>(phaseIndex + 1) : RunnerPathVerticalMotionPhase::None;
    return valid;
}

bool TryGetJumpArcAgeIndex(RunnerPathJumpArcAgeBucket age, int& ageIndex) {
    const int value = static_cast<int>(age);
    ageIndex = value >= 1 && value <= 5 ? value - 1 : -1;
    return ageIndex >= 0;
}

// Converts a plain index; the overload below works out the age from a runner's launch.
bool TryGetJumpArcAgeBucket(int ageIndex, RunnerPathJumpArcAgeBucket& age) {
    const bool valid = ageIndex >= 0 && ageIndex <= 4;
    age = valid ? static_cast<RunnerPathJumpArcAgeBucket>(ageIndex + 1) : RunnerPathJumpArcAgeBucket::None;
    return valid;
}

// Measures how many progress buckets lie between the launch and the present one. It works only in
// deterministic mode, so outside it a jumping runner has no age.
bool TryGetJumpArcAgeBucket(const AbstractCharacterPathKinematics* runner, const LevelBlockBehaviour* block,
                            int progressBucket, int progressBucketCount, RunnerPathJumpArcAgeBucket& age) {
    age = RunnerPathJumpArcAgeBucket::None;
    if (!runner || !runner->IsRunnerPathDeterministicKinematicsEnabled()) return false;
    const auto launchZ = runner->TryGetRunnerPathDeterministicJumpArcLaunchZ();
    float start = 0, end = 0;
    // The launch position is required even when a launch bucket was recorded, and the range is
    // fetched only to confirm that the block has one.
    if (!launchZ || !RunnerPathProgressBucket::TryGetRange(block, start, end)) return false;
    int launchBucket = -1;
    // The recorded launch bucket takes priority; deriving it from the launch position is the
    // fallback.
    if (const auto recorded = runner->TryGetRunnerPathDeterministicJumpArcLaunchProgressBucket())
        launchBucket = *recorded;
    else if (!RunnerPathProgressBucket::TryGetStable(block, *launchZ, progressBucketCount, launchBucket, BoundarySlack))
        return false;
    // Launch bucket 6 and current bucket 8 give 2, stored as enum value 3. Eight buckets of travel
    // are capped at 4, value 5, and a current bucket behind the launch counts as 0, value 1.
    const int buckets = std::clamp(progressBucket - launchBucket, 0, MaxArcAge);
    age = static_cast<RunnerPathJumpArcAgeBucket>(buckets + 1);
    return true;
}

// The order of tests matters: grounding first, then jumping, and free fall is what remains.
// Unsupported covers a null runner and air states that have no code.
int GetVerticalBucket(AbstractCharacterPathKinematics* runner, const LevelBlockBehaviour* block, int progressBucket,
                      int progressBucketCount) {
    if (!runner) return Unsupported;
    if (IsGrounded(runner)) return GetGroundedVerticalBucket(runner);
    if (runner->AnimateJump) {
        RunnerPathJumpArcAgeBucket age;
        // Without an age there is no jump code, so every jump outside deterministic mode ends here
        // as Unsupported.
        if (!TryGetJumpArcAgeBucket(runner, block, progressBucket, progressBucketCount, age)) return Unsupported;
        // Height is consulted only when the jump is no longer rising; the falling phases are told
        // apart by y.
        const auto phase = runner->JumpSpeed > RisingSpeed ? RunnerPathVerticalMotionPhase::Rising
                                                           : GetFallingMotionPhase(runner->WorldSpacePosition.y);
        return GetJumpVerticalBucket(runner, phase, age);
    }
    if (runner->GravityAcceleration > RisingSpeed) return Unsupported;
    return GetFreeFallVerticalBucket(GetFallingMotionPhase(runner->WorldSpacePosition.y));
}

int GetAirSwipeBucket(const AbstractCharacterPathKinematics* runner) {
    return runner ? static_cast<int>(runner->GetRunnerPathAirSwipeBucket()) : 0;
}

// Sources are tried in a fixed order and the first that answers is named in Source. Callers that
// need only the bucket pass false for includeDiagnostics; the decision is the same either way.
LandingBucketClassification ClassifyLandingBucket(AbstractCharacterPathKinematics* runner,
                                                  const LevelBlockBehaviour* block, int progressBucket,
                                                  int progressBucketCount, bool includeDiagnostics) {
    LandingBucketClassification result;
    Details details(includeDiagnostics);
    // Every exit goes through here after its last Add, since this takes the text out of details.
    const auto decide = [&](int bucket, std::string source) {
        result.Bucket = bucket;
        result.Source = std::move(source);
        result.Details = details.Take();
        return result;
    };
    if (!runner) return decide(Bucket(Landing::LandingUnknown), "unknown(noCharacter)");

    float start = 0, end = 0;
    const bool hasRange = RunnerPathProgressBucket::TryGetRange(block, start, end);
    const bool deterministic = runner->IsRunnerPathDeterministicKinematicsEnabled();
    const bool canUseExact = runner->CanUseExactRunnerPathLandingBucket();
    // A deterministic jump with an exact answer available may not fall back to sampled
    // predictions, so a failure there stays visible as unknown.
    const bool mustUseExact = deterministic && runner->AnimateJump && canUseExact;
    details.Add("landingMode deterministic={} animateJump={} canUseExact={} mustUseExact={} currentSpeed={:.6f} "
                "hasBlockRange={}",
                Bool(deterministic), Bool(runner->AnimateJump), Bool(canUseExact), Bool(mustUseExact),
                runner->CurrentSpeed, Bool(hasRange));
    // Comes before the speed and range test, so a runner standing still on the ground is Grounded
    // rather than LandingUnknown.
    if (IsGrounded(runner)) return decide(Bucket(Landing::Grounded), "grounded");
    // Without forward movement, or without a range to measure boundaries in, a landing distance
    // cannot be placed in a bucket.
    if (!hasRange || runner->CurrentSpeed <= DistanceEpsilon)
        return decide(Bucket(Landing::LandingUnknown), "unknown(noSpeedOrRange)");

    int bucket = Bucket(Landing::LandingUnknown);
    if (mustUseExact) {
        const bool found =
            TryGetExactJumpLandingBucket(*runner, block, progressBucket, progressBucketCount, bucket, details);
        return found ? decide(bucket, "deterministicExact")
                     : decide(Bucket(Landing::LandingUnknown), "deterministicExactUnavailable");
    }
    // Covers airborne runners that are not jumping. Unlike the jump case above, an arc without an
    // answer lets the later sources try.
    if (deterministic && !runner->AnimateJump && canUseExact &&
        TryGetDeterministicVerticalArcLandingBucket(*runner, block, progressBucket, progressBucketCount, bucket,
                                                    details))
        return decide(bucket, "deterministicArc");
    if (canUseExact &&
        TryGetExactJumpLandingBucket(*runner, block, progressBucket, progressBucketCount, bucket, details))
        return decide(bucket, "exact");
    if (TryGetPredictedLandingBucket(*runner, block, progressBucket, progressBucketCount, bucket, details))
        return decide(bucket, "predictedFallback");
    return decide(Bucket(Landing::LandingUnknown), "unknown(noPrediction)");
}

// A null runner is accepted: it gives air swipe 0, LandingUnknown and Unsupported.
RunnerPathKinematicBucketSet Get(AbstractCharacterPathKinematics* runner, const LevelBlockBehaviour* block,
                                 int progressBucket, int progressBucketCount) {
    // A grounded runner needs no prediction at all, and its air swipe is reported as 0 without
    // asking the runner. The values are positional, so they depend on the member order of
    // RunnerPathKinematicBucketSet.
    if (IsGrounded(runner)) return {Bucket(Landing::Grounded), GetGroundedVerticalBucket(runner), 0};
    RunnerPathKinematicBucketSet set;
    set.AirSwipeBucket = GetAirSwipeBucket(runner);
    set.LandingBucket = ClassifyLandingBucket(runner, block, progressBucket, progressBucketCount, false).Bucket;
    set.VerticalBucket = GetVerticalBucket(runner, block, progressBucket, progressBucketCount);
    return set;
}

// Length of one bucket: a block from 0 to 120 with 12 buckets gives 10. A count below 1 is treated
// as 1, which also avoids dividing by zero. A length too close to zero returns false although
// pathDistance has been set.
bool TryGetProgressBucketPathDistance(const LevelBlockBehaviour* block, int progressBucketCount, float& pathDistance) {
    pathDistance = 0;
    float start = 0, end = 0;
    if (!RunnerPathProgressBucket::TryGetRange(block, start, end)) return false;
    pathDistance = std::abs(end - start) / std::max(progressBucketCount, 1);
    return pathDistance > DistanceEpsilon;
}

bool TryGetDistanceToBoundaryDelta(float worldZ, const LevelBlockBehaviour* block, int progressBucket,
                                   int progressBucketCount, int boundaryDelta, float& distance) {
    distance = 0;
    const int n = std::max(progressBucketCount, 1);
    // The current bucket is clamped before the delta is added, and a delta below 1 counts as 1.
    // With 10 buckets, bucket -1 and delta 0 give boundary 0 + 1 = 1. The sum is not clamped, so
    // near the block's end it can pass the last bucket and the lookup decides whether such a
    // boundary exists.
    const int boundary = std::clamp(progressBucket, 0, n - 1) + std::max(boundaryDelta, 1);
    float boundaryZ = 0;
    if (!RunnerPathProgressBucket::TryGetBucketStartWorldZ(block, boundary, n, boundaryZ)) return false;
    distance = std::abs(boundaryZ - worldZ);
    return true;
}

bool TryGetDistanceToNextProgressBoundary(float worldZ, const LevelBlockBehaviour* block, int progressBucket,
                                          int progressBucketCount, float& distance) {
    return TryGetDistanceToBoundaryDelta(worldZ, block, progressBucket, progressBucketCount, 1, distance);
}

// Moves in the block's direction: from z 50, a distance of 8 on a block running from 100 to 0
// gives 42. Negative distances count as 0, and without a range the direction is taken as positive.
float GetWorldZAtPathDistance(float currentWorldZ, float pathDistance, const LevelBlockBehaviour* block) {
    float start = 0, end = 0;
    const float sign = RunnerPathProgressBucket::TryGetRange(block, start, end) && end < start ? -1.0f : 1.0f;
    return currentWorldZ + std::max(pathDistance, 0.0f) * sign;
}

// Both outputs are zeroed first, so a grounded runner succeeds with 0 and 0. The block is measured
// before classification, so a block without a usable range fails even for a grounded runner.
bool TryGetLandingBucketDelta(AbstractCharacterPathKinematics* runner, const LevelBlockBehaviour* block,
                              int progressBucket, int progressBucketCount, int& landingDelta, float& landingDistance) {
    landingDelta = 0;
    landingDistance = 0;
    float next = 0, length = 0;
    if (!runner ||
        !TryGetDistanceToNextProgressBoundary(runner->WorldSpacePosition.z, block, progressBucket, progressBucketCount,
                                              next) ||
        !TryGetProgressBucketPathDistance(block, progressBucketCount, length))
        return false;
    const int bucket = ClassifyLandingBucket(runner, block, progressBucket, progressBucketCount, false).Bucket;
    if (bucket == Bucket(Landing::Grounded)) return true;
    // Depends on the numeric order of RunnerPathLandingBucket: anything numbered after LandsLater
    // has no delta to report.
    if (bucket > Bucket(Landing::LandsLater)) return false;
    landingDelta = bucket;
    const auto exact = runner->TryGetRunnerPathJumpLandingPathDistance();
    // The runner's own jump distance is preferred. Otherwise the distance to the boundary with
    // that number is used: with 3 left in this bucket, a length of 10 and bucket 3, it is 3 + 10 *
    // 2 = 23.
    landingDistance = exact ? *exact : next + length * std::max(bucket - 1, 0);
    return true;
}

// Runs a fresh classification with text collection on, which costs extra formatting, rather than
// reusing an earlier result.
std::string FormatLandingBucketDiagnostics(AbstractCharacterPathKinematics* runner, const LevelBlockBehaviour* block,
                                           int progressBucket, int progressBucketCount) {
    return ClassifyLandingBucket(runner, block, progressBucket, progressBucketCount, true).FormatDiagnostics();
}

int GetLandingBucketForDiagnostics(AbstractCharacterPathKinematics* runner, const LevelBlockBehaviour* block,
                                   int progressBucket, int progressBucketCount) {
    return ClassifyLandingBucket(runner, block, progressBucket, progressBucketCount, false).Bucket;
}

} // namespace Korvalen::Brisklane::RunnerPathKinematicBuckets
