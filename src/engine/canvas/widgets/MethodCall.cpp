/*
 * Runs a method that content names, on an object found at call time. The search climbs from the
 * target, or else the caller, to the first object with a component that has the method, and the
 * call goes to that object.
 */
#include "engine/canvas/widgets/MethodCall.h"

#include "engine/assets/Describe.h"

#include <algorithm>

namespace Korvalen::Engine {

DESCRIBE(MethodCall) {
    REQUIRED(Method);
    FIELD(Target);
    type.Shorthand({"Method"});
}

SceneObject& MethodCall::Receiver(SceneObject& caller) const {
    const auto hasMethod = [this](const auto& component) { return HasMethod(*component, Method, 0); };
    for (Transform* level = &(Target ? *Target : caller).GetTransform(); level; level = level->Parent().Get()) {
        if (std::ranges::any_of(level->Owner().Components(), hasMethod)) return level->Owner();
    }
    throw ContentError("'{}' calls the unknown method '{}'", caller.GetTransform().Path(), Method);
}

void MethodCall::Invoke(SceneObject& caller) const {
    Receiver(caller).CallMethod(Method);
}

// The list is taken by value, so a call that changes the caller's own list does not disturb the
// loop.
void MethodCall::InvokeAll(std::vector<MethodCall> calls, SceneObject& caller) {
    for (const MethodCall& call : calls) call.Invoke(caller);
}

} // namespace Korvalen::Engine
