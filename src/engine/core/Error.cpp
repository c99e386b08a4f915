#include "engine/core/Error.h"

#include "engine/core/ClassName.h"

#include <dlfcn.h>
#include <execinfo.h>

namespace Korvalen::Engine {

Error::Error(std::string_view message) : std::runtime_error(std::string(message)) {
    _frameCount = backtrace(_frames.data(), static_cast<int>(_frames.size()));
}

std::vector<std::string> Error::StackTrace() const {
    std::vector<std::string> names;
    for (int i = 1; i < _frameCount; ++i) {
        Dl_info symbol{};
        if (dladdr(_frames[i], &symbol) && symbol.dli_sname) names.push_back(Demangle(symbol.dli_sname));
    }
    return names;
}

void ThrowMissing(const std::type_info& type) {
    throw MissingObjectError("The {} is not set, or has been destroyed", ClassName(type));
}

} // namespace Korvalen::Engine
