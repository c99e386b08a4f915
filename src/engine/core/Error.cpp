/*
 * Records raw return addresses when an error is made and leaves the slow lookup of names to
 * StackTrace.
 */
#include "engine/core/Error.h"

#include "engine/core/ClassName.h"
#include "engine/core/Symbols.h"

#include <execinfo.h>

namespace Korvalen::Engine {

Error::Error(std::string_view message) : std::runtime_error(std::string(message)) {
    _frameCount = backtrace(_frames.data(), static_cast<int>(_frames.size()));
}

std::vector<std::string> Error::StackTrace() const {
    // Frame 0 lies in the Error constructor itself, so it is skipped, and a trace with nothing
    // beyond it is empty.
    if (_frameCount <= 1) return {};
    std::vector<std::string> names = FunctionNames(std::span(_frames.data() + 1, static_cast<size_t>(_frameCount - 1)));
    std::erase(names, std::string());
    return names;
}

void ThrowMissing(const std::type_info& type) {
    throw MissingObjectError("The {} is not set, or has been destroyed", ClassName(type));
}

} // namespace Korvalen::Engine
