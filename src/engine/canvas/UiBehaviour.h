#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"

namespace Korvalen::Engine {

/// A component of a screen element, that is, of an object whose transform is a RectTransform.
class UiBehaviour : public Component {
public:
    /// Throws when the object has a plain transform.
    Engine::RectTransform& RectTransform() const;

    /// The size or the pivot has changed. Like the next hook, it is called only while the component is running.
    virtual void OnRectSizeChanged() {}
    /// A CanvasGroup on the element or above it has changed what it lets through.
    virtual void OnGroupsChanged() {}

protected:
    /// For setters: stores the value and tells whether it was new.
    template <class T, class Value>
    static bool Assign(T& field, const Value& value) {
        if (field == value) {
            return false;
        }
        field = value;
        return true;
    }
};

} // namespace Korvalen::Engine
