#include "data/events/BaseLiveOpsEventConfig.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "engine/core/ClassName.h"
#include "engine/core/text/Format.h"
#include "engine/core/time/SavedClock.h"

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

EventTime BaseLiveOpsEventConfig::ReadPlayersStart(Enterprise::IPreferences& preferences, const std::string& key,
                                                   StartStamp form) const {
    std::optional<EventTime> saved;
    if (const std::optional<int64_t> number = Enterprise::SavedDataDamage::StampNumber(preferences, key)) {
        // Unix milliseconds of the calendar, or else a date packed with its kind, whose numbers lie far beyond them.
        constexpr int64_t earliest = -62'135'596'800'000;
        constexpr int64_t latest = 253'402'300'799'999;
        // Stored as the moment it was, and read back as that moment, which no zone or change of the clocks moves, so
        // that a launch in another zone, in an hour that the clocks show twice or after they changed keeps the
        // player's days; a start stamped on a clock that stood far ahead and was put right comes back with it.
        if (earliest < *number && *number < latest)
            saved =
                EventTime::FromUtc(Engine::SavedClock::BroughtBack(EventTime::FromUnixMilliseconds(*number).Moment()));
        else
            saved = EventTime::FromSaved(preferences.GetDateTime(key));
    }
    if (IsPlayersStart(key, saved)) return *saved;
    // A damaged start must not end the running event: the player's days run again from now, within the window.
    const EventTime now = EventTime::Now();
    if (form == StartStamp::UnixMilliseconds)
        preferences.Set(key, now.Moment().ToUnixMilliseconds());
    else
        preferences.Set(key, now.Moment());
    preferences.Save();
    return now;
}

void BaseLiveOpsEventConfig::Dispose() {
    if (!std::exchange(_disposed, true)) DisposeCreatives();
}

std::string BaseLiveOpsEventConfig::ToString() const {
    return Engine::Format("{0} (Id={1}, Enabled={2})", Engine::ClassNameOf(*this), Id, Enabled());
}

} // namespace Korvalen::Brisklane
