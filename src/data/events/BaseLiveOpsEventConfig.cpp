#include "data/events/BaseLiveOpsEventConfig.h"

#include "engine/core/ClassName.h"
#include "engine/core/text/Format.h"

#include <utility>

namespace Korvalen::Brisklane {

bool IsNowBetween(DateTime start, DateTime end) {
    const DateTime now = Engine::Clock::Now();
    return start <= now && now < end;
}

bool BaseLiveOpsEventConfig::Active() const {
    return IsNowBetween(StartTime, EndTime);
}

bool BaseLiveOpsEventConfig::WindowEnabled() const {
    return StartWindowTime != DateTime() && IsNowBetween(StartWindowTime, EndWindowTime);
}

void BaseLiveOpsEventConfig::Dispose() {
    if (!std::exchange(_disposed, true)) DisposeCreatives();
}

std::string BaseLiveOpsEventConfig::ToString() const {
    return Engine::Format("{0} (Id={1}, Enabled={2})", Engine::ClassNameOf(*this), Id, Enabled());
}

} // namespace Korvalen::Brisklane
