#pragma once

#include "foundation/Enterprise.h"

#include <functional>
#include <string_view>

namespace Korvalen::Enterprise {

/// Where localisation reports missing texts and misuse. Without a callback nothing is logged.
struct LocalizationLogger {
    enum class Level { Verbose, Debug, Warning, Error };
    using Callback = std::function<void(Level level, std::string_view tag, std::string_view message)>;

    static Callback& Logger();
    static void Log(Level level, std::string_view tag, std::string_view message);
};

} // namespace Korvalen::Enterprise
