#include "ui/toolkit/adapt/KeepOnScreen.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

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

/// The span along `axis` of a rectangle of `rect`, on the screen's canvas.
std::pair<float, float> Span(const Engine::RectTransform& rect, const Engine::Rect& local,
                             const Engine::RectTransform& screen, int axis) {
    float low = INFINITY, high = -INFINITY;
    for (const Vector2& corner : {local.Min(), local.Max()}) {
        const float at = screen.InverseTransformPoint(rect.TransformPoint(Vector3(corner, 0)))[axis];
        low = std::min(low, at);
        high = std::max(high, at);
    }
    return {low, high};
}

/// Where the element may stand, on the screen's canvas: the screen, narrowed sideways to the nearest mask above it,
/// which cuts its drawing there. A list scrolls its rows out past its mask's top and bottom, so inside a list it may
/// stand anywhere up and down its content, which scrolling brings into view, but not past the content's ends, where
/// nothing does: the element scrolls out with its row, not sliding down it.
Engine::Rect Room(const Engine::RectTransform& element, const Engine::RectTransform& screen) {
    Engine::Rect room = screen.LocalRect();
    bool masked = false;
    for (const Engine::Transform* level = element.Parent().Get(); level; level = level->Parent().Get()) {
        const auto* mask = masked ? nullptr : Engine::FindRunning<Engine::RectMask>(*level);
        if (mask) {
            masked = true;
            const Engine::RectTransform& rect = mask->RectTransform();
            const auto [low, high] = Span(rect, mask->Padding.Shrink(rect.LocalRect()), screen, 0);
            const float left = std::max(room.x, low), right = std::min(room.x + room.width, high);
            if (right > left) {
                room.x = left;
                room.width = right - left;
            }
        }
        const auto* list = Engine::FindRunning<Engine::ScrollRect>(*level);
        if (!list || !list->Content) continue;
        const Engine::RectTransform& view = list->ViewRect();
        auto [low, high] = Span(view, view.LocalRect(), screen, 1);
        const auto [top, bottom] = Span(*list->Content, list->Content->LocalRect(), screen, 1);
        if (list->Vertical && bottom - top > high - low) std::tie(low, high) = std::pair(top, bottom);
        room.y = low;
        room.height = high - low;
        break;
    }
    return room;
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
    const Engine::Rect inside = Room(element, screen);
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
