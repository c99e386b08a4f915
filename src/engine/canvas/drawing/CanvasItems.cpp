/*
 * Flattens the trees of elements under the root canvases into one list of drawable items, sorted
 * by drawing order. One walk goes down from each shown root and passes a half-filled CanvasItem
 * along: canvases, groups and masks change it, while graphics and renderers put a copy of it on
 * the list. Numbers given out during the walk settle ties, so the final sort can order the items
 * of different canvases together.
 */
#include "engine/canvas/drawing/CanvasItems.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/core/Cast.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Korvalen::Engine {
namespace {

// Rects that miss each other give a size of zero, not a negative one: 0 to 10 with 20 to 30 gives
// 20 to 20.
Rect Intersection(const Rect& first, const Rect& second) {
    const Vector2 min = glm::max(first.Min(), second.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(first.Max(), second.Max())));
}

/// The kinds of component that the collector looks for, as bits.
enum Kind : uint8_t { OfCanvas = 1, OfGroup = 2, OfMask = 4, OfGraphic = 8, OfRenderer = 16 };

/// Which of those kinds the component's class is of.
uint8_t KindsOf(const Component& component) {
    return (IsA<Canvas>(component) ? OfCanvas : 0) | (IsA<CanvasGroup>(component) ? OfGroup : 0) |
           (IsA<RectMask>(component) ? OfMask : 0) | (IsA<Graphic>(component) ? OfGraphic : 0) |
           (IsA<Renderer>(component) ? OfRenderer : 0);
}

/// As `FindRunning`, casting only the components whose class is of the kind.
template <class T>
T* FindRunningOf(const Transform& element, Kind kind) {
    for (const auto& component : element.Owner().Components()) {
        if (component->IsActiveAndEnabled() && (KindsOf(*component) & kind)) return CastTo<T>(component.get());
    }
    return nullptr;
}

class Collector {
public:
    explicit Collector(std::vector<CanvasItem>& items) : _items(items) {}

    void AddRoot(const Canvas& canvas) {
        CanvasItem inherited{.Root = &canvas, .Camera = canvas.EventCamera()};
        // Infinity puts overlays after the canvases of the cameras.
        inherited.Place.CameraDepth = inherited.Camera ? inherited.Camera->Depth : Math::Infinity;
        // A plane at 50 gives -50 and one at 100 gives -100, so the nearer canvas is drawn later
        // where depth and sorting order are equal.
        inherited.Place.Nearness = inherited.Camera ? -canvas.PlaneDistance : 0;
        Visit(canvas.GetTransform(), inherited);
    }

private:
    // Takes its state by value, so what one child changes does not reach its siblings.
    void Visit(const Transform& element, CanvasItem inherited) {
        uint8_t kinds = 0;
        for (const auto& component : element.Owner().Components())
            if (component->IsActiveAndEnabled()) kinds |= KindsOf(*component);
        // The canvas goes first, because it may reset the clip that a mask on the same element
        // then sets.
        if (kinds & OfCanvas) EnterCanvas(*FindRunningOf<Canvas>(element, OfCanvas), inherited);
        if (kinds & OfGroup) EnterGroup(*FindRunningOf<CanvasGroup>(element, OfGroup), inherited);
        if (kinds & OfMask) EnterMask(*FindRunningOf<RectMask>(element, OfMask), inherited);

        if (kinds & OfGraphic) {
            Add(inherited).Graphic = FindRunningOf<Graphic>(element, OfGraphic);
        } else if (kinds & OfRenderer) {
            for (const auto& component : element.Owner().Components()) {
                if (component->IsActiveAndEnabled() && (KindsOf(*component) & OfRenderer))
                    Add(inherited).Renderer = Engine::CastTo<Renderer>(component.get());
            }
        }
        // Children get higher item numbers than their parent, and so lie over it within the same
        // canvas.
        for (const Transform* child : element.Children()) {
            if (child->Owner().IsActiveSelf()) Visit(*child, inherited);
        }
    }

    void EnterCanvas(const Canvas& canvas, CanvasItem& inherited) {
        const bool standsAlone = &canvas == inherited.Root || canvas.OverrideSorting;
        if (standsAlone) {
            inherited.Place.SortingOrder = canvas.SortingOrder;
            inherited.Place.CanvasNumber = ++_canvasCount;
            // Masks above do not cut a canvas that sorts on its own, though groups above still
            // fade it.
            inherited.Clip.reset();
        }
        const Ref<GraphicRaycaster> raycaster = canvas.GetComponent<GraphicRaycaster>();
        if (raycaster || standsAlone) inherited.CanvasTakesTouches = !raycaster || raycaster->IsEnabled();
    }

    static void EnterGroup(const CanvasGroup& group, CanvasItem& inherited) {
        if (group.IgnoreParentGroups()) {
            inherited.Alpha = 1;
            inherited.GroupsTakeTouches = true;
        }
        inherited.Alpha *= Math::Clamp01(group.Alpha);
        inherited.GroupsTakeTouches &= group.BlocksRaycasts;
    }

    static void EnterMask(const RectMask& mask, CanvasItem& inherited) {
        const RectTransform& rect = mask.RectTransform();
        const Rect pixels = rect.ToScreenRect(mask.Padding.Shrink(rect.LocalRect()), inherited.Camera);
        inherited.Clip = inherited.Clip ? Intersection(*inherited.Clip, pixels) : pixels;
    }

    CanvasItem& Add(const CanvasItem& inherited) {
        CanvasItem& item = _items.emplace_back(inherited);
        // The number is unique in the list, so no two items tie and the sort, which is not stable,
        // has one result.
        item.Place.ItemNumber = static_cast<int>(_items.size());
        return item;
    }

    std::vector<CanvasItem>& _items;
    int _canvasCount = 0;
};

} // namespace

void CollectCanvasItems(std::vector<CanvasItem>& items) {
    items.clear();
    Collector collector(items);
    for (const Canvas* canvas : Canvas::All()) {
        // Nested canvases are reached from their root; adding them here would list them twice.
        if (canvas->IsBoardShown() && canvas->IsRoot()) collector.AddRoot(*canvas);
    }
    std::ranges::sort(items,
                      [](const CanvasItem& first, const CanvasItem& second) { return first.Place < second.Place; });
}

} // namespace Korvalen::Engine
