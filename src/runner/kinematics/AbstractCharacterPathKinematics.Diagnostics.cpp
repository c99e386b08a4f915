/*
 * Builds the text of the bouncy pad diagnostics and passes it to an event hook. The specific
 * loggers each compose an event name with its own values, and LogRunnerPathBouncyPadDiagnostic
 * appends a snapshot of the runner before calling the hook. That snapshot is nested: the pad text
 * contains the trigger context and the jump phase, and the jump phase contains both arc texts.
 * Logging needs deterministic mode as well as the separate logging switch, and the loggers test
 * this before they format anything. The formatters themselves don't test it, so they can be called
 * at any time.
 */
#include "runner/kinematics/AbstractCharacterPathKinematics.h"

#include "engine/core/Enum.h"
#include "runner/placeables/obstacles/moving/AnimateableObstacle.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

constexpr float TimeTolerance = AbstractCharacterPathKinematics::DeterministicKinematicEventTimeTolerance;
constexpr float DistanceTolerance = AbstractCharacterPathKinematics::DeterministicPathDistanceTolerance;

// Gives the same capitalised words as the literal "arcActive=True" and "arcActive=False" below;
// fmt would print a bool in lower case.
const char* Bool(bool value) {
    return value ? "True" : "False";
}

} // namespace

bool AbstractCharacterPathKinematics::CanLogRunnerPathBouncyPadDiagnostics() const {
    return _isDeterministic && ShouldLogRunnerPathBouncyPadDiagnostics();
}

void AbstractCharacterPathKinematics::LogRunnerPathBouncyPadDiagnostic(std::string_view eventName,
                                                                       const BouncyPad* pad) {
    // Tested here as well as in the callers, since this method is also called directly. It comes
    // first because the snapshot is long and runs a landing prediction.
    if (!CanLogRunnerPathBouncyPadDiagnostics()) return;
    OnRunnerPathBouncyPadDiagnosticEvent(fmt::format("{} {}", eventName, FormatRunnerPathBouncyPadDiagnostics(pad)),
                                         pad);
}

void AbstractCharacterPathKinematics::LogRunnerPathBouncyPadApplyAttempt(RunnerPathBouncyPadBounceStatus status,
                                                                         const BouncyPad* pad) {
    // The callee repeats this test, but its argument is formatted before the call. Checking here
    // saves that work when logging is off.
    if (CanLogRunnerPathBouncyPadDiagnostics())
        LogRunnerPathBouncyPadDiagnostic(fmt::format("bouncyPadApplyAttempt status='{}'", Engine::EnumName(status)),
                                         pad);
}

void AbstractCharacterPathKinematics::LogRunnerPathBouncyPadBounceSkipped(RunnerPathBouncyPadBounceStatus status,
                                                                          const BouncyPad* pad) {
    // As with the apply attempt, the check keeps the status text from being built for nothing.
    if (CanLogRunnerPathBouncyPadDiagnostics())
        LogRunnerPathBouncyPadDiagnostic(fmt::format("bouncyPadBounceSkipped status='{}'", Engine::EnumName(status)),
                                         pad);
}

// Reports the trigger's Z and path distance exactly as the caller measured them. The appended
// snapshot works out its own trigger values, so the two can be compared in one entry.
void AbstractCharacterPathKinematics::LogRunnerPathBouncyPadSideStepIgnored(std::string_view reason, float triggerZ,
                                                                            float triggerPathDistance,
                                                                            const BouncyPad* pad) const {
    if (!CanLogRunnerPathBouncyPadDiagnostics()) return;
    // Asked from the side-step test, which changes nothing; the pad's text it quotes predicts a landing, which is
    // not a const operation. The kinematics themselves are never const objects.
    const_cast<AbstractCharacterPathKinematics*>(this)->LogRunnerPathBouncyPadDiagnostic(
        fmt::format("bouncyPadSideStepIgnored reason='{}' triggerZ={:.3f} triggerPathDistance={:.6f}", reason, triggerZ,
                    triggerPathDistance),
        pad);
}

// Prints the separate conditions next to the raw values behind them, so the entry shows which one
// did not hold.
void AbstractCharacterPathKinematics::LogRunnerPathBouncyPadLaunchPadPredicateFailed(const BouncyPad* pad,
                                                                                     float triggerZ) const {
    if (!CanLogRunnerPathBouncyPadDiagnostics()) return;
    const BouncyPad* last = _lastRunnerPathBouncyPad.Get();
    // Without an active arc the delta is printed as 0, which doesn't mean a match: launchZMatches
    // also requires the arc to be active. With a launch at 120.5 and a trigger at 120 the delta is
    // 0.5.
    const float launchDelta = _jumpArc.Active ? _jumpArc.LaunchZ - triggerZ : 0;
    const std::string launchZ = _jumpArc.Active ? fmt::format("{:.3f}", _jumpArc.LaunchZ) : "<none>";
    // The samePad value needs a non-null pad, so a missing pad and a missing last pad don't count
    // as the same one.
    const_cast<AbstractCharacterPathKinematics*>(this)->LogRunnerPathBouncyPadDiagnostic(
        fmt::format("bouncyPadLaunchPadPredicateFailed triggerZ={:.3f} deterministic={} jumping={} arcActive={} "
                    "samePad={} launchZMatches={} launchDelta={:.6f} launchZ={} lastPad='{}' padId={} lastPadId={}",
                    triggerZ, Bool(_isDeterministic), Bool(AnimateJump), Bool(_jumpArc.Active),
                    Bool(pad && last == pad), Bool(_jumpArc.Active && std::abs(launchDelta) <= DistanceTolerance),
                    launchDelta, launchZ, FormatRunnerPathBouncyPadName(last), FormatRunnerPathBouncyPadInstanceId(pad),
                    FormatRunnerPathBouncyPadInstanceId(last)),
        pad);
}

// Numbers the slices logged after a launch and uses up one of the remaining logs on each success.
// Callers must check the result, because sequence is 0 both on failure and for the first slice.
bool AbstractCharacterPathKinematics::TryConsumeRunnerPathBouncyPadPostLaunchSliceLog(int& sequence) {
    sequence = 0;
    if (_runnerPathBouncyPadPostLaunchSliceLogsRemaining <= 0) return false;
    // The subtraction uses the count from before the decrement: 3 remaining gives 0, then 2 gives
    // 1 and 1 gives 2. A starting count above 3 would make the first numbers negative.
    sequence = 3 - _runnerPathBouncyPadPostLaunchSliceLogsRemaining--;
    return true;
}

std::string AbstractCharacterPathKinematics::FormatRunnerPathDeterministicJumpArcDiagnostics() const {
    // The inactive text has fewer keys than the active one, so a reader of the log can't rely on a
    // fixed set. Lane state appears in both because it doesn't belong to the arc.
    if (!_jumpArc.Active)
        return fmt::format("arcActive=False arcLaunchZ=<none> arcLaunchBucket=<none> arcDistance=<none> "
                           "arcElapsed=<none> arcLaunchSpeed=<none> arcLaneChanging={} arcLaneOffsetProgress={:.6f}",
                           Bool(ChangingLane), LaneOffsetProgress);
    // A negative bucket means that none was recorded for this launch.
    const std::string bucket =
        _jumpArc.LaunchProgressBucket < 0 ? "<none>" : std::to_string(_jumpArc.LaunchProgressBucket);
    return fmt::format("arcActive=True arcLaunchZ={:.3f} arcLaunchBucket={} arcDistance={:.6f} arcElapsed={:.6f} "
                       "arcHorizontalSpeed={:.6f} arcLaunchPosition={:.6f} arcLaunchSpeed={:.6f} arcGravity={:.6f} "
                       "arcBaseWorldY={:.6f} arcRegime={} arcLaneChanging={} arcLaneOffsetProgress={:.6f}",
                       _jumpArc.LaunchZ, bucket, GetRunnerPathDeterministicJumpArcPathDistance(),
                       GetRunnerPathDeterministicJumpArcElapsed(), _jumpArc.HorizontalSpeed, _jumpArc.LaunchPosition,
                       _jumpArc.LaunchSpeed, _jumpArc.Gravity, _jumpArc.BaseWorldY, Engine::EnumName(_jumpArc.Regime),
                       Bool(ChangingLane), LaneOffsetProgress);
}

std::string AbstractCharacterPathKinematics::FormatRunnerPathDeterministicFallArcDiagnostics() const {
    if (!_fallArc.Active)
        return fmt::format("fallArcActive=False fallArcStartZ=<none> fallArcDistance=<none> fallArcElapsed=<none> "
                           "fallArcStartY=<none> fallArcStartGravityAcceleration=<none> fallArcLaneChanging={} "
                           "fallArcLaneOffsetProgress={:.6f}",
                           Bool(ChangingLane), LaneOffsetProgress);
    // Distance and elapsed time are worked out at the moment of the call, while start Z, start
    // height, speed and gravity are the values stored in the arc.
    return fmt::format("fallArcActive=True fallArcStartZ={:.3f} fallArcDistance={:.6f} fallArcElapsed={:.6f} "
                       "fallArcHorizontalSpeed={:.6f} fallArcStartY={:.6f} fallArcStartGravityAcceleration={:.6f} "
                       "fallArcGravity={:.6f} fallArcLaneChanging={} fallArcLaneOffsetProgress={:.6f}",
                       _fallArc.StartZ, GetRunnerPathDeterministicFallArcPathDistance(),
                       GetRunnerPathDeterministicFallArcElapsed(), _fallArc.HorizontalSpeed, _fallArc.StartWorldY,
                       _fallArc.StartGravityAcceleration, _fallArc.Gravity, Bool(ChangingLane), LaneOffsetProgress);
}

std::string AbstractCharacterPathKinematics::FormatRunnerPathDeterministicVerticalDiagnostics() const {
    // The arc's base height is printed only while the arc is active, so a value left from an
    // earlier jump can't be taken for a current one.
    const std::string arcBase = _jumpArc.Active ? fmt::format("{:.6f}", _jumpArc.BaseWorldY) : "<none>";
    return fmt::format("vertical worldY={:.6f} previousWorldY={:.6f} currentLaneY={:.6f} targetLaneY={:.6f} "
                       "groundY={:.6f} jumpVectorY={:.6f} jumpPosition={:.6f} jumpSpeed={:.6f} jumpRegime={} "
                       "jumpBaseY={:.6f} currentJumpBaseY={:.6f} arcBaseWorldY={} obstacleHeightAdjustmentY={:.6f} "
                       "gravityAcceleration={:.6f} isOnGround={} isNearGround={} animateJump={}",
                       WorldSpacePosition.y, PreviousWorldSpacePosition.y, CurrentLanePosition.y, TargetLanePosition.y,
                       GroundWorldSpacePosition.y, JumpVector.y, JumpPosition, JumpSpeed,
                       Engine::EnumName(_runnerPathJumpRegime), GetRunnerPathJumpBaseWorldY(),
                       GetRunnerPathCurrentJumpBaseWorldY(), arcBase, ObstacleHeightAdjustment.y, GravityAcceleration,
                       Bool(IsOnGround), Bool(IsNearGround), Bool(AnimateJump));
}

// Estimates the time and distance to the apex and to the landing, then appends both arc texts.
// Distances to the apex use absolute speed, so running backwards along the path doesn't make them
// negative.
std::string AbstractCharacterPathKinematics::FormatRunnerPathJumpPhaseDiagnostics() {
    const float speed = std::abs(CurrentSpeed);
    std::string timeToApex, distanceToApex;
    // Uses the same conditions and formula as the JumpApex event, so the logged distance agrees
    // with the one offered for slicing. JumpSpeed 6 under gravity -20 gives 0.3 seconds, or 2.4
    // units at speed 8.
    if (AnimateJump && JumpSpeed > TimeTolerance && Gravity < -TimeTolerance) {
        const float time = -JumpSpeed / Gravity;
        timeToApex = fmt::format("{:.6f}", time);
        distanceToApex = fmt::format("{:.6f}", time * speed);
    } else if (!AnimateJump && !IsNearGround && GravityAcceleration > TimeTolerance) {
        // Covers a runner who is off the ground without a jump but has a positive
        // GravityAcceleration: a value of 5 gives 0.25 seconds, or 2 units at speed 8.
        const float time = GravityAcceleration / 20;
        timeToApex = fmt::format("{:.6f}", time);
        distanceToApex = fmt::format("{:.6f}", time * speed);
    } else {
        timeToApex = distanceToApex = AnimateJump ? "<passed>" : IsNearGround ? "<none>" : "<falling>";
    }
    std::string timeToLand = "<none>", distanceToLand = "<none>";
    if (const auto landing = TryGetRunnerPathJumpLandingPathDistance()) {
        distanceToLand = fmt::format("{:.6f}", *landing);
        if (speed > DistanceTolerance) timeToLand = fmt::format("{:.6f}", *landing / speed);
    }
    return fmt::format("jumpPhase animateJump={} jumpPosition={:.6f} jumpSpeed={:.6f} jumpRegime={} gravity={:.6f} "
                       "gravityAcceleration={:.6f} timeToApex={} distanceToApex={} timeToLand={} distanceToLand={} "
                       "{} {}",
                       Bool(AnimateJump), JumpPosition, JumpSpeed, Engine::EnumName(_runnerPathJumpRegime), Gravity,
                       GravityAcceleration, timeToApex, distanceToApex, timeToLand, distanceToLand,
                       FormatRunnerPathDeterministicJumpArcDiagnostics(),
                       FormatRunnerPathDeterministicFallArcDiagnostics());
}

std::string AbstractCharacterPathKinematics::FormatRunnerPathBouncyPadTriggerContext(const BouncyPad* pad) const {
    float distance = 0;
    // The pad is dereferenced further down without another check, so this call has to return false
    // for a null pad. The text for that case leaves out triggerStatus.
    if (!TryGetRunnerPathBouncyPadTriggerPathDistance(pad, distance))
        return "triggerZ=<null> triggerPathDistance=<null> currentZ=<null>";
    // A positive distance means that the trigger is still ahead, a negative one that it has been
    // passed. Within the tolerance on either side it counts as reached.
    const char* status = distance > DistanceTolerance    ? "beforeTrigger"
                         : distance < -DistanceTolerance ? "late"
                                                         : "atTrigger";
    return fmt::format("triggerZ={:.3f} triggerPathDistance={:.6f} triggerStatus='{}' currentZ={:.3f}",
                       GetRunnerPathBouncyPadTriggerZ(*pad), distance, status, WorldSpacePosition.z);
}

// Accepts a null pad and still reports the runner's state; only the pad's own values become
// placeholders.
std::string AbstractCharacterPathKinematics::FormatRunnerPathBouncyPadDiagnostics(const BouncyPad* pad) {
    const std::string visualTop =
        pad ? fmt::format("visualTopY={:.3f}", GetRunnerPathBouncyPadVisualTopY(*pad)) : "visualTopY=<null>";
    return fmt::format("pad='{}' {} {} supportBaseY={:.3f} world=({:.3f},{:.3f},{:.3f}) isDucking={} canDuck={} "
                       "isNearGround={} isOnGround={} {}",
                       FormatRunnerPathBouncyPadName(pad), FormatRunnerPathBouncyPadTriggerContext(pad), visualTop,
                       GetRunnerPathJumpBaseWorldY(), WorldSpacePosition.x, WorldSpacePosition.y, WorldSpacePosition.z,
                       Bool(IsDucking), Bool(CanDuck()), Bool(IsNearGround), Bool(IsOnGround),
                       FormatRunnerPathJumpPhaseDiagnostics());
}

} // namespace Korvalen::Brisklane
