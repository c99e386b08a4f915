/*
 * Holds size wishes for each axis and hands them to Layout::Measure as one vote among the
 * element's components. Setters go through Change, which marks the layout for rebuilding. A linear
 * group also reads the wishes directly: one that is not negative makes it control the child's size
 * on that axis.
 */
#pragma once

#include "engine/canvas/UiBehaviour.h"
#include "engine/canvas/layout/Layout.h"

namespace Korvalen::Engine {

/// Overrides the sizes that an element asks of its group or fitter. A negative size overrides nothing.
class LayoutElement : public UiBehaviour, public ILayoutElement {
public:
    float MinWidth() const { return _width.Min; }
    void SetMinWidth(float size) { Change(_width.Min, size); }
    float MinHeight() const { return _height.Min; }
    void SetMinHeight(float size) { Change(_height.Min, size); }
    float PreferredWidth() const { return _width.Preferred; }
    void SetPreferredWidth(float size) { Change(_width.Preferred, size); }
    float PreferredHeight() const { return _height.Preferred; }
    void SetPreferredHeight(float size) { Change(_height.Preferred, size); }
    float FlexibleWidth() const { return _width.Flexible; }
    void SetFlexibleWidth(float share) { Change(_width.Flexible, share); }
    float FlexibleHeight() const { return _height.Flexible; }
    void SetFlexibleHeight(float share) { Change(_height.Flexible, share); }
    /// The parent's group leaves the element where it is.
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

    LayoutSizes Measure(Axis axis) override { return axis == Axis::Horizontal ? _width : _height; }
    // One above the default of 0, so a preferred width of 50 set here beats a component of default
    // priority that asks for 120.
    int LayoutPriority() const override { return 1; }

protected:
    void OnActivated() override { SetDirty(); }
    void OnDeactivated() override { SetDirty(); }

private:
    // `field` must be a member of _width or _height, as the change is written straight through the
    // reference.
    void Change(float& field, float value);
    void SetDirty();

    // Both begin with -1 throughout, so a new component overrides nothing.
    LayoutSizes _width;
    LayoutSizes _height;
    bool _ignoreLayout = false;
};

} // namespace Korvalen::Engine
