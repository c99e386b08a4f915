#include "engine/canvas/drawing/CanvasItems.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Korvalen::Engine {
namespace {

Rect Intersection(const Rect& first, const Rect& second) {
    const Vector2 min = glm::max(first.Min(), second.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(first.Max(), second.Max())));
}

class Collector {
public:
    explicit Collector(std::vector<CanvasItem>& items) : _items(items) {}

    void AddRoot(const Canvas& canvas) {
        CanvasItem inherited{.Root = &canvas, .Camera = canvas.EventCamera()};
        inherited.Place.CameraDepth = inherited.Camera ? inherited.Camera->Depth : Math::Infinity;
        inherited.Place.Nearness = inherited.Camera ? -canvas.PlaneDistance : 0;
        Visit(canvas.GetTransform(), inherited);
    }

private:
    void Visit(const Transform& element, CanvasItem inherited) {
        if (const Canvas* canvas = FindRunning<Canvas>(element)) EnterCanvas(*canvas, inherited);
        if (const CanvasGroup* group = FindRunning<CanvasGroup>(element)) EnterGroup(*group, inherited);
        if (const RectMask* mask = FindRunning<RectMask>(element)) EnterMask(*mask, inherited);

        if (Graphic* graphic = FindRunning<Graphic>(element)) {
            Add(inherited).Graphic = graphic;
        } else {
            ForEachRunning<Renderer>(element, [&](Renderer& renderer) { Add(inherited).Renderer = &renderer; });
        }
        for (const Transform* child : element.Children()) {
            if (child->Owner().IsActiveSelf()) Visit(*child, inherited);
        }
    }

    void EnterCanvas(const Canvas& canvas, CanvasItem& inherited) {
        const bool standsAlone = &canvas == inherited.Root || canvas.OverrideSorting;
        if (standsAlone) {
            inherited.Place.SortingOrder = canvas.SortingOrder;
            inherited.Place.CanvasNumber = ++_canvasCount;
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
        if (canvas->IsRoot()) collector.AddRoot(*canvas);
    }
    std::ranges::sort(items,
                      [](const CanvasItem& first, const CanvasItem& second) { return first.Place < second.Place; });
}

} // namespace Korvalen::Engine
