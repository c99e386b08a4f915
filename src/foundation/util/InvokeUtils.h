#pragma once

#include "engine/assets/TypeInfo.h"
#include "foundation/Enterprise.h"

namespace Korvalen::Enterprise::InvokeUtils {

/// Calls the described method of that name and argument count. A target without one is skipped, which gives false.
inline bool Invoke(Engine::Trackable& target, std::string_view methodName, std::span<const Payload> arguments = {}) {
    return Engine::CallMethod(target, methodName, arguments);
}

} // namespace Korvalen::Enterprise::InvokeUtils
