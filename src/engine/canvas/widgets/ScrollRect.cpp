/*
 * Moves a content element by drag, wheel, scrollbar and inertia, and holds it to the view as the
 * movement type demands. The input handlers shift the content's anchored position at once. The
 * late frame then coasts or samples the velocity, and last reports changes to the scrollbars and
 * listeners. ContentBounds puts the content into the view's space, and Overshoot measures from it
 * the gap that a movement would open at an edge.
 */
#include "engine/canvas/widgets/ScrollRect.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/time/Time.h"

namespace Korvalen::Engine {
namespace {

// In canvas units a second; Coast sets a slower speed to zero.
constexpr float RestSpeed = 1;
// In canvas units; a smaller shift or overshoot counts as none.
constexpr float RestDistance = 0.01f;
/// How quickly the velocity follows the finger, in shares a second.
constexpr float VelocityResponse = 10;
constexpr float MinHandleSize = 0.08f;

/// How far the content follows a pull beyond its end: ever less, and never a whole view.
float Stretch(float pull, float viewSize) {
    constexpr float Give = 0.55f;
    // With a view of 100, a pull of 100 gives 1 - 1 / 1.55, so about 35 units, and a pull of 1000
    // gives about 85.
    return viewSize > 0 ? (1 - 1 / (std::abs(pull) * Give / viewSize + 1)) * viewSize * Math::Sign(pull) : 0;
}

} // namespace

DESCRIBE_ENUM(MovementType, Unrestricted, Elastic, Clamped);

DESCRIBE(ScrollRect, UiBehaviour) {
    REQUIRED(Content);
    FIELD(Viewport);
    FIELD(HorizontalScrollbar);
    FIELD(VerticalScrollbar);
    FIELD(Horizontal);
    FIELD(Vertical);
    FIELD(Movement);
    FIELD(Elasticity);
    FIELD(Inertia);
    FIELD(DecelerationRate);
    FIELD(ScrollSensitivity);
    type.Shorthand({"Content"});
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(Axis::Horizontal, position.x);
    SetNormalizedPosition(Axis::Vertical, position.y);
}

// Divides the length hidden before the view's lower edge by the whole hidden length. A view of
// 0..100 over content of -50..250 hides 200, of which 50 are passed: 0.25.
float ScrollRect::NormalizedPosition(Axis axis) const {
    const Rect view = ViewRect().LocalRect();
    const Rect content = ContentBounds();
    const float hidden = content.Size()[axis] - view.Size()[axis];
    const float passed = view.Min()[axis] - content.Min()[axis];
    if (hidden > RestDistance) return passed / hidden;
    // Content that fits has no hidden length to divide by, so the answer is one end or the other.
    return passed > RestDistance ? 1 : 0;
}

// Solves NormalizedPosition for the content's lower edge. In the example there, 0.5 wants that
// edge at 0 - 0.5 * 200 = -100, so the content shifts by -50.
void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
    Canvas::ForceUpdate();
    const Rect view = ViewRect().LocalRect();
    const Rect content = ContentBounds();
    const float shift = view.Min()[axis] - position * (content.Size()[axis] - view.Size()[axis]) - content.Min()[axis];
    // Returns before the velocity is cleared, so asking for the position already shown does not
    // stop a coast.
    if (std::abs(shift) <= RestDistance) return;
    Vector2 target = Content->ShownAnchoredPosition();
    target[axis] += shift;
    Content->SetShownAnchoredPosition(target);
    Velocity[axis] = 0;
}

RectTransform& ScrollRect::ViewRect() const {
    return Viewport ? *Viewport : RectTransform();
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    const std::optional<Vector2> point = ViewRect().ScreenToLocalPoint(event.Position, event.PressCamera.Get());
    if (!point) return;
    _isDragging = true;
    _dragPointer = event.PointerId;
    _dragStartPoint = *point;
    _dragStartContent = Content->ShownAnchoredPosition();
}

void ScrollRect::OnDrag(PointerEvent& event) {
    const std::optional<Vector2> point = ViewRect().ScreenToLocalPoint(event.Position, event.PressCamera.Get());
    if (!point || !_isDragging || event.PointerId != _dragPointer) return;
    // Worked out from the start of the drag and not from the last event, so the stretch added
    // below never feeds into the next position.
    Vector2 position = _dragStartContent + *point - _dragStartPoint;
    const Vector2 overshoot = Overshoot(position - Content->ShownAnchoredPosition());
    // This puts the content exactly at the edge. Clamped leaves it there, and Elastic adds back a
    // dampened part of the pull.
    position -= overshoot;
    if (Movement == MovementType::Elastic)
        position += Vector2(Stretch(overshoot.x, ViewRect().Width()), Stretch(overshoot.y, ViewRect().Height()));
    _isMovedByPlayer = true;
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEvent& event) {
    // Another finger's release does not end the drag.
    if (event.PointerId == _dragPointer) _isDragging = false;
}

void ScrollRect::OnScroll(PointerEvent& event) {
    // A plain wheel also moves a list that only scrolls sideways.
    const Vector2 notches = event.ScrollDelta;
    // With the default sensitivity, one notch of y = 1 moves a vertical list by -120 in y, and a
    // list without vertical scrolling by +120 in x.
    const Vector2 movement = (Vertical ? -notches : Vector2(notches.y - notches.x, 0)) * ScrollSensitivity;
    StopMovement();
    _isMovedByPlayer = true;
    // The excess is taken off whole, so the wheel stops at the end even when the movement is
    // elastic.
    MoveContentTo(Content->ShownAnchoredPosition() + movement - Overshoot(movement));
}

void ScrollRect::OnActivated() {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const Ref<Scrollbar>& scrollbar = axis == Axis::Horizontal ? HorizontalScrollbar : VerticalScrollbar;
        if (scrollbar)
            scrollbar->ValueChanged.Add(this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
    }
}

void ScrollRect::OnDeactivated() {
    if (HorizontalScrollbar) HorizontalScrollbar->ValueChanged.RemoveAll(this);
    if (VerticalScrollbar) VerticalScrollbar->ValueChanged.RemoveAll(this);
    _isDragging = false;
    _isMovedByPlayer = false;
    StopMovement();
}

// The velocity is sampled before ReportChanges, which overwrites the last position that the sample
// needs. A frame of no length is skipped, as the sample divides by it.
void ScrollRect::OnLateFrame() {
    if (!Content) return;
    Canvas::ForceUpdate();
    const float seconds = Time::UnscaledDelta();
    if (seconds > 0 && !_isDragging) Coast(seconds);
    if (seconds > 0 && _isDragging && Inertia) {
        // Blending evens out jerky input: at 60 frames a second, each frame takes in a sixth of
        // the newest speed.
        Velocity = Math::Lerp(Velocity, (Content->ShownAnchoredPosition() - _lastPosition) / seconds,
                              seconds * VelocityResponse);
    }
    ReportChanges();
}

Rect ScrollRect::ContentBounds() const {
    // Poses are composed up to the view only, so that this holds while a dialog around it is scaled to nothing.
    const Engine::RectTransform& view = ViewRect();
    Vector2 min = Content->LocalRect().Min();
    Vector2 max = Content->LocalRect().Max();
    // Each level applies its scale and then its position, until the corners are in the view's
    // space.
    for (const Transform* level = Content.Get(); level && level != &view; level = level->Parent().Get()) {
        min = Vector2(level->LocalPosition()) + min * Vector2(level->LocalScale());
        max = Vector2(level->LocalPosition()) + max * Vector2(level->LocalScale());
    }
    // Content smaller than the view counts as filling it, away from its pivot.
    const Vector2 missing = glm::max(view.Size() - (max - min), Vector2(0));
    return Rect::FromCorners(min - missing * Content->ShownPivot(), max + missing * (1.0f - Content->ShownPivot()));
}

Vector2 ScrollRect::Overshoot(Vector2 movement) const {
    if (Movement == MovementType::Unrestricted) return Vector2(0);
    const Rect view = ViewRect().LocalRect();
    const Rect content = ContentBounds();
    Vector2 overshoot =
        glm::max(content.Min() + movement - view.Min(), 0.0f) + glm::min(content.Max() + movement - view.Max(), 0.0f);
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        if (!Scrolls(axis) || std::abs(overshoot[axis]) < RestDistance) overshoot[axis] = 0;
    }
    return overshoot;
}

// An axis that does not scroll keeps its present position, whatever the caller asks for.
void ScrollRect::MoveContentTo(Vector2 position) {
    const Vector2 current = Content->ShownAnchoredPosition();
    Content->SetShownAnchoredPosition({Horizontal ? position.x : current.x, Vertical ? position.y : current.y});
}

void ScrollRect::Coast(float seconds) {
    const Vector2 overshoot = Overshoot(Vector2(0));
    if (overshoot == Vector2(0) && Velocity == Vector2(0)) return;

    Vector2 position = Content->ShownAnchoredPosition();
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        // A reference into Velocity, so the new speed carries over to the next frame.
        float& speed = Velocity[axis];
        if (Movement == MovementType::Elastic && overshoot[axis] != 0) {
            position[axis] =
                Math::SmoothDamp(position[axis], position[axis] - overshoot[axis], speed, Elasticity, seconds);
        } else {
            // The power makes the decay independent of the frame rate: at 0.135, two steps of half
            // a second leave 0.367 * 0.367, the same as one step of a second.
            speed *= Inertia ? std::pow(DecelerationRate, seconds) : 0;
            position[axis] += speed * seconds;
        }
        // The decay alone only approaches zero; this lets the early return above take effect.
        if (std::abs(speed) < RestSpeed) speed = 0;
    }
    if (Movement == MovementType::Clamped) position -= Overshoot(position - Content->ShownAnchoredPosition());
    MoveContentTo(position);
}

void ScrollRect::ReportChanges() {
    // The three results are taken separately so that each stored value is refreshed. Joined with
    // ||, the first change would leave the others stale.
    const bool moved = Assign(_lastPosition, Content->ShownAnchoredPosition());
    const bool viewResized = Assign(_lastViewSize, ViewRect().Size());
    const bool contentResized = Assign(_lastContentSize, Content->Size());
    if (!moved && !viewResized && !contentResized) return;

    if (HorizontalScrollbar) UpdateScrollbar(*HorizontalScrollbar, Axis::Horizontal);
    if (VerticalScrollbar) UpdateScrollbar(*VerticalScrollbar, Axis::Vertical);
    ValueChanged.Raise(NormalizedPosition());
    // A handler that shifts the content, as a looping list does, must not count as a fling.
    if (Content) _lastPosition = Content->ShownAnchoredPosition();
}

void ScrollRect::UpdateScrollbar(Scrollbar& scrollbar, Axis axis) const {
    const float length = ContentBounds().Size()[axis];
    // The handle shrinks while the content is pulled past an end: for content of 400 in a view of
    // 100, an overshoot of 20 takes it from 0.25 to 0.2.
    const float shown = ViewRect().Size()[axis] - std::abs(Overshoot(Vector2(0))[axis]);
    scrollbar.SetSize(length > 0 ? std::max(shown / length, MinHandleSize) : 1);
    // With a notification, the scrollbar would call SetNormalizedPosition in turn, which can move
    // the content and clear its velocity.
    scrollbar.SetValueWithoutNotify(NormalizedPosition(axis));
}

} // namespace Korvalen::Engine
