/*
 * Breaks the children into columns by the group's inner height, then measures or places them from
 * that split. Nothing is cached: measuring and both arranging passes call Columns() afresh. The
 * horizontal pass therefore works with the height that the element has at that moment.
 */
#include "engine/canvas/layout/ColumnsLayoutGroup.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/layout/Fitters.h"

namespace Korvalen::Engine {

DESCRIBE(ColumnsLayoutGroup, LayoutGroup) {
    type.Property("Spacing", &ColumnsLayoutGroup::Spacing, &ColumnsLayoutGroup::SetSpacing);
    type.Shorthand({"Spacing", "Align"});
}

int ColumnsLayoutGroup::ColumnCount() const {
    return static_cast<int>(Columns().size());
}

Vector2 ColumnsLayoutGroup::Footprint(const Engine::RectTransform& child) {
    // A child's own fitter runs only after its group has arranged it, so the size that it is going
    // to set is asked for here.
    const ContentSizeFitter* fitter = FindRunning<ContentSizeFitter>(child);
    Vector2 size = child.Size();
    for (const Axis axis : {Horizontal, Vertical}) {
        size[axis] = (fitter ? fitter->FittedSize(axis) : std::nullopt).value_or(size[axis]);
    }
    const Vector3 scale = child.LocalScale();
    return {size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
}

std::vector<ColumnsLayoutGroup::Column> ColumnsLayoutGroup::Columns() const {
    // A little slack, so that children that fit exactly are not pushed over by rounding.
    const float room = InnerSize(Vertical) + 0.01f;
    std::vector<Column> columns;
    for (size_t index = 0; index < Children().size(); ++index) {
        const Vector2 size = Footprint(*Children()[index]);
        // With room for 100, a spacing of 10 and children 40 high, two reach 90 and the third
        // would reach 140, so it heads a new column. A child taller than the room still gets a
        // column.
        if (columns.empty() || (columns.back().Count > 0 && columns.back().Height + _spacing.y + size.y > room)) {
            // Starting at minus one gap cancels the gap added with the first child: -10 + 10 + 40
            // = 40.
            columns.push_back({index, 0, 0, -_spacing.y});
        }
        Column& column = columns.back();
        ++column.Count;
        column.Width = std::max(column.Width, size.x);
        column.Height += _spacing.y + size.y;
    }
    return columns;
}

LayoutSizes ColumnsLayoutGroup::MeasureChildren(Axis axis) const {
    float extent = 0;
    const std::vector<Column> columns = Columns();
    for (const Column& column : columns) {
        extent = axis == Horizontal ? extent + column.Width : std::max(extent, column.Height);
    }
    if (axis == Horizontal && !columns.empty()) extent += _spacing.x * static_cast<float>(columns.size() - 1);
    return {extent, extent, 0};
}

void ColumnsLayoutGroup::ArrangeChildren(Axis axis) {
    const bool fromRight = LeadingShare(ChildAlignment()).x > 0.75f;
    const float left = Padding().Left;
    const float right = left + InnerSize(Horizontal);
    float edge = 0;
    for (const Column& column : Columns()) {
        const float columnStart = fromRight ? right - edge - column.Width : left + edge;
        float top = Padding().Top;
        for (size_t index = column.First; index < column.First + column.Count; ++index) {
            Engine::RectTransform& child = *Children()[index];
            const Vector2 size = Footprint(child);
            const Vector2 pivot = child.Pivot();
            const Vector2 ownSize = child.Size();
            Vector2 position = child.AnchoredPosition();
            // Only this pass's coordinate is worked out; the other keeps its value until its own
            // pass.
            if (axis == Horizontal) {
                position.x = columnStart + (column.Width - size.x) / 2 + size.x * pivot.x;
            } else {
                // Positions count upwards from the top left anchor, so they are negative: a top of
                // 10, a height of 40 and a pivot of 0.5 give -30.
                position.y = -top - size.y * (1 - pivot.y);
            }
            child.SetAnchors({0, 1}, {0, 1});
            // The child keeps its unscaled size, read before the anchors moved; the scaled
            // footprint only spaces it.
            child.SetSizeDelta(ownSize);
            child.SetAnchoredPosition(position);
            top += size.y + _spacing.y;
        }
        edge += column.Width + _spacing.x;
    }
}

} // namespace Korvalen::Engine
