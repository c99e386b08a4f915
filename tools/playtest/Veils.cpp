/*
 * Finds points where a tap reaches an element, scrolls lists to an element, and detects buttons
 * that are painted over yet still take the tap. `FindVeiledButtons` collects the canvas items
 * once, then lets `FindPoint` try spots on each seen button. At a spot that `Reaches` the button,
 * `FindVeil` checks what is drawn after the graphic that was hit. `HoldToVeils` turns a finding
 * into a `Failure`. Of all these, only `ScrollIntoView` moves anything.
 */
#include "playtest/Veils.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/drawing/CanvasItems.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/widgets/ITappable.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/canvas/widgets/Selectable.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "playtest/Arguments.h"
#include "ui/toolkit/input/ScreenSwipeController.h"

#include <algorithm>
#include <fmt/format.h>

namespace Korvalen::Playtest {

using namespace Engine;

namespace {

/// Where in its rectangle the item is drawn at the point, or none: on a camera that draws to the screen, inside its
/// rectangle and what the masks above it leave.
std::optional<Vector2> DrawnAt(const CanvasItem& item, Vector2 point) {
    if (!item.Graphic || !item.Graphic->IsActiveAndEnabled() || (item.Clip && !item.Clip->Contains(point)))
        return std::nullopt;
    // An item without a camera passes. One whose camera is off or renders into a texture does not
    // appear on the screen itself.
    if (item.Camera && (!item.Camera->IsActiveAndEnabled() || item.Camera->TargetTexture)) return std::nullopt;
    const RectTransform& rect = item.Graphic->RectTransform();
    const std::optional<Vector2> local = rect.ScreenToLocalPoint(point, item.Camera);
    if (!local || !rect.LocalRect().Contains(*local)) return std::nullopt;
    return local;
}

/// The panel or veil of another element drawn over the button at a spot where a tap still reaches the button, or null.
const Transform* FindVeil(const std::vector<CanvasItem>& items, const RectTransform& button) {
    const Transform* veil = nullptr;
    // `FindPoint` serves as a loop here: the test answers true once a veil is found, which ends
    // the search, and the point it returns is not used.
    FindPoint(button, [&](Vector2 point) {
        if (!Reaches(point, button)) return false;
        // Items later in the list count as drawn above earlier ones, so the search starts just
        // after the graphic that takes the tap. If that graphic is not listed, the iterator stays
        // at the end, which `std::next` must not pass.
        const auto at = std::ranges::find(items, EventSystem::Raycast(point), &CanvasItem::Graphic);
        for (auto above = at == items.end() ? at : std::next(at); above != items.end() && !veil; ++above) {
            const Graphic* cover = above->Graphic;
            const std::optional<Vector2> local = DrawnAt(*above, point);
            if (!local) continue;
            // The three alphas multiply: a solid surface with a tint of 0.5 on an item of 0.5
            // covers with 0.25. A product equal to the threshold already counts as a veil.
            if (cover->SurfaceAlpha(*local) * cover->Tint().a * above->Alpha < EventSystem::VeilAlpha) continue;
            const Transform& covering = cover->GetTransform();
            // The button's own parts, such as a label, and the panels that hold it are no veils.
            if (!covering.IsChildOf(button) && !button.IsChildOf(covering)) veil = &covering;
        }
        return veil != nullptr;
    });
    return veil;
}

} // namespace

// Only root canvases are searched, since a nested canvas lies below its root and its elements
// would otherwise be listed twice.
std::vector<Ref<RectTransform>> ScreenElements() {
    std::vector<Ref<RectTransform>> elements;
    for (const Canvas* canvas : Canvas::All()) {
        if (canvas->IsRoot())
            std::ranges::move(canvas->GetComponentsInChildren<RectTransform>(), std::back_inserter(elements));
    }
    return elements;
}

// Where an `ITappable` is found, its answer alone decides. Otherwise a click handler is required,
// and a `Selectable`, if there is one, must be interactable.
bool AcceptsTap(const RectTransform& element) {
    if (const ITappable* tappable = FindRunning<ITappable>(element)) return tappable->AcceptsTap();
    const Selectable* widget = FindRunning<Selectable>(element);
    return FindRunning<IPointerClickHandler>(element) && (!widget || widget->IsInteractable());
}

bool IsSeenButton(const RectTransform& element) {
    return AcceptsTap(element) && !FindRunning<Brisklane::ScreenSwipeController>(element);
}

std::optional<Vector2> FindPoint(const RectTransform& element, const std::function<bool(Vector2)>& test) {
    const Camera* camera = Canvas::Of(element)->EventCamera();
    for (const Ref<Graphic>& graphic : element.GetComponentsInChildren<Graphic>()) {
        if (!graphic->RaycastTarget) continue;
        const Rect area = graphic->RectTransform().ToScreenRect(graphic->RectTransform().LocalRect(), camera);
        for (const Vector2& probe : Probes) {
            // A graphic with its minimum at (100, 200) and a size of 80 by 40 is tried at (140,
            // 220) first, and at (104, 202) for the probe (0.05, 0.05).
            const Vector2 point = area.Min() + area.Size() * probe;
            if (Rect::FromCorners({0, 0}, Screen::Size()).Contains(point) && test(point)) return point;
        }
    }
    return std::nullopt;
}

bool Reaches(Vector2 point, const RectTransform& element) {
    const Graphic* hit = EventSystem::Raycast(point);
    // Climbs from the graphic that was hit, because a tap on a label belongs to the button around
    // it. The element is compared before the handlers are looked for, so its own handler does not
    // end the climb, while one nearer to the hit does.
    for (const Transform* level = hit ? &hit->GetTransform() : nullptr; level; level = level->Parent().Get()) {
        if (level == &element) return true;
        if (FindRunning<IPointerClickHandler>(*level) || FindRunning<ITappable>(*level)) break;
    }
    return false;
}

bool ScrollIntoView(const RectTransform& element) {
    for (const Transform* level = element.Parent().Get(); level; level = level->Parent().Get()) {
        ScrollRect* scroll = FindRunning<ScrollRect>(*level);
        // Lists that cannot scroll vertically, or whose content does not hold the element, are
        // passed over in favour of one further out.
        if (!scroll || !scroll->Content || !scroll->Vertical || !element.IsChildOf(*scroll->Content)) continue;
        const Camera* camera = Canvas::Of(element)->EventCamera();
        RectTransform& view = scroll->ViewRect();
        const Rect viewRect = view.ToScreenRect(view.LocalRect(), camera);
        const Rect shown = element.ToScreenRect(element.LocalRect(), camera);
        // The element's full height must lie within the view, so one that is half cut off is still
        // scrolled to.
        if (shown.Min().y >= viewRect.Min().y && shown.Max().y <= viewRect.Max().y) return false;
        const float contentHeight = scroll->Content->Height();
        const float viewHeight = view.Height();
        // Keeps the divisor below positive: content no taller than its view has nowhere to scroll.
        if (contentHeight <= viewHeight) return false;
        // How far the element's middle lies below the top of the content, in canvas units.
        const Rect contentRect = scroll->Content->ToScreenRect(scroll->Content->LocalRect(), camera);
        const float scale = contentRect.Size().y / contentHeight;
        const float fromTop = (contentRect.Max().y - shown.Center().y) / scale;
        // Position 1 is the top of the list and 0 the bottom. With content 1000 high, a view of
        // 400 and the element's middle 500 down, this gives 1 - (500 - 200) / 600 = 0.5. A middle
        // only 100 down gives about 1.17, which the clamp brings back to 1.
        const float target = 1 - (fromTop - viewHeight / 2) / (contentHeight - viewHeight);
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(std::clamp(target, 0.0f, 1.0f));
        return true;
    }
    return false;
}

std::string FindVeiledButtons() {
    std::string found;
    if (!EventSystem::Current()) return "none";
    std::vector<CanvasItem> items;
    CollectCanvasItems(items);
    for (const Ref<RectTransform>& element : ScreenElements()) {
        // A screen's swipe surface passes taps on by the rectangles of what lies over it.
        if (!IsSeenButton(*element)) continue;
        if (const Transform* cover = FindVeil(items, *element))
            found += fmt::format("{}{} under {}", found.empty() ? "" : "; ", element->Path(), cover->Path());
    }
    return found.empty() ? "none" : found;
}

void HoldToVeils(const std::filesystem::path& shot) {
    const std::string veiled = FindVeiledButtons();
    // The word "none" is the only sign of success, so it must match what `FindVeiledButtons`
    // returns.
    if (veiled != "none")
        throw Failure("{} shows a button that a tap reaches under a panel or veil: {}", shot.string(), veiled);
}

} // namespace Korvalen::Playtest
