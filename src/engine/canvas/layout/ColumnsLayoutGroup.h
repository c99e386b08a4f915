#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Korvalen::Engine {

/// Children under one another from the top, each at its own size as scaled, in as many columns as the group's height
/// needs: a child that would reach below the bottom heads a new column. The first column stands at the side that the
/// alignment names (the left for a centred one) and the others follow it towards the other side; each child is
/// centred in its column. For a row of buttons whose number varies, along an edge that something else ends.
class ColumnsLayoutGroup : public LayoutGroup {
public:
    /// Between columns (x) and between the children of a column (y).
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { Change(_spacing, spacing); }

    /// How many columns the active children take now.
    int ColumnCount() const;

protected:
    LayoutSizes MeasureChildren(Axis axis) const override;
    void ArrangeChildren(Axis axis) override;

private:
    struct Column {
        size_t First = 0;
        size_t Count = 0;
        float Width = 0;
        float Height = 0;
    };

    std::vector<Column> Columns() const;
    static Vector2 Footprint(const Engine::RectTransform& child);

    Vector2 _spacing{0};
};

} // namespace Korvalen::Engine
