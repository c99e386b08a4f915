/*
 * Gives a screen element its RectTransform; the check registered for the type calls the same
 * accessor, so a plain transform throws there, with the object's path.
 */
#include "engine/canvas/UiBehaviour.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Engine {

DESCRIBE(UiBehaviour, Component) {
    type.Check([](UiBehaviour& behaviour) { behaviour.RectTransform(); });
}

RectTransform& UiBehaviour::RectTransform() const {
    Engine::RectTransform* rect = Engine::RectTransform::Of(GetTransform());
    if (!rect) throw InvalidOperationError("'{}' is a screen element, so it needs a rect", GetTransform().Path());
    return *rect;
}

} // namespace Korvalen::Engine
