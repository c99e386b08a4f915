/*
 * Keeps one shared callback, which `Logger()` hands out by reference so that assigning to it
 * changes where `Log` sends its messages.
 */
#include "foundation/localization/LocalizationLogger.h"

#include "engine/core/Static.h"

namespace Korvalen::Enterprise {

LocalizationLogger::Callback& LocalizationLogger::Logger() {
    return Engine::Static<Callback>();
}

void LocalizationLogger::Log(Level level, std::string_view tag, std::string_view message) {
    if (Logger()) Logger()(level, tag, message);
}

} // namespace Korvalen::Enterprise
