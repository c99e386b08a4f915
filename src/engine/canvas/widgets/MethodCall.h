#pragma once

#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace Korvalen::Engine {

/// A call that content wires to a widget: a described method without arguments, found by name.
struct MethodCall {
    std::string Method;
    /// The search goes up from this object, or from the caller's own.
    Ref<SceneObject> Target;

    /// Throws when no component has the method.
    SceneObject& Receiver(SceneObject& caller) const;
    void Invoke(SceneObject& caller) const;
    static void InvokeAll(std::vector<MethodCall> calls, SceneObject& caller);
};

} // namespace Korvalen::Engine
