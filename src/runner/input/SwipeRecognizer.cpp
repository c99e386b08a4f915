/*
 * Cuts one finger's path into strokes and reports a stroke as a swipe once it is long enough. A
 * move first updates the stroke, so that a turn or a rest shifts its start before the length is
 * measured; lifting the finger measures the stroke as it stands. A stroke gives at most one swipe.
 */
#include "runner/input/SwipeRecognizer.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float TurnAngle = 45;

bool HasTurned(Vector2 before, Vector2 now) {
    const float lengths = glm::length(before) * glm::length(now);
    if (lengths < 1e-15f) return false;
    // Rounding can push the cosine slightly past 1, where `acos` returns NaN, hence the clamp.
    return std::acos(Math::Clamp(glm::dot(before, now) / lengths, -1, 1)) * Math::RadToDeg > TurnAngle;
}

} // namespace

void SwipeRecognizer::Begin(int finger, Vector2 position) {
    _finger = finger;
    _canQueue = true;
    _previous = position;
    _previousDistanceFromStart = 0;
    StartStroke(position);
}

std::optional<SwipeRecognizer::Swipe> SwipeRecognizer::Move(int finger, Vector2 position) {
    if (_finger != finger) return std::nullopt;
    // Runs even after the stroke has made its swipe, because this is what starts the next stroke.
    FollowFinger(position);
    if (_moveHandled) return std::nullopt;

    const auto swipe = TouchedToMove(position, true);
    if (swipe) {
        _canQueue = false;
        _moveHandled = true;
    }
    return swipe;
}

std::optional<SwipeRecognizer::Swipe> SwipeRecognizer::End(int finger, Vector2 position) {
    if (_finger != finger) return std::nullopt;
    _finger.reset();
    return _moveHandled ? std::nullopt : TouchedToMove(position, false);
}

void SwipeRecognizer::Cancel(int finger) {
    if (_finger == finger) _finger.reset();
}

void SwipeRecognizer::StartStroke(Vector2 start) {
    _start = start;
    _moveHandled = false;
    _restingSteps = 0;
}

void SwipeRecognizer::FollowFinger(Vector2 position) {
    const float fromStart = glm::distance(_start, position);
    const bool turnedBack = fromStart < _previousDistanceFromStart || HasTurned(_previous - _start, position - _start);
    const bool isResting = glm::distance(_previous, position) < MinDistance * MaxStatDist;

    if (turnedBack)
        StartStroke(_previous);
    else if (isResting && (_moveHandled || _restingSteps >= MaxAccumulations))
        StartStroke(position);
    else if (isResting)
        ++_restingSteps;

    _previousDistanceFromStart = fromStart;
    _previous = position;
}

MoveActions SwipeRecognizer::DirectionOf(Vector2 stroke) const {
    const float vertical = VerticalOnly ? 180 : VerticalAxisAngle;
    const float horizontal = VerticalOnly ? 0 : HorizontalAxisAngle;
    // Clockwise from straight up.
    const float angle = Math::Repeat(std::atan2(stroke.x, stroke.y) * Math::RadToDeg, 360);
    const float upStart = 360 - vertical / 2;

    if (angle <= vertical / 2 || angle >= upStart) return MoveActions::Jump;
    // By default up covers 322.5 to 37.5 degrees, left lies above 217.5, down above 142.5 and
    // right takes the remainder. With `VerticalOnly`, up is 270 to 90 and the rest is down.
    if (angle > upStart - horizontal) return MoveActions::Left;
    if (angle > upStart - horizontal - vertical) return MoveActions::Down;
    return MoveActions::Right;
}

std::optional<SwipeRecognizer::Swipe> SwipeRecognizer::TouchedToMove(Vector2 position, bool fromMove) const {
    const Vector2 stroke = position - _start;
    const MoveActions move = DirectionOf(stroke);
    const float dragFactor = move == MoveActions::Jump ? MinDragDistVertical : MinDragDistHorizontal;
    // With the defaults a moving finger needs 0.165 inches for a jump and 0.22 otherwise, a lifted
    // one 0.11.
    if (glm::length(stroke) < MinDistance * (fromMove ? dragFactor : 1)) return std::nullopt;
    return Swipe{move, _canQueue};
}

} // namespace Korvalen::Brisklane
