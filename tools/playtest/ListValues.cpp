#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/input/Screen.h"
#include "playtest/Extensions.h"
#include "playtest/Sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Korvalen::Playtest {
namespace {

using namespace Engine;

/// What a panel may hide of a row before the row reads as cut: the edge of a picture with room around its drawing, or
/// the shadow of a bar, hides a little of many.
constexpr float HiddenShare = 0.1f;
constexpr float HiddenPixels = 8;

/// The rows of the lists on the screen now that an opaque panel drawn over the list, such as a header or a bar, cuts
/// across, or that run out past the end of the list's content: "PATH: N%" for each, with the share of the row that
/// shows beside it, or "none". A row that runs out at the view's own edge is not named: it shows that the list goes on.
Reading ReadCut(std::string_view) {
    std::string found;
    const Sights sights;
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->IsRoot() || canvas->Mode == RenderMode::World || !canvas->IsBoardShown()) continue;
        for (const Ref<ScrollRect>& list : canvas->GetComponentsInChildren<ScrollRect>()) {
            if (!list->IsActiveAndEnabled() || !list->Vertical || !list->Content) continue;
            const RectTransform& view = list->ViewRect();
            const Rect shown = view.ToScreenRect(view.LocalRect(), canvas->EventCamera());
            if (shown.width < 1 || shown.height < 1) continue;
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
            // A list's own pictures do not cut its rows: a row's shadow may lie on the next.
            for (const RectTransform* cell : rows) {
                const Sight sight = sights.Of(*cell, &list->GetTransform());
                // Under a dialog's shade, or another screen such as a tutorial's backdrop, the list is not there to
                // be read.
                if (sight.Ink.height < 1 || sight.Shown <= 0 || sight.Shaded) continue;
                // What runs out past the content's end, where no scrolling brings it, is cut as a panel cuts it.
                const float beyond =
                    std::max(0.f, sight.Reach.y - sight.Ink.y) + std::max(0.f, sight.Ink.Max().y - sight.Reach.Max().y);
                const float hidden = std::max(sight.Covered, std::min(beyond / sight.Ink.height, 1.f));
                if (hidden < std::max(HiddenShare, HiddenPixels / sight.Ink.height)) continue;
                found += fmt::format("{}{}: {:.0f}%", found.empty() ? "" : "; ", cell->Path(), 100 * sight.Shown);
                if (sight.Covered * sight.Ink.height >= beyond && !sight.CoverPath.empty())
                    found += " under " + sight.CoverPath;
            }
        }
    }
    return found.empty() ? "none" : found;
}

const Value Cut("lists.cut", &ReadCut);

} // namespace
} // namespace Korvalen::Playtest
