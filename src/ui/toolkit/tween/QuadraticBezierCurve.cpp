/*
 * Moves a transform along a quadratic curve with one countdown that serves first the delay and
 * then the flight. Play arms the countdown and OnFrame runs it down, placing the target through
 * Evaluate.
 */
#include "ui/toolkit/tween/QuadraticBezierCurve.h"

#include "engine/core/time/Time.h"
#include "ui/toolkit/ContentDefaults.h"

namespace Korvalen::Brisklane {

DESCRIBE(QuadraticBezierCurve, Engine::Component) {
    OwnUnlessSet(type, "TargetTransform", &QuadraticBezierCurve::TargetTransform);
    FIELD(UseStartTargetPosition);
    FIELD(Duration);
    FIELD(Delay);
    FIELD(StartPoint);
    FIELD(EndPoint);
    FIELD(ControlPoint);
    METHOD(Play);
}

void QuadraticBezierCurve::Play() {
    _isDelayCompleted = Delay <= 0;
    // With a Delay of 0.5 and a Duration of 2, the timer counts down from 0.5 and is then refilled
    // with 2.
    _timer = _isDelayCompleted ? Duration : Delay;
    if (UseStartTargetPosition)
        StartPoint = TargetTransform->LocalPosition();
    else
        TargetTransform->SetLocalPosition({StartPoint, 0});
}

Vector3 QuadraticBezierCurve::Evaluate() const {
    const float t = GetNormalizedTimer();
    return {GetPointPosition(t, StartPoint.x, ControlPoint.x, EndPoint.x),
            GetPointPosition(t, StartPoint.y, ControlPoint.y, EndPoint.y), 0};
}

float QuadraticBezierCurve::GetPointPosition(float t, float start, float control, float end) {
    // The weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so start 0, control 10 and
    // end 0 give 5: the curve bends towards the control point without reaching it.
    return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
}

void QuadraticBezierCurve::OnFrame() {
    // A spent timer means idle, both before the first Play and after the flight.
    if (_timer <= 0) return;
    _timer -= Engine::Time::Delta();
    if (_isDelayCompleted) {
        if (_timer > 0) TargetTransform->SetLocalPosition(Evaluate());
    } else if (_timer <= 0) {
        _isDelayCompleted = true;
        _timer = Duration;
    }
}

} // namespace Korvalen::Brisklane
