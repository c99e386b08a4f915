#pragma once

#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace Korvalen::Engine {

/// A call that content wires to a widget: a described method without arguments, found by name.
struct MethodCall {
    std::string Method;
    /// The object whose components are searched; unless set, the caller's own and then each of its ancestors.
    Ref<SceneObject> Target;

    /// Throws when no component has the method.
    void Invoke(SceneObject& caller) const;
    static void InvokeAll(std::vector<MethodCall> calls, SceneObject& caller);
};

} // namespace Korvalen::Engine
