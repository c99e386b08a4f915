#include "ui/toolkit/lists/WholeRows.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/core/Cast.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Korvalen::Brisklane {

namespace {

/// In canvas units: what a row may show or hide at an edge and still count as whole or out of sight.
constexpr float Slack = 2;

struct Span {
    float Low;
    float High;
};

/// The rows' spans on the view's axis, from the content's children down into those taller than the view.
void GatherRows(const Engine::Transform& parent, const Engine::RectTransform& view, float viewHeight, int depth,
                std::vector<Span>& rows) {
    for (const Engine::Transform* child : parent.Children()) {
        const auto* row = Engine::CastTo<const Engine::RectTransform>(child);
        if (!row || !child->Owner().IsActiveInHierarchy()) continue;
        float low = INFINITY, high = -INFINITY;
        for (const Vector3& corner : row->WorldCorners()) {
            const float y = view.InverseTransformPoint(corner).y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
        if (high - low < 1) continue;
        if (high - low > viewHeight && depth < 2)
            GatherRows(*child, view, viewHeight, depth + 1, rows);
        else
            rows.push_back({low, high});
    }
}

} // namespace

float WholeRowsAtFoot(Engine::ScrollRect& list, float footPadding) {
    Engine::RectTransform& content = *list.Content;
    Engine::LayoutGroup* group = content.GetComponent<Engine::LayoutGroup>().Get();
    if (group && group->Padding().Bottom != footPadding) {
        Engine::Insets padding = group->Padding();
        padding.Bottom = footPadding;
        group->SetPadding(padding);
    }
    Engine::Canvas::ForceUpdate();
    Engine::Layout::ForceRebuild(content);

    const Engine::RectTransform& view = list.ViewRect();
    const Engine::Rect shown = view.LocalRect();
    float low = INFINITY;
    for (const Vector3& corner : content.WorldCorners()) low = std::min(low, view.InverseTransformPoint(corner).y);
    const float height = content.LocalRect().height * content.LocalScale().y;
    const float hidden = height - shown.height;
    if (hidden <= Slack) return 0;

    // At the foot the content's bottom stands on the view's: every row moves by the same amount.
    const float rise = shown.Min().y - low;
    const float top = shown.Max().y;
    std::vector<Span> rows;
    GatherRows(content, view, shown.height, 0, rows);
    for (const Span& row : rows) {
        const float below = row.Low + rise, above = row.High + rise;
        const float visible = top - below;
        if (visible <= Slack || above - top <= Slack) continue;
        if (visible < (above - below) / 2 && group) {
            Engine::Insets padding = group->Padding();
            padding.Bottom = footPadding + visible;
            group->SetPadding(padding);
            Engine::Layout::ForceRebuild(content);
            return 0;
        }
        return std::clamp((above - top) / hidden, 0.f, 1.f);
    }
    return 0;
}

} // namespace Korvalen::Brisklane
