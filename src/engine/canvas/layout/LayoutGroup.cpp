/*
 * Sizes and places the children of an element in a row, a column or a grid. Measure and Arrange of
 * the base class refresh the list of children and then hand over to the subclass, whose methods
 * work from that list. Rows and columns share one implementation that treats the main axis and the
 * cross axis differently. Every placement ends in PlaceChild, which changes one axis at a time.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/layout/Fitters.h"
#include "engine/canvas/layout/LayoutElement.h"

namespace Korvalen::Engine {

DESCRIBE(LayoutGroup, UiBehaviour) {
    type.Property("Padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding);
    type.Property("Align", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
}

DESCRIBE(LinearLayoutGroup, LayoutGroup) {
    type.Property("Spacing", &LinearLayoutGroup::Spacing, &LinearLayoutGroup::SetSpacing);
    type.Property("Reverse", &LinearLayoutGroup::ReverseArrangement, &LinearLayoutGroup::SetReverseArrangement);
    type.Property("ControlsWidth", &LinearLayoutGroup::ControlsWidth, &LinearLayoutGroup::SetControlsWidth);
    type.Property("ControlsHeight", &LinearLayoutGroup::ControlsHeight, &LinearLayoutGroup::SetControlsHeight);
    type.Property("ExpandsWidth", &LinearLayoutGroup::ExpandsWidth, &LinearLayoutGroup::SetExpandsWidth);
    type.Property("ExpandsHeight", &LinearLayoutGroup::ExpandsHeight, &LinearLayoutGroup::SetExpandsHeight);
}

DESCRIBE(HorizontalLayoutGroup, LinearLayoutGroup) {
    type.Shorthand({"Spacing", "Align"});
}

DESCRIBE(VerticalLayoutGroup, LinearLayoutGroup) {
    type.Shorthand({"Spacing", "Align"});
}

DESCRIBE(GridLayoutGroup, LayoutGroup) {
    type.Property("CellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize);
    type.Property("Spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing);
    type.Property("Columns", &GridLayoutGroup::Columns, &GridLayoutGroup::SetColumns);
    type.Property("Rows", &GridLayoutGroup::Rows, &GridLayoutGroup::SetRows);
}

LayoutSizes LayoutGroup::Measure(Axis axis) {
    // This must come first, as MeasureChildren only reads the list and would otherwise count
    // children as they were last time.
    CollectChildren();
    LayoutSizes sizes = MeasureChildren(axis);
    sizes.Min += _padding.Total(axis);
    sizes.Preferred += _padding.Total(axis);
    // Flexible gets no padding because it is a share, not a length.
    return sizes;
}

void LayoutGroup::Arrange(Axis axis) {
    CollectChildren();
    ArrangeChildren(axis);
}

float LayoutGroup::InnerSize(Axis axis) const {
    return RectTransform().Size()[axis] - _padding.Total(axis);
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
    // With a leading padding of 10, an inner size of 100, content of 60 and a share of 0.5, the
    // start is 10 + 40 * 0.5 = 30. Content larger than the room gives a negative remainder, so it
    // overhangs according to the same share.
    return _padding.Leading(axis) + (InnerSize(axis) - size) * LeadingShare(_alignment)[axis];
}

void LayoutGroup::PlaceChild(Engine::RectTransform& child, Axis axis, float start, float size) {
    constexpr Vector2 TopLeft{0, 1};
    Vector2 sizes = child.Size();
    Vector2 position = child.AnchoredPosition();
    sizes[axis] = size;
    // `start` counts from the left or the top, while y points up. For a start of 10, a size of 40
    // and a pivot of 0.25, x is 20 and y is -40.
    position[axis] = axis == Horizontal ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
    child.SetAnchors(TopLeft, TopLeft);
    // Both anchors are now at one point, so the size delta is the size itself. The other axis gets
    // back the size read before the anchors moved.
    child.SetSizeDelta(sizes);
    child.SetAnchoredPosition(position);
}

void LayoutGroup::SetDirty() {
    if (IsActiveAndEnabled()) Layout::MarkForRebuild(RectTransform());
}

void LayoutGroup::OnDeactivated() {
    // SetDirty would do nothing once the group no longer counts as active, so the mark is made
    // directly.
    Layout::MarkForRebuild(RectTransform());
}

void LayoutGroup::CollectChildren() {
    _children.clear();
    for (Transform* child : GetTransform().Children()) {
        Engine::RectTransform* rect = Engine::RectTransform::Of(*child);
        const LayoutElement* element = FindRunning<LayoutElement>(*child);
        // Inactive children and those that ask to be ignored take no room and are not moved.
        if (rect && child->Owner().IsActiveSelf() && !(element && element->IgnoreLayout())) _children.push_back(rect);
    }
}

LayoutSizes LinearLayoutGroup::MeasureChildren(Axis axis) const {
    const auto combine = [&](float total, float size) {
        // Widths of 30 and 50 make 80 plus gaps in a row, but 50 in a column.
        return axis == _mainAxis ? total + size : std::max(total, size);
    };
    // The count is unsigned, so without the test for an empty list the subtraction would wrap
    // round to a huge number.
    const float gaps = axis == _mainAxis && !Children().empty() ? _spacing * (Children().size() - 1) : 0;
    LayoutSizes total{gaps, gaps, 0};
    for (const Engine::RectTransform* child : Children()) {
        const LayoutSizes sizes = MeasureChild(*child, axis);
        total = {combine(total.Min, sizes.Min), combine(total.Preferred, sizes.Preferred),
                 combine(total.Flexible, sizes.Flexible)};
    }
    return total;
}

void LinearLayoutGroup::ArrangeChildren(Axis axis) {
    if (axis == _mainAxis) {
        ArrangeAlong(axis);
    } else {
        ArrangeAcross(axis);
    }
}

bool LinearLayoutGroup::Controls(const Engine::RectTransform& child, Axis axis) const {
    if (axis == Horizontal ? _controlsWidth : _controlsHeight) return true;
    LayoutElement* element = FindRunning<LayoutElement>(child);
    const LayoutSizes wishes = element ? element->Measure(axis) : LayoutSizes{};
    // An element without overrides has -1 everywhere and stays uncontrolled; even a wish of 0
    // hands the child's size to the group.
    return wishes.Min >= 0 || wishes.Preferred >= 0 || wishes.Flexible >= 0;
}

LayoutSizes LinearLayoutGroup::MeasureChild(const Engine::RectTransform& child, Axis axis) const {
    // An uncontrolled child has its own size as the minimum, and the next line raises Preferred to
    // it, so its cell never shrinks below the child.
    LayoutSizes sizes = Controls(child, axis) ? Layout::Measure(child, axis) : LayoutSizes{OwnSize(child, axis), -1, 0};
    sizes.Preferred = std::max(sizes.Preferred, sizes.Min);
    // Expanding gives a weight of at least 1 and keeps a larger one. For an uncontrolled child it
    // widens the cell, not the child.
    if (axis == Horizontal ? _expandsWidth : _expandsHeight) sizes.Flexible = std::max(sizes.Flexible, 1.0f);
    return sizes;
}

float LinearLayoutGroup::OwnSize(const Engine::RectTransform& child, Axis axis) {
    const ContentSizeFitter* fitter = FindRunning<ContentSizeFitter>(child);
    // The child's fitter has its turn after this group, so its coming size counts rather than the
    // present one.
    return (fitter ? fitter->FittedSize(axis) : std::nullopt).value_or(child.Size()[axis]);
}

void LinearLayoutGroup::ArrangeAlong(Axis axis) {
    const LayoutSizes total = MeasureChildren(axis);
    const float room = InnerSize(axis);
    // With totals of 100 and 200 and room for 150, growth is 0.5, and a child between 20 and 60
    // gets 40. The gaps are in both totals, so only the children give way.
    const float growth = Math::InverseLerp(total.Min, total.Preferred, room);
    // Room beyond the preferred total is shared by weight: 60 spare over weights of 1 and 2 adds
    // 20 and 40. With no weights there is no spare to share, which also avoids dividing by zero
    // below.
    const float spare = total.Flexible > 0 ? std::max(room - total.Preferred, 0.0f) : 0;
    float start = AlignedStart(axis, Math::Lerp(total.Min, total.Preferred, growth) + spare);

    const size_t count = Children().size();
    for (size_t index = 0; index < count; ++index) {
        Engine::RectTransform& child = *Children()[_reverse ? count - 1 - index : index];
        const LayoutSizes sizes = MeasureChild(child, axis);
        const float size =
            Math::Lerp(sizes.Min, sizes.Preferred, growth) + (spare > 0 ? spare * sizes.Flexible / total.Flexible : 0);
        PlaceInCell(child, axis, start, size);
        start += size + _spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
    for (Engine::RectTransform* child : Children()) {
        const LayoutSizes sizes = MeasureChild(*child, axis);
        const float size =
            Math::Clamp(InnerSize(axis), sizes.Min, sizes.Flexible > 0 ? Math::Infinity : sizes.Preferred);
        PlaceInCell(*child, axis, AlignedStart(axis, size), size);
    }
}

void LinearLayoutGroup::PlaceInCell(Engine::RectTransform& child, Axis axis, float start, float size) const {
    const float taken = Controls(child, axis) ? size : OwnSize(child, axis);
    // An uncontrolled child of 60 in a cell of 100 moves in by 20 when centred; a controlled one
    // fills its cell, so the shift is 0.
    PlaceChild(child, axis, start + (size - taken) * LeadingShare(ChildAlignment())[axis], taken);
}

LayoutSizes GridLayoutGroup::MeasureChildren(Axis axis) const {
    const float extent = Extent(axis, CellCounts()[axis]);
    const bool canNarrow = axis == Horizontal && _columns <= 0 && _rows <= 0;
    // A grid with neither count fixed can wrap down to a single column, so its minimum width is
    // one cell. An empty grid keeps 0.
    return {canNarrow ? std::min(extent, _cellSize.x) : extent, extent, 0};
}

void GridLayoutGroup::ArrangeChildren(Axis axis) {
    const Vector2Int counts = CellCounts();
    const float start = AlignedStart(axis, Extent(axis, counts[axis]));
    int index = 0;
    for (Engine::RectTransform* child : Children()) {
        // With three cells a line, the child at index 5 stands at column 1, row 2 when filling by
        // column, and at column 2, row 1 otherwise.
        const Vector2Int cell = FillsByColumn() ? Vector2Int(index / counts.y, index % counts.y)
                                                : Vector2Int(index % counts.x, index / counts.x);
        PlaceChild(*child, axis, start + cell[axis] * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
        ++index;
    }
}

Vector2Int GridLayoutGroup::CellCounts() const {
    const int count = static_cast<int>(Children().size());
    // An empty grid leaves here because the clamp below needs an upper bound of at least 1.
    if (count == 0) return Vector2Int(0);
    // The last cell has no gap after it, so one gap is added to the width: (320 + 10) / (100 + 10)
    // fits 3. The small extra keeps rounding from losing a cell that fits exactly.
    const int fitting = Math::FloorToInt((InnerSize(Horizontal) + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x));
    // At least 1 a line keeps the divisions here and in ArrangeChildren valid, and at most `count`
    // keeps empty cells out of the extent that gets aligned.
    const int perLine = std::clamp(FillsByColumn() ? _rows : (_columns > 0 ? _columns : fitting), 1, count);
    // Rounds up, so 7 children at 3 a line take 3 lines.
    const int lines = (count + perLine - 1) / perLine;
    return FillsByColumn() ? Vector2Int(lines, perLine) : Vector2Int(perLine, lines);
}

float GridLayoutGroup::Extent(Axis axis, int cells) const {
    // Three cells of 100 with gaps of 10 take 320. Without the test, no cells would give minus one
    // gap.
    return cells > 0 ? cells * (_cellSize[axis] + _spacing[axis]) - _spacing[axis] : 0;
}

} // namespace Korvalen::Engine
