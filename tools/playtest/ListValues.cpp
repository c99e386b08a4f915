#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/input/Screen.h"
#include "playtest/Extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Korvalen::Playtest {
namespace {

using namespace Engine;

/// A panel that covers a list's edge spans this share of the list's width at least.
constexpr float CoverWidth = 0.9f;
/// In pixels: a row that shows less than this is wholly out of sight.
constexpr float Unseen = 1;
/// What a panel may hide of a row before the row reads as cut: the edge of a picture with room around its drawing, or
/// the shadow of a bar, hides a little of many.
constexpr float HiddenShare = 0.1f;
constexpr float HiddenPixels = 8;

/// How opaque the element is drawn: its colour and the canvas groups on it and above it.
float Opacity(const Image& image) {
    float alpha = image.Color().a;
    for (const Transform* level = &image.GetTransform(); level; level = level->Parent().Get()) {
        const CanvasGroup* group = FindRunning<CanvasGroup>(*level);
        if (!group) continue;
        alpha *= group->Alpha;
        if (group->IgnoreParentGroups()) break;
    }
    return alpha;
}

bool IsWithin(const Transform& element, const Transform& ancestor) {
    for (const Transform* level = &element; level; level = level->Parent().Get()) {
        if (level == &ancestor) return true;
    }
    return false;
}

/// The pixels that an element and those below it draw on: a row's rectangle may hold room that shows nothing.
Rect Drawn(const RectTransform& element, const Canvas& canvas) {
    Vector2 low(INFINITY), high(-INFINITY);
    for (const Ref<Graphic>& graphic : element.GetComponentsInChildren<Graphic>()) {
        if (!graphic->IsActiveAndEnabled() || graphic->Color().a <= 0) continue;
        const RectTransform& part = graphic->RectTransform();
        const Rect rect = part.ToScreenRect(part.LocalRect(), canvas.EventCamera());
        if (rect.width < 1 || rect.height < 1) continue;
        low = glm::min(low, rect.Min());
        high = glm::max(high, rect.Max());
    }
    return low.x > high.x ? Rect{} : Rect::FromCorners(low, high);
}

/// The rows of the lists on the screen now that an opaque panel drawn over the list's top or bottom, such as a header
/// or a bar, cuts across: "PATH: N%" for each, with the share of the row that shows beside it, or "none". A row that
/// runs out at the view's own edge is not named: it shows that the list goes on.
Reading ReadCut(std::string_view) {
    std::string found;
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->IsRoot() || canvas->Mode == RenderMode::World || !canvas->IsBoardShown()) continue;
        const auto images = canvas->GetComponentsInChildren<Image>();
        for (const Ref<ScrollRect>& list : canvas->GetComponentsInChildren<ScrollRect>()) {
            if (!list->IsActiveAndEnabled() || !list->Vertical || !list->Content) continue;
            const RectTransform& view = list->ViewRect();
            const Rect shown = view.ToScreenRect(view.LocalRect(), canvas->EventCamera());
            float low = std::max(shown.y, screen.y), high = std::min(shown.Max().y, screen.Max().y);
            if (high - low < 1 || shown.width < 1) continue;
            // Opaque panels drawn after the list that lie across its top or bottom edge leave less of it in sight.
            bool reached = false, coveredTop = false, coveredBottom = false;
            for (const Ref<Image>& image : images) {
                // Those before the list's own pictures are drawn under it.
                if (IsWithin(image->GetTransform(), list->GetTransform())) {
                    reached = true;
                    continue;
                }
                if (!reached) continue;
                if (!image->IsActiveAndEnabled() || Opacity(*image) < 0.95f) continue;
                const RectTransform& panel = image->RectTransform();
                const Rect cover = panel.ToScreenRect(panel.LocalRect(), canvas->EventCamera());
                if (cover.width < CoverWidth * shown.width || cover.x > shown.x + shown.width * (1 - CoverWidth) ||
                    cover.Max().x < shown.Max().x - shown.width * (1 - CoverWidth))
                    continue;
                if (cover.y < high && cover.Max().y >= high && cover.y > low) {
                    high = cover.y;
                    coveredTop = true;
                }
                if (cover.Max().y > low && cover.y <= low && cover.Max().y < high) {
                    low = cover.Max().y;
                    coveredBottom = true;
                }
            }
            // The rows: the content's children, and within one taller than the view, such as a column that holds
            // every row, its own.
            std::vector<const RectTransform*> rows;
            const auto gather = [&](const auto& self, const Transform& parent, int depth) -> void {
                for (const Transform* child : parent.Children()) {
                    const auto* cell = dynamic_cast<const RectTransform*>(child);
                    if (!cell || !child->Owner().IsActiveInHierarchy()) continue;
                    const Rect drawn = cell->ToScreenRect(cell->LocalRect(), canvas->EventCamera());
                    if (drawn.height > shown.height && depth < 2)
                        self(self, *child, depth + 1);
                    else
                        rows.push_back(cell);
                }
            };
            gather(gather, *list->Content, 0);
            for (const RectTransform* cell : rows) {
                const Rect drawn = Drawn(*cell, *canvas);
                if (drawn.height < 1) continue;
                const float visible = std::min(drawn.Max().y, high) - std::max(drawn.y, low);
                if (visible < Unseen || drawn.height - visible < std::max(HiddenPixels, HiddenShare * drawn.height))
                    continue;
                const bool underPanel = (coveredTop && drawn.Max().y > high) || (coveredBottom && drawn.y < low);
                if (underPanel)
                    found += fmt::format("{}{}: {:.0f}%", found.empty() ? "" : "; ", cell->Path(),
                                         100 * visible / drawn.height);
            }
        }
    }
    return found.empty() ? "none" : found;
}

const Value Cut("lists.cut", &ReadCut);

} // namespace
} // namespace Korvalen::Playtest
