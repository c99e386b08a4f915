#pragma once

#include "runner/kinematics/route/RunnerPathState.h"

namespace Korvalen::Brisklane {

class AbstractCharacterPathKinematics;
class LevelBlockBehaviour;

enum class RunnerPathVerticalRegime { Grounded, NormalJump, BoostedJump, FreeFall, Unsupported };
enum class RunnerPathVerticalMotionPhase { None, Rising, FallingNearGround, FallingLow, FallingMid, FallingHigh };
enum class RunnerPathJumpArcAgeBucket { None, Age0, Age1, Age2, Age3, Age4Plus };

/// The vertical components of a policy state: how a runner's jump or fall is told apart, encoded in one of 57 values,
/// and the tests that the policy's rules make on a state. Pure functions.
namespace RunnerPathKinematicBuckets {

constexpr int GroundedTrueContact = 0;
constexpr int GroundedPromotedStableSupport = 1;
constexpr int NormalJumpBase = 2;
constexpr int BoostedJumpBase = 27;
constexpr int FreeFallBase = 50;
constexpr int Unsupported = 56;
constexpr int VerticalBucketCount = 57;
constexpr int LandingBucketCount = 7;
constexpr int AirSwipeBucketCount = 3;

/// Throws for a regime outside the enumeration; 56 for any combination that has no bucket.
int GetVerticalBucket(RunnerPathVerticalRegime regime, RunnerPathVerticalMotionPhase phase,
                      RunnerPathJumpArcAgeBucket age);
bool TryGetVerticalBucketComponents(int verticalBucket, RunnerPathVerticalRegime& regime,
                                    RunnerPathVerticalMotionPhase& phase, RunnerPathJumpArcAgeBucket& age);
/// By height: near the ground, low, middle or high.
RunnerPathVerticalMotionPhase GetFallingMotionPhase(float worldY);

inline bool IsGrounded(int landingBucket) {
    return landingBucket == 0;
}
inline bool IsGroundedVerticalBucket(int verticalBucket) {
    return verticalBucket < 2;
}
inline bool CanLearnFromLandingBucket(int landingBucket) {
    return landingBucket < 6;
}
inline bool IsFreeFallVerticalBucket(int verticalBucket) {
    return verticalBucket >= 52 && verticalBucket <= 55;
}
inline bool CanLearnFromVerticalBucket(int verticalBucket) {
    return verticalBucket >= 0 && verticalBucket <= 51;
}
inline bool HasAcceptedAirSwipe(int airSwipeBucket) {
    return airSwipeBucket == 1 || airSwipeBucket == 2;
}
/// After any air swipe neither side may be swiped again in the air.
inline bool BlocksLeftAirSwipe(int airSwipeBucket) {
    return HasAcceptedAirSwipe(airSwipeBucket);
}
inline bool BlocksRightAirSwipe(int airSwipeBucket) {
    return HasAcceptedAirSwipe(airSwipeBucket);
}

/// A state in free fall, unsupported or with an unknown landing is never evaluated.
inline bool CanEvaluatePolicyState(const RunnerPathState& state) {
    return state.LandingBucket <= 5 && CanLearnFromVerticalBucket(state.VerticalBucket);
}
inline bool IsGroundedPolicyState(const RunnerPathState& state) {
    return state.LandingBucket == 0 && state.VerticalBucket < 2;
}
inline bool IsAirbornePolicyState(const RunnerPathState& state) {
    return CanEvaluatePolicyState(state) && !IsGroundedPolicyState(state);
}

/// The three kinematic components of a runner's state at a boundary.
struct RunnerPathKinematicBucketSet {
    int LandingBucket = 0;
    int VerticalBucket = 0;
    int AirSwipeBucket = 0;
};

/// A landing bucket, and which rule decided it.
struct LandingBucketClassification {
    int Bucket = static_cast<int>(RunnerPathLandingBucket::LandingUnknown);
    std::string Source;
    /// Only when asked for.
    std::string Details;

    std::string FormatDiagnostics() const;
};

// What a runner's movement makes of his state. A missing runner, block or prediction gives the fallback value.
RunnerPathKinematicBucketSet Get(AbstractCharacterPathKinematics* runner, const LevelBlockBehaviour* block,
                                 int progressBucket, int progressBucketCount);
LandingBucketClassification ClassifyLandingBucket(AbstractCharacterPathKinematics* runner,
                                                  const LevelBlockBehaviour* block, int progressBucket,
                                                  int progressBucketCount, bool includeDiagnostics);
int GetVerticalBucket(AbstractCharacterPathKinematics* runner, const LevelBlockBehaviour* block, int progressBucket,
                      int progressBucketCount);
int GetAirSwipeBucket(const AbstractCharacterPathKinematics* runner);
/// On the ground and not jumping: strictly on it in deterministic mode, near it otherwise.
bool IsGrounded(const AbstractCharacterPathKinematics* runner);
bool IsStrictGrounded(const AbstractCharacterPathKinematics* runner);
int GetGroundedVerticalBucket(const AbstractCharacterPathKinematics* runner);
int GetJumpVerticalBucket(const AbstractCharacterPathKinematics* runner, RunnerPathVerticalMotionPhase phase,
                          RunnerPathJumpArcAgeBucket age);
int GetFreeFallVerticalBucket(RunnerPathVerticalMotionPhase phase);
bool IsBoostedJump(const AbstractCharacterPathKinematics* runner);
bool TryDecodeJumpVerticalBucket(int verticalBucket, int bucketStart, RunnerPathVerticalRegime decodedRegime,
                                 RunnerPathVerticalRegime& regime, RunnerPathVerticalMotionPhase& phase,
                                 RunnerPathJumpArcAgeBucket& age);
bool TryGetJumpMotionPhaseIndex(RunnerPathVerticalMotionPhase phase, int& phaseIndex);
bool TryGetJumpMotionPhase(int phaseIndex, RunnerPathVerticalMotionPhase& phase);
bool TryGetJumpArcAgeIndex(RunnerPathJumpArcAgeBucket age, int& ageIndex);
bool TryGetJumpArcAgeBucket(int ageIndex, RunnerPathJumpArcAgeBucket& age);
/// How many buckets the jump in progress has crossed since its launch.
bool TryGetJumpArcAgeBucket(const AbstractCharacterPathKinematics* runner, const LevelBlockBehaviour* block,
                            int progressBucket, int progressBucketCount, RunnerPathJumpArcAgeBucket& age);

bool TryGetProgressBucketPathDistance(const LevelBlockBehaviour* block, int progressBucketCount, float& pathDistance);
bool TryGetDistanceToNextProgressBoundary(float worldZ, const LevelBlockBehaviour* block, int progressBucket,
                                          int progressBucketCount, float& distance);
bool TryGetDistanceToBoundaryDelta(float worldZ, const LevelBlockBehaviour* block, int progressBucket,
                                   int progressBucketCount, int boundaryDelta, float& distance);
float GetWorldZAtPathDistance(float currentWorldZ, float pathDistance, const LevelBlockBehaviour* block);
/// For traces: how many boundaries ahead the landing is, and how far.
bool TryGetLandingBucketDelta(AbstractCharacterPathKinematics* runner, const LevelBlockBehaviour* block,
                              int progressBucket, int progressBucketCount, int& landingDelta, float& landingDistance);
std::string FormatLandingBucketDiagnostics(AbstractCharacterPathKinematics* runner, const LevelBlockBehaviour* block,
                                           int progressBucket, int progressBucketCount);
int GetLandingBucketForDiagnostics(AbstractCharacterPathKinematics* runner, const LevelBlockBehaviour* block,
                                   int progressBucket, int progressBucketCount);

std::string Format(const RunnerPathState& state);
std::string FormatLanding(int landingBucket);
std::string FormatVertical(int verticalBucket);
std::string FormatAirSwipe(int airSwipeBucket);

} // namespace RunnerPathKinematicBuckets

} // namespace Korvalen::Brisklane
