#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Cast.h"
#include "engine/input/Screen.h"
#include "playtest/CanvasGroups.h"
#include "playtest/Extensions.h"
#include "playtest/ShotChecks.h"
#include "playtest/Sight.h"
#include "playtest/Veils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Playtest {
namespace {

using namespace Engine;

/// A row of a list, or a button, that a player sees cut, with what its sight reads.
struct Cut {
    const RectTransform* Element;
    Sight Seen;
    float Hidden;
};

std::string Named(const std::vector<Cut>& cuts) {
    std::string found;
    for (const auto& [element, sight, hidden] : cuts) {
        found += fmt::format("{}{}: {:.0f}%", found.empty() ? "" : "; ", element->Path(), 100 * sight.Shown);
        // Named under a panel where the panel hides more of it than the content's end does.
        if (sight.Covered >= hidden - 0.001f && !sight.CoverPath.empty()) found += " under " + sight.CoverPath;
    }
    return found.empty() ? "none" : found;
}

bool IsReadable(const Canvas& canvas) {
    return canvas.IsRoot() && canvas.Mode != RenderMode::World && canvas.IsBoardShown();
}

/// The rows of the lists on the screen now that an opaque panel drawn over the list, such as a header or a bar, cuts
/// across, or that run out past the end of the list's content. A row that runs out at the view's own edge is not
/// named: it shows that the list goes on.
std::vector<Cut> CutRows(const Sights& sights) {
    std::vector<Cut> cuts;
    for (const Canvas* canvas : Canvas::All()) {
        if (!IsReadable(*canvas)) continue;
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
                    const auto* cell = Engine::CastTo<const RectTransform>(child);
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
                if (const float hidden = CutShare(sight); hidden > 0) cuts.push_back({cell, sight, hidden});
            }
        }
    }
    return cuts;
}

/// The buttons on the screen now whose faces an opaque panel of their screen cuts; in a list, those that its own
/// pictures cut are left to its rows.
std::vector<Cut> CutButtons(const Sights& sights) {
    std::vector<Cut> cuts;
    for (const Canvas* canvas : Canvas::All()) {
        if (!IsReadable(*canvas)) continue;
        for (const Ref<RectTransform>& element : canvas->GetComponentsInChildren<RectTransform>()) {
            if (!element->Owner().IsActiveInHierarchy() || !IsSeenButton(*element) || GroupAlpha(*element) <= 0.5f)
                continue;
            const Ref<ScrollRect> list = element->GetComponentInParent<ScrollRect>();
            const Sight sight = sights.Of(*element, list ? &list->GetTransform() : nullptr);
            if (const float hidden = CutShare(sight); hidden > 0) cuts.push_back({element.Get(), sight, hidden});
        }
    }
    return cuts;
}

/// "lists.cut": every row that `CutRows` finds, as "PATH: N%" with the share of the row that shows beside it and the
/// panel that cuts it, or "none", whether or not the player has moved its list.
Reading ReadCut(std::string_view) {
    return Named(CutRows(Sights()));
}

/// The buttons whose faces an opaque panel cuts where no scrolling of the player's put them, outside a list or in one
/// that rests where its screen set it; of those in lists, or of the others.
std::vector<Cut> HeldButtons(std::optional<bool> inLists) {
    std::vector<Cut> found = CutButtons(Sights());
    std::erase_if(found, [&](const Cut& button) {
        return !IsHeldToCovers(button.Seen) ||
               (inLists && *inLists != static_cast<bool>(button.Element->GetComponentInParent<ScrollRect>()));
    });
    return found;
}

/// "panels.cut": every button that `HeldButtons` finds, as "PATH: N%" with the share that shows, or "none".
Reading ReadPanelCut(std::string_view) {
    return Named(HeldButtons(std::nullopt));
}

const Value Cut("lists.cut", &ReadCut);
const Value PanelCut("panels.cut", &ReadPanelCut);

} // namespace

std::string FindCutButtons(bool inLists) {
    return Named(HeldButtons(inLists));
}

} // namespace Korvalen::Playtest
