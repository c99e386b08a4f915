#pragma once

#include "engine/canvas/UiBehaviour.h"
#include "engine/canvas/layout/Layout.h"

#include <vector>

namespace Korvalen::Engine {

/// Places its element's active children, whose anchors become the top left corner.
class LayoutGroup : public UiBehaviour, public ILayoutElement {
public:
    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding) { Change(_padding, padding); }
    Alignment ChildAlignment() const { return _alignment; }
    void SetChildAlignment(Alignment alignment) { Change(_alignment, alignment); }

    LayoutSizes Measure(Axis axis) final;
    void Arrange(Axis axis);

protected:
    /// Without the padding.
    virtual LayoutSizes MeasureChildren(Axis axis) const = 0;
    virtual void ArrangeChildren(Axis axis) = 0;

    const std::vector<Engine::RectTransform*>& Children() const { return _children; }
    /// The rectangle's size less the padding.
    float InnerSize(Axis axis) const;
    /// Where content of this size starts when aligned, from the left or the top.
    float AlignedStart(Axis axis, float size) const;
    static void PlaceChild(Engine::RectTransform& child, Axis axis, float start, float size);

    template <class T>
    void Change(T& field, const T& value) {
        if (Assign(field, value)) {
            SetDirty();
        }
    }
    void SetDirty();
    void OnChildrenChanged() override { SetDirty(); }
    void OnActivated() override { SetDirty(); }
    void OnDeactivated() override;

private:
    void CollectChildren();

    Insets _padding;
    Alignment _alignment = Alignment::Center;
    std::vector<Engine::RectTransform*> _children;
};

/// A row or a column. A child keeps its own size unless the group controls that axis or the child's LayoutElement
/// asks for a size on it.
class LinearLayoutGroup : public LayoutGroup {
public:
    Axis MainAxis() const { return _mainAxis; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }
    bool ReverseArrangement() const { return _reverse; }
    void SetReverseArrangement(bool reverse) { Change(_reverse, reverse); }
    /// Children get the size that they ask for.
    bool ControlsWidth() const { return _controlsWidth; }
    void SetControlsWidth(bool controls) { Change(_controlsWidth, controls); }
    bool ControlsHeight() const { return _controlsHeight; }
    void SetControlsHeight(bool controls) { Change(_controlsHeight, controls); }
    /// Children share the spare room, as if all were flexible.
    bool ExpandsWidth() const { return _expandsWidth; }
    void SetExpandsWidth(bool expands) { Change(_expandsWidth, expands); }
    bool ExpandsHeight() const { return _expandsHeight; }
    void SetExpandsHeight(bool expands) { Change(_expandsHeight, expands); }

protected:
    explicit LinearLayoutGroup(Axis mainAxis) : _mainAxis(mainAxis) {}

    LayoutSizes MeasureChildren(Axis axis) const override;
    void ArrangeChildren(Axis axis) override;

private:
    bool Controls(const Engine::RectTransform& child, Axis axis) const;
    LayoutSizes MeasureChild(const Engine::RectTransform& child, Axis axis) const;
    static float OwnSize(const Engine::RectTransform& child, Axis axis);
    void ArrangeAlong(Axis axis);
    void ArrangeAcross(Axis axis);
    void PlaceInCell(Engine::RectTransform& child, Axis axis, float start, float size) const;

    Axis _mainAxis;
    float _spacing = 0;
    bool _reverse = false;
    bool _controlsWidth = false;
    bool _controlsHeight = false;
    bool _expandsWidth = false;
    bool _expandsHeight = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

/// Equal cells, row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { Change(_cellSize, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { Change(_spacing, spacing); }
    /// With neither count above 0, a row has as many cells as fit.
    int Columns() const { return _columns; }
    void SetColumns(int columns) { Change(_columns, columns); }
    /// Fixing the rows instead fills column by column.
    int Rows() const { return _rows; }
    void SetRows(int rows) { Change(_rows, rows); }

protected:
    LayoutSizes MeasureChildren(Axis axis) const override;
    void ArrangeChildren(Axis axis) override;

private:
    bool FillsByColumn() const { return _columns <= 0 && _rows > 0; }
    Vector2Int CellCounts() const;
    float Extent(Axis axis, int cells) const;

    Vector2 _cellSize{100};
    Vector2 _spacing{0};
    int _columns = 0;
    int _rows = 0;
};

} // namespace Korvalen::Engine
