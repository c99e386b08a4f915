#include "data/events/BaseLiveOpsEventConfig.h"

#include "backend/persistence/SavedDataDamage.h"
#include "engine/core/ClassName.h"
#include "engine/core/text/Format.h"

#include <utility>

namespace Korvalen::Brisklane {

bool IsNowBetween(EventTime start, EventTime end) {
    const EventTime now = EventTime::Now();
    return start <= now && now < end;
}

bool BaseLiveOpsEventConfig::Active() const {
    return IsNowBetween(StartTime, EndTime);
}

bool BaseLiveOpsEventConfig::WindowEnabled() const {
    return _startWindowTime != EventTime() && IsNowBetween(_startWindowTime, _endWindowTime);
}

void BaseLiveOpsEventConfig::SetWindow(const EventWindow& held, const EventWindow& scheduled) {
    _startWindowTime = held.Start;
    _endWindowTime = held.End;
    _scheduledStart = scheduled.Start;
}

void BaseLiveOpsEventConfig::SetPersonalStart(EventTime start) {
    StartTime = start;
    EndTime = EventWindow::PersonalEnd(start, Duration, _endWindowTime);
}

bool BaseLiveOpsEventConfig::IsPlayersStart(std::string_view key, std::optional<EventTime> saved) const {
    // A zone moved since the stamp was made may read a local one a day off either way.
    return Enterprise::SavedDataDamage::IsPlayersStart(key, saved ? std::optional(saved->Moment()) : std::nullopt,
                                                       _startWindowTime.Moment(), EventTime::Now().Moment(),
                                                       TimeSpan::FromHours(26));
}

void BaseLiveOpsEventConfig::Dispose() {
    if (!std::exchange(_disposed, true)) DisposeCreatives();
}

std::string BaseLiveOpsEventConfig::ToString() const {
    return Engine::Format("{0} (Id={1}, Enabled={2})", Engine::ClassNameOf(*this), Id, Enabled());
}

} // namespace Korvalen::Brisklane
