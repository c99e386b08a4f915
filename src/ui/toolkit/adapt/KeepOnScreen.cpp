#include "ui/toolkit/adapt/KeepOnScreen.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Korvalen::Brisklane {

DESCRIBE(KeepOnScreen, Engine::UiBehaviour) {
    FIELD(Margin);
}

namespace {

/// How far a span from `low` to `high` must move to lie between `from` and `to`: none where it fits, and none where
/// it stands out further than its own length.
float Inward(float low, float high, float from, float to) {
    float move = 0;
    if (low < from)
        move = from - low;
    else if (high > to)
        move = to - high;
    if (high - low > to - from || std::abs(move) > high - low) return 0;
    return move;
}

} // namespace

void KeepOnScreen::OnLateFrame() {
    Engine::RectTransform& element = RectTransform();
    const Engine::Canvas* canvas = Engine::Canvas::Of(GetTransform());
    const Ref<Engine::Transform> parent = element.Parent();
    if (!canvas || !parent) return;
    if (element.LocalPosition() != _leftAt) _shift = Vector2(0);

    // On the screen's canvas, where the element would stand without the shift.
    const Engine::RectTransform& screen = canvas->Root().RectTransform();
    Vector2 low(INFINITY), high(-INFINITY);
    for (const Vector3& corner : element.WorldCorners()) {
        const Vector2 point = Vector2(screen.InverseTransformPoint(corner)) - _shift;
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const Engine::Rect inside = screen.LocalRect();
    Vector2 shift(Inward(low.x, high.x, inside.x + Margin, inside.x + inside.width - Margin),
                  Inward(low.y, high.y, inside.y + Margin, inside.y + inside.height - Margin));
    // A pulse grows and shrinks the element about where it stands: it keeps the shift of its largest size, and so
    // stands still.
    for (int axis = 0; axis < 2; ++axis) {
        if (shift[axis] * _shift[axis] > 0 && std::abs(shift[axis]) < std::abs(_shift[axis]))
            shift[axis] = _shift[axis];
    }
    if (shift != _shift) {
        const Vector3 change = parent->InverseTransformVector(screen.TransformVector(Vector3(shift - _shift, 0)));
        element.SetLocalPosition(element.LocalPosition() + Vector3(change.x, change.y, 0));
        _shift = shift;
    }
    _leftAt = element.LocalPosition();
}

void KeepOnScreen::OnDeactivated() {
    // Back where it was placed, so that it measures afresh when it shows again.
    Engine::RectTransform& element = RectTransform();
    const Engine::Canvas* canvas = Engine::Canvas::Of(GetTransform());
    const Ref<Engine::Transform> parent = element.Parent();
    if (canvas && parent && _shift != Vector2(0) && element.LocalPosition() == _leftAt) {
        const Engine::RectTransform& screen = canvas->Root().RectTransform();
        const Vector3 change = parent->InverseTransformVector(screen.TransformVector(Vector3(-_shift, 0)));
        element.SetLocalPosition(element.LocalPosition() + Vector3(change.x, change.y, 0));
    }
    _shift = Vector2(0);
}

} // namespace Korvalen::Brisklane
