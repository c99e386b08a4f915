/*
 * Computes the runner's height in jumps and falls, and predicts where they end. In deterministic
 * mode an arc records its start, speeds and gravity once, and both the position updates and the
 * predictions evaluate that record by distance travelled, not by frame time. A landing prediction
 * probes the ground under the predicted point; the searches step ahead with it and then bisect to
 * find the first landing or contact. The last part compares that contact with bouncy pads and the
 * block's end to name the arc's outcome. Predictions can raise kinematic events, so they are not
 * free of side effects.
 */
#include "runner/kinematics/AbstractCharacterPathKinematics.h"
#include "bots/policy/RunnerPathBlockPolicy.h"
#include "engine/core/ClassName.h"
#include "runner/GameController.h"
#include "runner/kinematics/route/RunnerPathObstaclePose.h"
#include "runner/placeables/CollidableObject.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"

#include <cmath>
#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

constexpr float TimeTolerance = AbstractCharacterPathKinematics::DeterministicKinematicEventTimeTolerance;
constexpr float DistanceTolerance = AbstractCharacterPathKinematics::DeterministicPathDistanceTolerance;
constexpr float LaunchBucketTolerance = 0.001f;

} // namespace

// The jump regime and the launch bucket

RunnerPathJumpRegime AbstractCharacterPathKinematics::GetRunnerPathJumpRegime(float launchJumpSpeed) const {
    // The floor keeps the threshold from resting on a zero or negative `InitialJumpSpeed`. A speed
    // equal to the threshold is still normal: with an initial speed of 20 and a multiplier of 1.5,
    // 30 is normal and 31 boosted.
    const float boostedAbove = std::max(InitialJumpSpeed, TimeTolerance) * RunnerPathBoostedJumpSpeedMultiplier;
    return launchJumpSpeed > boostedAbove ? RunnerPathJumpRegime::Boosted : RunnerPathJumpRegime::Normal;
}

// Passing no speed sets the regime to `None`, which the arc type check further down refuses for a
// jump.
void AbstractCharacterPathKinematics::SetRunnerPathJumpRegime(std::optional<float> launchJumpSpeed) {
    _runnerPathJumpRegime = launchJumpSpeed ? GetRunnerPathJumpRegime(*launchJumpSpeed) : RunnerPathJumpRegime::None;
}

// In these modes no jump arc is started or followed; a launch attempted in one of them clears the
// running arc instead.
bool AbstractCharacterPathKinematics::IsInRunnerPathUnsupportedVerticalMode() const {
    return IsInJetPack() || AnimateFlyUp || IsInSubway() || IsInWaterStream;
}

void AbstractCharacterPathKinematics::SetRunnerPathPendingDeterministicJumpArcLaunchProgressBucket(int progressBucket) {
    // Clamped to 0 because a negative bucket means that none is pending. The value serves the next
    // launch only.
    if (_isDeterministic) _pendingJumpArcLaunchProgressBucket = std::max(0, progressBucket);
}

std::optional<float> AbstractCharacterPathKinematics::TryGetRunnerPathDeterministicJumpArcLaunchZ() const {
    if (!_isDeterministic || !_jumpArc.Active) return std::nullopt;
    return _jumpArc.LaunchZ;
}

std::optional<int> AbstractCharacterPathKinematics::TryGetRunnerPathDeterministicJumpArcLaunchProgressBucket() const {
    if (!_isDeterministic || !_jumpArc.Active || _jumpArc.LaunchProgressBucket < 0) return std::nullopt;
    return _jumpArc.LaunchProgressBucket;
}

int AbstractCharacterPathKinematics::GetRunnerPathDeterministicJumpArcLaunchProgressBucket(
    float launchZ, int pendingLaunchProgressBucket) const {
    // A bucket handed in beforehand wins over one worked out from the launch position. Without a
    // block, a policy or a stable bucket at `launchZ` the result is -1, which the reader above
    // turns into an empty optional.
    if (pendingLaunchProgressBucket >= 0) return pendingLaunchProgressBucket;
    const LevelBlockBehaviour* block = RunnerPathCurrentLevelBlockBehaviour();
    const RunnerPathBlockPolicy* policy = block && block->LevelBlock ? block->LevelBlock->GetPathPolicy() : nullptr;
    int bucket = -1;
    if (!policy || !RunnerPathProgressBucket::TryGetStable(block, launchZ, policy->ProgressBucketCount(), bucket,
                                                           LaunchBucketTolerance))
        return -1;
    return bucket;
}

LevelBlockBehaviour* AbstractCharacterPathKinematics::RunnerPathCurrentLevelBlockBehaviour() const {
    return GameController ? GameController->ActiveLevelBlockBehaviour.Get() : nullptr;
}

// Arc readings

float AbstractCharacterPathKinematics::ArcPathDistance(bool active, float startZ, float forwardSign) const {
    // The sign makes progress positive in either direction: from 100 with sign -1, being at 94
    // gives 6. A position behind the start counts as 0, so the arc is not evaluated before its
    // launch.
    return active ? std::max(0.0f, (CurrentLanePosition.z - startZ) * forwardSign) : 0;
}

float AbstractCharacterPathKinematics::ArcElapsed(bool active, float startZ, float forwardSign,
                                                  float horizontalSpeed) const {
    // Time comes from distance, not from a clock: 6 units at a speed of 12 are 0.5 seconds,
    // however the frames were divided. The speed is the one recorded at the start, so a later
    // change of `CurrentSpeed` does not bend a running arc.
    if (!active || horizontalSpeed <= DistanceTolerance) return 0;
    return ArcPathDistance(active, startZ, forwardSign) / horizontalSpeed;
}

float AbstractCharacterPathKinematics::GetRunnerPathDeterministicJumpArcPathDistance() const {
    return ArcPathDistance(_jumpArc.Active, _jumpArc.LaunchZ, _jumpArc.ForwardSign);
}

float AbstractCharacterPathKinematics::GetRunnerPathDeterministicJumpArcElapsed() const {
    return ArcElapsed(_jumpArc.Active, _jumpArc.LaunchZ, _jumpArc.ForwardSign, _jumpArc.HorizontalSpeed);
}

float AbstractCharacterPathKinematics::GetRunnerPathDeterministicFallArcPathDistance() const {
    return ArcPathDistance(_fallArc.Active, _fallArc.StartZ, _fallArc.ForwardSign);
}

float AbstractCharacterPathKinematics::GetRunnerPathDeterministicFallArcElapsed() const {
    return ArcElapsed(_fallArc.Active, _fallArc.StartZ, _fallArc.ForwardSign, _fallArc.HorizontalSpeed);
}

float AbstractCharacterPathKinematics::GetRunnerPathDeterministicForwardSign() const {
    // The block movement state, when valid, decides the direction; the sign of `CurrentSpeed` is
    // the fallback, with 0 counting as forward.
    if (_deterministicBlockZMovementState.IsValid()) return _deterministicBlockZMovementState.ForwardSign();
    return CurrentSpeed < 0 ? -1.0f : 1.0f;
}

float AbstractCharacterPathKinematics::GetRunnerPathDeterministicHorizontalSpeed() const {
    // At a standstill this yields exactly the tolerance, which the arc readings and predictions
    // treat as no speed, so they don't divide by a vanishing number.
    return std::max(std::abs(CurrentSpeed), DistanceTolerance);
}

float AbstractCharacterPathKinematics::GetRunnerPathJumpBaseWorldY() const {
    // A running arc keeps the base it was launched from, so ground passing below does not shift
    // the jump's height.
    return _isDeterministic && _jumpArc.Active ? _jumpArc.BaseWorldY : GetRunnerPathCurrentJumpBaseWorldY();
}

std::optional<float> AbstractCharacterPathKinematics::TryGetRunnerPathDeterministicJumpWorldY() const {
    if (!_isDeterministic || !_jumpArc.Active || !AnimateJump) return std::nullopt;
    return _jumpArc.BaseWorldY + JumpVector.y;
}

// The jump arc

void AbstractCharacterPathKinematics::StartDeterministicJumpArc(std::string_view reason) {
    // The canonical pose and the pending bucket are taken and reset before the early return, so a
    // launch that is refused can't leave them behind for the next jump.
    const bool hasCanonicalPose = std::exchange(_hasRunnerPathCanonicalBouncyPadLaunchPose, false);
    const float canonicalBaseWorldY = std::exchange(_runnerPathCanonicalBouncyPadLaunchBaseWorldY, 0.0f);
    const float canonicalLaunchZ = std::exchange(_runnerPathCanonicalBouncyPadLaunchZ, 0.0f);
    const int pendingBucket = std::exchange(_pendingJumpArcLaunchProgressBucket, -1);
    if (!_isDeterministic || IsInRunnerPathUnsupportedVerticalMode()) return ClearDeterministicJumpArc(reason);

    // Must be read before `Active` is set below; it tells a launch out of a running arc from a
    // fresh one.
    const bool relaunch = _jumpArc.Active;
    const float launchZ = hasCanonicalPose ? canonicalLaunchZ : CurrentLanePosition.z;
    // Without a canonical pose, the base is the current height less the jump's own offset, which
    // gives the level the jump rises from.
    const float baseWorldY = hasCanonicalPose ? canonicalBaseWorldY : WorldSpacePosition.y - JumpVector.y;
    _jumpArc.LaunchZ = launchZ;
    _jumpArc.BaseWorldY = baseWorldY;
    _jumpArc.LaunchProgressBucket = GetRunnerPathDeterministicJumpArcLaunchProgressBucket(launchZ, pendingBucket);
    _jumpArc.ForwardSign = GetRunnerPathDeterministicForwardSign();
    _jumpArc.HorizontalSpeed = GetRunnerPathDeterministicHorizontalSpeed();
    // The launch position is a height above the base. During an arc `JumpPosition` is already
    // relative, so a relaunch keeps it; a fresh launch takes the base off, so that 5.2 over a base
    // of 4 becomes 1.2. A canonical pose starts on its base, at 0. Negative heights are raised to
    // 0.
    _jumpArc.LaunchPosition = hasCanonicalPose ? 0
                              : relaunch       ? std::max(0.0f, JumpPosition)
                                               : std::max(0.0f, JumpPosition - baseWorldY);
    _jumpArc.Regime = _runnerPathJumpRegime;
    _jumpArc.LaunchSpeed = JumpSpeed;
    _jumpArc.Gravity = Gravity;
    // Set before the event is raised, so that whoever reads the arc in response finds it running.
    _jumpArc.Active = true;
    OnDeterministicKinematicEvent(
        ShouldLogRunnerPathBouncyPadDiagnostics()
            ? fmt::format("jumpArcStart reason='{}' {}", reason, FormatRunnerPathDeterministicJumpArcDiagnostics())
            : std::string("jumpArcStart"));
}

void AbstractCharacterPathKinematics::ClearDeterministicJumpArc(std::string_view reason) {
    if (!_jumpArc.Active) return;
    // The text is built before the arc is wiped, because it describes the arc that is ending.
    const std::string text =
        _isDeterministic && ShouldLogRunnerPathBouncyPadDiagnostics()
            ? fmt::format("jumpArcClear reason='{}' {}", reason, FormatRunnerPathDeterministicJumpArcDiagnostics())
            : std::string("jumpArcClear");
    _jumpArc = {};
    if (_isDeterministic) OnDeterministicKinematicEvent(text);
}

bool AbstractCharacterPathKinematics::TryUpdateDeterministicJumpArcPosition() {
    // False means that nothing was changed and the jump still has to be advanced in another way.
    if (!_isDeterministic || !_jumpArc.Active || IsInRunnerPathUnsupportedVerticalMode()) return false;
    const float t = GetRunnerPathDeterministicJumpArcElapsed();
    _runnerPathJumpRegime = _jumpArc.Regime;
    JumpSpeed = _jumpArc.LaunchSpeed + _jumpArc.Gravity * t;
    // Speed and height are computed afresh from the launch values, so rounding does not build up
    // over frames. With launch speed 20, gravity -40 and position 0, t = 0.25 gives speed 10 and
    // height 0.25 * (20 - 5) = 3.75.
    JumpPosition = _jumpArc.LaunchPosition + t * (_jumpArc.LaunchSpeed + _jumpArc.Gravity * t / 2);
    return true;
}

// The fall arc

bool AbstractCharacterPathKinematics::CanUseDeterministicFallArc() const {
    // A fall arc also gives way to a running jump and to an air drop, so a jump and a fall don't
    // both steer the height.
    return _isDeterministic && !IsInJetPack() && !AnimateJump && !AnimateFlyUp && !IsInSubway() && !IsInWaterStream &&
           !IsAirDropActive;
}

void AbstractCharacterPathKinematics::ApplyRunnerPathFreeFallGravity(float deltaTime) {
    if (CanUseDeterministicFallArc()) {
        // The first falling step starts the arc and evaluates it at distance 0, so the height does
        // not jump; later steps follow the same record.
        if (!_fallArc.Active) StartDeterministicFallArc("freeFall");
        return UpdateDeterministicFallArcPosition();
    }
    // The arc is dropped before the regular fall takes over. Left active, it would pull the runner
    // back onto a curve from an outdated start once the arc could be used again.
    ClearRunnerPathDeterministicFallArc("regularFreeFall");
    ApplyRegularFreeFallGravity(deltaTime);
}

void AbstractCharacterPathKinematics::StartDeterministicFallArc(std::string_view reason) {
    _fallArc.StartZ = CurrentLanePosition.z;
    _fallArc.ForwardSign = GetRunnerPathDeterministicForwardSign();
    _fallArc.StartWorldY = WorldSpacePosition.y;
    // `GravityAcceleration` serves as the vertical speed here, positive upwards; the constant
    // gravity is stored separately beside it.
    _fallArc.StartGravityAcceleration = GravityAcceleration;
    _fallArc.Gravity = GravityConstant;
    _fallArc.HorizontalSpeed = GetRunnerPathDeterministicHorizontalSpeed();
    _fallArc.Active = true;
    OnDeterministicKinematicEvent(
        ShouldLogRunnerPathBouncyPadDiagnostics()
            ? fmt::format("fallArcStart reason='{}' {}", reason, FormatRunnerPathDeterministicFallArcDiagnostics())
            : std::string("fallArcStart"));
}

void AbstractCharacterPathKinematics::UpdateDeterministicFallArcPosition() {
    const float t = GetRunnerPathDeterministicFallArcElapsed();
    GravityAcceleration = _fallArc.StartGravityAcceleration + _fallArc.Gravity * t;
    // Starting at height 10 with speed 0 and gravity -20, t = 0.5 gives speed -10 and height 10 +
    // 0.5 * (0 - 5) = 7.5.
    WorldSpacePosition.y = _fallArc.StartWorldY + t * (_fallArc.StartGravityAcceleration + _fallArc.Gravity * t / 2);
}

void AbstractCharacterPathKinematics::ClearRunnerPathDeterministicFallArc(std::string_view reason) {
    if (!_fallArc.Active) return;
    const std::string text =
        _isDeterministic && ShouldLogRunnerPathBouncyPadDiagnostics()
            ? fmt::format("fallArcClear reason='{}' {}", reason, FormatRunnerPathDeterministicFallArcDiagnostics())
            : std::string("fallArcClear");
    _fallArc = {};
    if (_isDeterministic) OnDeterministicKinematicEvent(text);
}

// Predictions

float AbstractCharacterPathKinematics::GetRunnerPathPredictionWorldZ(float pathDistance) const {
    const float distance = std::max(0.0f, pathDistance);
    // Deterministic predictions measure from the lane position, as the arcs do, so that predicted
    // place and predicted height belong to the same distance. Otherwise the world position is
    // used.
    if (_isDeterministic) return CurrentLanePosition.z + GetRunnerPathDeterministicForwardSign() * distance;
    return WorldSpacePosition.z + distance * (CurrentSpeed < 0 ? -1.0f : 1.0f);
}

bool AbstractCharacterPathKinematics::TryGetRunnerPathDeterministicJumpPrediction(float pathDistance,
                                                                                  float& predictedWorldY,
                                                                                  float& predictedVerticalSpeed) const {
    // The outputs hold the current height and speed even on failure, so a caller must check the
    // result before taking them for a prediction.
    predictedWorldY = WorldSpacePosition.y;
    predictedVerticalSpeed = JumpSpeed;
    if (!_isDeterministic || !_jumpArc.Active || _jumpArc.HorizontalSpeed <= DistanceTolerance) return false;
    // The distance ahead is added to what the arc has already covered, since time counts from the
    // launch: 3 units behind and 6 ahead at a speed of 12 give 0.75 seconds.
    const float t =
        (GetRunnerPathDeterministicJumpArcPathDistance() + std::max(0.0f, pathDistance)) / _jumpArc.HorizontalSpeed;
    predictedWorldY =
        _jumpArc.BaseWorldY + _jumpArc.LaunchPosition + t * (_jumpArc.LaunchSpeed + _jumpArc.Gravity * t / 2);
    predictedVerticalSpeed = _jumpArc.LaunchSpeed + _jumpArc.Gravity * t;
    return true;
}

bool AbstractCharacterPathKinematics::TryGetRunnerPathDeterministicFallPrediction(float pathDistance,
                                                                                  float& predictedWorldY,
                                                                                  float& predictedVerticalSpeed) const {
    predictedWorldY = WorldSpacePosition.y;
    predictedVerticalSpeed = GravityAcceleration;
    if (!_fallArc.Active || _fallArc.HorizontalSpeed <= DistanceTolerance) return false;
    const float t =
        (GetRunnerPathDeterministicFallArcPathDistance() + std::max(0.0f, pathDistance)) / _fallArc.HorizontalSpeed;
    predictedWorldY = _fallArc.StartWorldY + t * (_fallArc.StartGravityAcceleration + _fallArc.Gravity * t / 2);
    predictedVerticalSpeed = _fallArc.StartGravityAcceleration + _fallArc.Gravity * t;
    return true;
}

bool AbstractCharacterPathKinematics::TryGetRunnerPathPredictedWorldY(float pathDistance, float& predictedWorldY,
                                                                      float& predictedVerticalSpeed) const {
    predictedWorldY = WorldSpacePosition.y;
    predictedVerticalSpeed = 0;
    const float speed = std::abs(CurrentSpeed);
    // A distance can't be turned into a time without forward speed, so a standing runner gets no
    // prediction.
    if (speed <= DistanceTolerance) return false;
    const float t = std::max(0.0f, pathDistance) / speed;

    if (AnimateJump) {
        if (IsInJetPack() || AnimateFlyUp || IsInSubway()) return false;
        // A recorded arc takes precedence. Without one the jump is extrapolated from its present
        // height and speed, so here the time counts from now and not from the launch.
        if (TryGetRunnerPathDeterministicJumpPrediction(pathDistance, predictedWorldY, predictedVerticalSpeed))
            return true;
        predictedWorldY = GetRunnerPathJumpBaseWorldY() + JumpPosition + t * (JumpSpeed + Gravity * t / 2);
        predictedVerticalSpeed = JumpSpeed + Gravity * t;
        return true;
    }
    if (TryGetRunnerPathDeterministicFallPrediction(pathDistance, predictedWorldY, predictedVerticalSpeed)) return true;
    // The 10 is half of the 20 used for the speed, as a height under constant acceleration
    // requires, so the two must change together. From height 8 at speed 0, t = 0.5 gives 8 + 0.5 *
    // (0 - 5) = 5.5 and speed -10.
    predictedWorldY = WorldSpacePosition.y + t * (GravityAcceleration - 10 * t);
    predictedVerticalSpeed = GravityAcceleration - 20 * t;
    return true;
}

bool AbstractCharacterPathKinematics::CanRunnerPathLandOnGround(float worldY, float verticalSpeed, float groundY) {
    // The runner must be near the ground, on either side of it, and no longer rising; otherwise a
    // jump would land again at the moment it leaves the ground.
    return std::abs(worldY - groundY) <= NearGroundDistance && verticalSpeed <= TimeTolerance;
}

bool AbstractCharacterPathKinematics::TryGetRunnerPathLandingPrediction(float pathDistance,
                                                                        RunnerPathLandingPrediction& prediction) {
    return TryGetRunnerPathLandingPrediction(pathDistance, GetRunnerPathPredictionWorldZ(pathDistance), prediction);
}

bool AbstractCharacterPathKinematics::TryGetRunnerPathLandingPrediction(float pathDistance, float worldZ,
                                                                        RunnerPathLandingPrediction& prediction) {
    prediction = {};
    float worldY = 0, verticalSpeed = 0;
    // No prediction means no probe: `prediction` then stays at its defaults.
    if (!TryGetRunnerPathPredictedWorldY(std::max(0.0f, pathDistance), worldY, verticalSpeed)) return false;

    float groundY = 0;
    bool isHole = false;
    CollidableObject* ground = nullptr;
    // The probe gets the predicted height as its reference, not the current one, because the
    // question is what lies under the runner at that point of the arc.
    const bool hasGround = TryGetRunnerPathGroundProbe(worldZ, worldY, groundY, isHole, ground);
    CollidableObject* support = nullptr;
    std::string supportType;
    // Only deterministic runs refuse such a support, and only where real ground was found. A
    // refusal blocks the landing but still reports the ground in the prediction.
    const bool unstable = _isDeterministic && hasGround && !isHole &&
                          CanRejectRunnerPathUnstableTimedSupportLanding() &&
                          RunnerPathTimedObstacleSupport::TryGetUnstableTimedSupport(ground, support, supportType);
    const bool closeEnough = CanRunnerPathLandOnGround(worldY, verticalSpeed, groundY);

    prediction.HasGround = hasGround;
    prediction.GroundIsHole = isHole;
    // Finding ground is not enough: a hole, a support that is too far off or an unstable one
    // leaves this false.
    prediction.WillLand = hasGround && !isHole && closeEnough && !unstable;
    prediction.PredictedWorldY = worldY;
    prediction.PredictedVerticalSpeed = verticalSpeed;
    prediction.GroundY = groundY;
    prediction.GroundCollidableObject = ground;
    prediction.GroundIsUnstableTimedSupport = unstable;

    const bool traced = ShouldLogRunnerPathBouncyPadDiagnostics();
    // The support is more than the near distance above the falling runner, so the arc has passed
    // below its top and cannot land on it. The event is raised for each prediction that finds
    // this, including those made during a search.
    if (_isDeterministic && hasGround && !isHole && groundY - worldY > NearGroundDistance &&
        verticalSpeed <= TimeTolerance) {
        OnDeterministicKinematicEvent(
            traced ? fmt::format("jumpLandRejected reason='supportAboveArc' pathDistance={:.6f} worldZ={:.3f} "
                                 "predictedWorldY={:.6f} predictedVerticalSpeed={:.6f} groundY={:.6f} "
                                 "landingHeightDelta={:.6f} nearGroundDistance={:.6f} {} {}",
                                 pathDistance, worldZ, worldY, verticalSpeed, groundY, worldY - groundY,
                                 NearGroundDistance, FormatRunnerPathLandingGroundProbeDiagnostics(),
                                 FormatRunnerPathDeterministicVerticalDiagnostics())
                   : std::string("jumpLandRejected reason='supportAboveArc'"));
    } else if (closeEnough && unstable) {
        OnDeterministicKinematicEvent(
            traced ? fmt::format("jumpLandRejected reason='unstableTimedSupport' pathDistance={:.6f} worldZ={:.3f} "
                                 "predictedWorldY={:.6f} predictedVerticalSpeed={:.6f} groundY={:.6f} "
                                 "supportObject='{}' supportType='{}' sourceObject='{}' sourceType='{}' {} {}",
                                 pathDistance, worldZ, worldY, verticalSpeed, groundY,
                                 FormatRunnerPathCollidableName(support), supportType,
                                 FormatRunnerPathCollidableName(ground), FormatRunnerPathCollidableType(ground),
                                 FormatRunnerPathLandingGroundProbeDiagnostics(),
                                 FormatRunnerPathDeterministicVerticalDiagnostics())
                   : std::string("jumpLandRejected reason='unstableTimedSupport'"));
    }
    // True says that a prediction was made, not that the runner lands; `WillLand` answers that.
    return true;
}

bool AbstractCharacterPathKinematics::TryGetRunnerPathLandingGround(float worldZ, float& groundY, bool& groundIsHole) {
    return TryGetRunnerPathGroundProbe(worldZ, WorldSpacePosition.y, groundY, groundIsHole);
}

// The end of a chain of probes: the one that names an object asks the one with a reference height,
// which asks this one, and this one finds no ground.
bool AbstractCharacterPathKinematics::TryGetRunnerPathGroundProbe(float, float& groundY, bool& groundIsHole) {
    groundY = 0;
    groundIsHole = false;
    return false;
}

bool AbstractCharacterPathKinematics::TryGetRunnerPathGroundProbe(float worldZ, float, float& groundY,
                                                                  bool& groundIsHole) {
    // The reference height is dropped at this point, as the simpler probe has no use for it.
    return TryGetRunnerPathGroundProbe(worldZ, groundY, groundIsHole);
}

bool AbstractCharacterPathKinematics::TryGetRunnerPathGroundProbe(float worldZ, float referenceWorldY, float& groundY,
                                                                  bool& groundIsHole,
                                                                  CollidableObject*& groundCollidableObject) {
    // Cleared first, since the simpler probe can't name an object. Callers must therefore expect a
    // null object even when ground is reported.
    groundCollidableObject = nullptr;
    return TryGetRunnerPathGroundProbe(worldZ, referenceWorldY, groundY, groundIsHole);
}

// Where the jump lands

std::optional<float> AbstractCharacterPathKinematics::TryGetRunnerPathJumpLandingPathDistance() {
    if (!AnimateJump || IsInJetPack() || AnimateFlyUp || IsInSubway() || std::abs(CurrentSpeed) <= DistanceTolerance)
        return std::nullopt;
    // A deterministic jump is answered by searching for support along its arc; without an arc
    // there is no answer, and the timed estimate is not used in its place.
    if (_isDeterministic)
        return _jumpArc.Active ? TryGetRunnerPathDeterministicJumpSupportLandingPathDistance() : std::nullopt;
    const auto landingTime = TryGetJumpOffsetLandingTime();
    if (!landingTime) return std::nullopt;
    // The landing time is turned into distance by the unsigned speed: 0.4 seconds at 12 are 4.8
    // units, in either direction.
    return *landingTime * std::abs(CurrentSpeed);
}

bool AbstractCharacterPathKinematics::IsRunnerPathDeterministicJumpLandingAtPathDistance(float pathDistance) {
    RunnerPathLandingPrediction prediction;
    return TryGetRunnerPathLandingPrediction(pathDistance, prediction) && prediction.WillLand;
}

// Narrows down where landing begins between a point that does not land and one that does. If
// landing starts at 2.3 between 2 and 3, the middle 2.5 becomes the upper bound, then 2.25 the
// lower. The upper bound is returned because it has tested as a landing, which the lower one has
// not.
float AbstractCharacterPathKinematics::RefineRunnerPathDeterministicJumpLandingPathDistance(float lowerPathDistance,
                                                                                            float upperPathDistance) {
    float lower = std::max(0.0f, lowerPathDistance);
    float upper = std::max(upperPathDistance, lower);
    for (int i = 0; i < DeterministicJumpLandingBinarySearchIterations; ++i) {
        const float middle = (lower + upper) / 2;
        if (IsRunnerPathDeterministicJumpLandingAtPathDistance(middle))
            upper = middle;
        else
            lower = middle;
    }
    return upper;
}

std::optional<float> AbstractCharacterPathKinematics::TryGetRunnerPathJumpApexPathDistance() const {
    if (!(JumpSpeed > TimeTolerance && Gravity < -TimeTolerance)) return std::nullopt;
    // The speed reaches zero after -speed / gravity: 20 and -40 give 0.5 seconds, which at a
    // forward speed of 12 is 6 units ahead. The check above keeps the divisor away from zero.
    const float distance = GetRunnerPathDeterministicHorizontalSpeed() * (-JumpSpeed / Gravity);
    return distance > DistanceTolerance ? std::optional(distance) : std::nullopt;
}

std::optional<float> AbstractCharacterPathKinematics::TryGetRunnerPathDeterministicVerticalArcScanDistance() const {
    const auto& lattice = _deterministicBlockZMovementState;
    // The search ends with the current block: 45 units into a block of 60 leaves 15. At the
    // block's end nothing is left and the result is empty. The fixed distance applies when there
    // is no valid block movement state.
    const float distance = lattice.IsValid() ? lattice.BlockLength() - lattice.GetForwardDistance(CurrentLanePosition.z)
                                             : DeterministicJumpLandingFallbackScanDistance;
    return distance > DistanceTolerance ? std::optional(distance) : std::nullopt;
}

std::optional<float> AbstractCharacterPathKinematics::TryGetRunnerPathDeterministicJumpSupportLandingPathDistance() {
    if (!_isDeterministic || !_jumpArc.Active || std::abs(CurrentSpeed) <= DistanceTolerance || IsInJetPack() ||
        AnimateFlyUp || IsInSubway())
        return std::nullopt;
    // The present spot comes first, because the scan below tests the end of each step and would
    // otherwise skip distance 0.
    if (IsRunnerPathDeterministicJumpLandingAtPathDistance(0)) return 0.0f;
    const auto limit = TryGetRunnerPathDeterministicVerticalArcScanDistance();
    if (!limit) return std::nullopt;

    float start = 0;
    if (const auto apex = TryGetRunnerPathJumpApexPathDistance()) {
        // A rising runner can't land, so the scan can start at the top of the arc. The apex may
        // lie beyond the block, hence the limit.
        start = std::min(*apex, *limit);
        if (IsRunnerPathDeterministicJumpLandingAtPathDistance(start)) return start;
    }
    while (true) {
        const float end = std::min(start + DeterministicArcScanStep, *limit);
        // The last step is cut to the limit; once no length remains, the block holds no landing.
        // This is also what ends the loop.
        if (end - start <= DistanceTolerance) return std::nullopt;
        if (IsRunnerPathDeterministicJumpLandingAtPathDistance(end))
            return RefineRunnerPathDeterministicJumpLandingPathDistance(start, end);
        start = end;
    }
}

std::optional<float> AbstractCharacterPathKinematics::TryGetRunnerPathDeterministicCurrentJumpSupportLanding() {
    if (!_isDeterministic || !_jumpArc.Active) return std::nullopt;
    RunnerPathLandingPrediction prediction;
    if (!TryGetRunnerPathLandingPrediction(0, prediction) || !prediction.WillLand) return std::nullopt;
    // The result is the height of the ground to land on, not a distance as in the searches above.
    return prediction.GroundY;
}

} // namespace Korvalen::Brisklane

namespace Korvalen::Brisklane {

namespace {

bool IsOnBouncyPad(const CollidableObject* object) {
    return object && RunnerPathTimedObstacleSupport::IsBouncyPad(object);
}

// The first match wins, so a pad is reported as a pad even if another reason holds too. The last
// text covers contacts that fit none of the others.
std::string UnsafeContactReason(const RunnerPathLandingPrediction& prediction, bool onPad) {
    if (onPad) return "bouncyPadSupportContact";
    if (prediction.GroundIsHole) return "holeContact";
    if (prediction.GroundIsUnstableTimedSupport) return "unstableTimedSupportContact";
    if (!prediction.WillLand &&
        prediction.GroundY - prediction.PredictedWorldY > AbstractCharacterPathKinematics::NearGroundDistance)
        return "belowGroundContact";
    return "unsupportedContact";
}

} // namespace

bool AbstractCharacterPathKinematics::TryGetRunnerPathDeterministicVerticalArcType(
    RunnerPathDeterministicVerticalArcType& arcType, std::string& reason) const {
    // Set before the checks, so a refusal leaves `None` in `arcType` along with the reason. In
    // these returns the comma stores the text and then yields false.
    arcType = RunnerPathDeterministicVerticalArcType::None;
    if (!_isDeterministic) return reason = "notDeterministic", false;
    if (IsInRunnerPathUnsupportedVerticalMode() || std::abs(CurrentSpeed) <= DistanceTolerance)
        return reason = "unsupportedVerticalMode", false;
    if (AnimateJump) {
        // A jump without a recorded arc is refused here and not passed on as a fall.
        if (!_jumpArc.Active) return reason = "noActiveJumpArc", false;
        if (_runnerPathJumpRegime != RunnerPathJumpRegime::Normal &&
            _runnerPathJumpRegime != RunnerPathJumpRegime::Boosted)
            return reason = "unsupportedJumpRegime", false;
        arcType = RunnerPathDeterministicVerticalArcType::Jump;
        return true;
    }
    if (!_fallArc.Active) return reason = "noActiveFallArc", false;
    arcType = RunnerPathDeterministicVerticalArcType::FreeFall;
    return true;
}

// Unlike the jump's own apex, this covers falls too, since a fall can begin with upward speed. A
// speed of 4 against a gravity constant of -20 peaks after 0.2 seconds, or 2.4 units at a forward
// speed of 12. An arc already descending has no apex ahead.
std::optional<float> AbstractCharacterPathKinematics::TryGetRunnerPathVerticalArcApexPathDistance() const {
    float time = 0;
    if (AnimateJump) {
        if (!(JumpSpeed > TimeTolerance && Gravity < -TimeTolerance)) return std::nullopt;
        time = -JumpSpeed / Gravity;
    } else {
        if (!(GravityAcceleration > TimeTolerance)) return std::nullopt;
        time = GravityAcceleration / -GravityConstant;
    }
    const float distance = GetRunnerPathDeterministicHorizontalSpeed() * time;
    return distance > DistanceTolerance ? std::optional(distance) : std::nullopt;
}

// Broader than a landing: holes and unstable supports count, and there is no limit on how far the
// runner may be below the ground. The scan can therefore report where an arc goes wrong as well as
// where it lands.
bool AbstractCharacterPathKinematics::IsRunnerPathDeterministicVerticalArcContact(
    const RunnerPathLandingPrediction& prediction) {
    return prediction.PredictedVerticalSpeed <= TimeTolerance && prediction.HasGround &&
           prediction.PredictedWorldY - prediction.GroundY <= NearGroundDistance;
}

bool AbstractCharacterPathKinematics::TryCreateRunnerPathDeterministicVerticalArcContactOutcome(
    float pathDistance, RunnerPathDeterministicVerticalArcType arcType,
    RunnerPathDeterministicVerticalArcOutcome& outcome) {
    const float worldZ = GetRunnerPathPredictionWorldZ(pathDistance);
    RunnerPathLandingPrediction prediction;
    // Up to this point `outcome` is left as it was, so a false result does not overwrite what the
    // caller holds.
    if (!TryGetRunnerPathLandingPrediction(pathDistance, worldZ, prediction) ||
        !IsRunnerPathDeterministicVerticalArcContact(prediction))
        return false;

    const CollidableObject* ground = prediction.GroundCollidableObject;
    const bool onPad = IsOnBouncyPad(ground);
    // A bouncy pad does not count as a valid support even when the prediction says that the runner
    // will land on it.
    const bool valid = prediction.WillLand && !onPad;
    outcome = {};
    outcome.Kind = valid ? RunnerPathDeterministicVerticalArcOutcomeKind::ValidSupportLanding
                         : RunnerPathDeterministicVerticalArcOutcomeKind::UnsafeContact;
    outcome.ArcType = arcType;
    outcome.PathDistance = pathDistance;
    outcome.WorldZ = worldZ;
    outcome.HasPrediction = true;
    outcome.Prediction = prediction;
    // A contact can come without a named object, in which case the event's name and type stay
    // empty.
    if (ground) {
        outcome.EventObjectName = ground->Name();
        outcome.EventObjectType = Engine::ClassName(typeid(*ground));
    }
    outcome.Reason = valid ? "validSupportLanding" : UnsafeContactReason(prediction, onPad);
    return true;
}

bool AbstractCharacterPathKinematics::TryGetRunnerPathDeterministicVerticalArcContactOutcome(
    float limit, RunnerPathDeterministicVerticalArcType arcType, RunnerPathDeterministicVerticalArcOutcome& outcome) {
    if (TryCreateRunnerPathDeterministicVerticalArcContactOutcome(0, arcType, outcome)) return true;
    // Tests a distance without building an outcome and its strings; the full outcome is created
    // only for the distance finally chosen.
    const auto isContact = [&](float distance) {
        RunnerPathLandingPrediction prediction;
        return TryGetRunnerPathLandingPrediction(distance, prediction) &&
               IsRunnerPathDeterministicVerticalArcContact(prediction);
    };
    float start = 0;
    if (const auto apex = TryGetRunnerPathVerticalArcApexPathDistance()) {
        // As in the landing search, the rising part is skipped, because a contact needs a runner
        // who is no longer rising.
        start = std::min(*apex, limit);
        if (TryCreateRunnerPathDeterministicVerticalArcContactOutcome(start, arcType, outcome)) return true;
    }
    while (true) {
        const float end = std::min(start + DeterministicArcScanStep, limit);
        if (end - start <= DistanceTolerance) return false;
        if (isContact(end)) {
            // The same bisection as for landings, but on contact, which also finds the edge of a
            // hole or of an unstable support. `upper` keeps to distances that tested as contact,
            // and the outcome is made from it.
            float lower = std::max(0.0f, start), upper = std::max(end, lower);
            for (int i = 0; i < DeterministicJumpLandingBinarySearchIterations; ++i) {
                const float middle = (lower + upper) / 2;
                (isContact(middle) ? upper : lower) = middle;
            }
            return TryCreateRunnerPathDeterministicVerticalArcContactOutcome(upper, arcType, outcome);
        }
        start = end;
    }
}

// Leaves `Kind` and the prediction fields at their defaults and fills in just the distance, the
// place and the reason, for arcs that can't be judged.
RunnerPathDeterministicVerticalArcOutcome
AbstractCharacterPathKinematics::CreateRunnerPathVerticalArcUnsupportedOutcome(
    RunnerPathDeterministicVerticalArcType arcType, float pathDistance, std::string reason) const {
    RunnerPathDeterministicVerticalArcOutcome outcome;
    outcome.ArcType = arcType;
    outcome.PathDistance = pathDistance;
    outcome.WorldZ = GetRunnerPathPredictionWorldZ(pathDistance);
    outcome.Reason = std::move(reason);
    return outcome;
}

bool AbstractCharacterPathKinematics::TryGetRunnerPathDeterministicVerticalArcOutcome(
    const LevelBlockBehaviour* levelBlockBehaviour, RunnerPathDeterministicVerticalArcOutcome& outcome,
    bool includeDiagnostics) {
    RunnerPathDeterministicVerticalArcType arcType;
    std::string reason;
    // `arcType` is still `None` when this fails, so the outcome carries no arc type, only the
    // reason.
    if (!TryGetRunnerPathDeterministicVerticalArcType(arcType, reason)) {
        outcome = CreateRunnerPathVerticalArcUnsupportedOutcome(arcType, 0, reason);
        return false;
    }
    const auto limit = TryGetRunnerPathDeterministicVerticalArcScanDistance();
    if (!limit) {
        outcome = CreateRunnerPathVerticalArcUnsupportedOutcome(arcType, 0, "noScanDistance");
        return false;
    }

    RunnerPathDeterministicVerticalArcOutcome pad, contact;
    bool padBlocksArc = false;
    // A caller may name the block whose pads are searched; null means the active block.
    const bool hasPad = TryGetRunnerPathDeterministicBouncyPadArcEvent(
        levelBlockBehaviour ? levelBlockBehaviour : RunnerPathCurrentLevelBlockBehaviour(), pad, padBlocksArc,
        includeDiagnostics);
    // Searched even when a pad was found, because an earlier contact would end the arc before it
    // reaches the pad.
    const bool hasContact = TryGetRunnerPathDeterministicVerticalArcContactOutcome(*limit, arcType, contact);
    if (hasPad && hasContact) {
        // The nearer event wins, and a tie within the tolerance goes to the pad. Touching a pad
        // also shows up as an unsafe contact at about the same distance, and the pad's own outcome
        // is to be kept then. With a pad at 5 and a contact at 3, the contact is chosen.
        outcome = pad.PathDistance > contact.PathDistance + DistanceTolerance ? contact : pad;
        return true;
    }
    if (hasPad || hasContact) {
        outcome = hasPad ? pad : contact;
        return true;
    }
    // Nothing was met within the block, so the runner is described at its end, still in the air.
    RunnerPathLandingPrediction prediction;
    if (!TryGetRunnerPathLandingPrediction(*limit, prediction)) {
        outcome = CreateRunnerPathVerticalArcUnsupportedOutcome(arcType, *limit, "blockEndPredictionUnavailable");
        return false;
    }
    outcome = {};
    outcome.Kind = RunnerPathDeterministicVerticalArcOutcomeKind::BlockEndAirborne;
    outcome.ArcType = arcType;
    outcome.PathDistance = *limit;
    outcome.WorldZ = GetRunnerPathPredictionWorldZ(*limit);
    outcome.HasPrediction = true;
    outcome.Prediction = prediction;
    outcome.Reason = "blockEndAirborne";
    // True means that the arc's end is known, good or bad: an unsafe contact returns true as well,
    // so callers must look at `Kind`.
    return true;
}

} // namespace Korvalen::Brisklane
