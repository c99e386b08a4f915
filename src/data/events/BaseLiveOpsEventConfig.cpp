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
    return _startWindowTime != DateTime() && IsNowBetween(_startWindowTime, _endWindowTime);
}

void BaseLiveOpsEventConfig::SetWindow(const EventWindow& window) {
    // A moment of UTC is measured as the moment that the local clock shows then; a reading of the local clock is one.
    const auto onTheDevicesClock = [](DateTime time) {
        return time.Kind() == DateTimeKind::Utc ? time.ToLocalTime() : time;
    };
    _startWindowTime = onTheDevicesClock(window.Start);
    _endWindowTime = onTheDevicesClock(window.End);
}

void BaseLiveOpsEventConfig::Dispose() {
    if (!std::exchange(_disposed, true)) DisposeCreatives();
}

std::string BaseLiveOpsEventConfig::ToString() const {
    return Engine::Format("{0} (Id={1}, Enabled={2})", Engine::ClassNameOf(*this), Id, Enabled());
}

} // namespace Korvalen::Brisklane
