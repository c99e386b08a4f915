#pragma once

#include "engine/canvas/RectTransform.h"

namespace Korvalen::Engine {

/// What an element asks for along one axis. A negative value has no opinion.
struct LayoutSizes {
    float Min = -1;
    float Preferred = -1;
    /// Its share of the room that is left when all have their preferred size.
    float Flexible = -1;
};

/// A component that has a say in its element's size. Heights are asked for after widths have been set.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual LayoutSizes Measure(Axis axis) = 0;
    /// The highest priority with an opinion wins; among equals, the largest value.
    virtual int LayoutPriority() const { return 0; }
};

/// A component that sizes its own element, before any group on it arranges the children.
class ILayoutSelfController {
public:
    virtual ~ILayoutSelfController() = default;
    virtual void ApplyLayout(Axis axis) = 0;
};

/// Automatic layout. It runs only for elements that were marked, before the next draw or when forced.
struct Layout {
    static void MarkForRebuild(RectTransform& element);
    /// Lays the element and what it controls out now.
    static void ForceRebuild(RectTransform& element);
    /// False when nothing was marked.
    static bool RebuildMarked();

    /// The verdict of all the element's components; no value is negative, and Preferred is at least Min.
    static LayoutSizes Measure(const RectTransform& element, Axis axis);
    static float PreferredSize(const RectTransform& element, Axis axis) { return Measure(element, axis).Preferred; }
};

} // namespace Korvalen::Engine
