/*
 * Keeps the window and the intro state of a timed roulette event. TryTakeWindow checks the
 * scheduled times, holds them to the window already met and stores the result;
 * ArmIntroForNewWindow then compares the hash of the scheduled start with the stored one and arms
 * the intro when they differ. That order matters, because both read the same stored hash and the
 * second overwrites it. The intro flag, the hash and the window met live in UserPrefs, while the
 * start and end times are held in memory.
 */
#include "meta/shop/roulette/RouletteEventManager.h"

#include "backend/persistence/UserPrefs.h"
#include "data/events/EventWindow.h"
#include "data/events/MetEvent.h"
#include "engine/core/math/Hash.h"
#include "engine/core/text/Parse.h"
#include "engine/core/time/Countdown.h"
#include "meta/collection/YardManager.h"
#include "player/FarMeeting.h"
#include "player/ItemConfigEventManager.h"
#include "services/ads/BrskVideoClipManager.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

bool RouletteEventManager::IsBetweenEventTime() const {
    // The time is read once so that both bounds are tested against the same instant. The end is
    // exclusive: DbgEndIn with an empty span closes the window at once.
    const EventTime now = EventTime::Now();
    return EventEnabled && StartTime <= now && now < EndTime;
}

TimeSpan RouletteEventManager::EventTimeLeft() const {
    return Engine::Countdown::Until(EndTime);
}

bool RouletteEventManager::IntroEnabled() const {
    return DbgForceTutorial || UserPrefs::GetBool(_keys.Intro);
}

void RouletteEventManager::SetIntroEnabled(bool enabled) {
    UserPrefs::SetBool(_keys.Intro, enabled);
}

// Only asks: the intro stays armed until SetIntroEnabled(false) is called.
bool RouletteEventManager::ShowIntro() {
    return IsActive() && IntroEnabled() && VideoClipManager->CanShowDeliveryPackageAndVideoForRandomReward() &&
           YardManager->CanShowDeliveryPackage();
}

void RouletteEventManager::DbgEndIn(TimeSpan span) {
    // Changes the end in memory alone; a later successful TryTakeWindow sets it from the schedule
    // again.
    EndTime = EventTime::Now() + span;
}

namespace {

/// The hash that a window is known by: its scheduled start's, which no change of zone moves.
int WindowHashOf(const EventTime& scheduledStart) {
    return Engine::StableHash(std::to_string(scheduledStart.Time().Ticks()));
}

} // namespace

std::vector<std::string> RouletteEventManager::PlaceKeys() const {
    const std::string met = fmt::format("MetEvent.{}", _keys.AnalyticsPlace);
    std::vector<std::string> keys{met, met + ".Zone", met + ".Entry", met + ".Window", _keys.WindowHash, _keys.Intro};
    if (_keys.Own) keys.emplace_back(_keys.Own);
    return keys;
}

void RouletteEventManager::UndoIfPutRight() {
    const std::vector<std::string> keys = PlaceKeys();
    // The views point into keys, which must therefore outlive the call that uses them.
    const std::vector<std::string_view> place(keys.begin(), keys.end());
    FarMeeting(UserPrefs::Preferences(), _keys.AnalyticsPlace).UndoIfPutRight(place);
}

MetEvent RouletteEventManager::Met() const {
    return MetEvent(UserPrefs::Preferences(), _keys.AnalyticsPlace);
}

bool RouletteEventManager::TryTakeWindow(int64_t startingTime, int64_t endingTime, std::string_view entry) {
    if (startingTime < 1 || endingTime < 1) {
        ReportFault(startingTime < 1 ? "no-start-time" : "no-end-time");
        return false;
    }
    // A window that leaves the calendar is refused alone, as every scheduled entry's is.
    const std::optional<EventWindow> scheduled = EventWindow::ReadOnLocalClock(startingTime, endingTime);
    if (!scheduled) {
        ReportFault(EventWindow::OutsideCalendar);
        return false;
    }
    // The members are assigned after the window has proved open, so a refused or closed window
    // leaves the earlier times as they were.
    MetEvent met = Met();
    const EventWindow window = met.Hold({}, startingTime, *scheduled);
    if (EventTime::Now() < window.Start || EventTime::Now() > window.End) return false;
    StartTime = window.Start;
    EndTime = window.End;
    // Taken from the schedule and not from the held window, since the hash must stay the same when
    // the held times differ from the scheduled ones.
    _scheduledStart = scheduled->Start;
    if (WindowHashOf(_scheduledStart) != UserPrefs::GetInt(_keys.WindowHash, -1)) {
        // A different window is about to replace the stored place, so the keys are handed over
        // before Meet writes to them. This relies on ArmIntroForNewWindow not having stored the
        // new hash yet.
        const std::vector<std::string> keys = PlaceKeys();
        const std::vector<std::string_view> place(keys.begin(), keys.end());
        FarMeeting(UserPrefs::Preferences(), _keys.AnalyticsPlace).BeforeNewEntry(place, std::nullopt);
    }
    met.Meet({}, startingTime, window, endingTime, EntryKind, entry);
    return true;
}

// Needs a successful TryTakeWindow first, which sets the scheduled start. A second call for the
// same window finds its own hash and returns false, so an intro already seen is not armed again.
bool RouletteEventManager::ArmIntroForNewWindow() {
    const int hash = WindowHashOf(_scheduledStart);
    // A stored hash that is no whole number cannot tell another window from this one: it is taken for this one's and
    // written anew, so that damage to it alone shows no intro that was seen again. Gone, it is a new window's.
    const std::optional<std::string> stored = UserPrefs::GetStringOrNull(_keys.WindowHash);
    if (stored && !Engine::TryParseInt(*stored)) {
        UserPrefs::SetInt(_keys.WindowHash, hash);
        UserPrefs::Save();
        return false;
    }
    if (hash == UserPrefs::GetInt(_keys.WindowHash, -1)) return false;
    SetIntroEnabled(true);
    UserPrefs::SetInt(_keys.WindowHash, hash);
    UserPrefs::Save();
    return true;
}

void RouletteEventManager::ReportFault(const std::string& reason) const {
    ItemConfigEventManager->AddConfigParsingEvent(_keys.AnalyticsPlace, reason);
}

} // namespace Korvalen::Brisklane
