#pragma once

#include "data/events/EventTime.h"
#include "engine/core/Dep.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskVideoClipManager;
class ItemConfigEventManager;
class MetEvent;
class YardManager;

/// What the roulette's two timed events share: a window, and an intro that shows once for each window. The configured
/// times are read on the local clock (`EventWindow::ReadOnLocalClock`), so an event opens at the same hour everywhere,
/// and held to the window that the player has met (`MetEvent`), so that no change of zone brings an earlier one back.
class RouletteEventManager : public Engine::Trackable {
public:
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::YardManager> YardManager;
    Dep<Brisklane::ItemConfigEventManager> ItemConfigEventManager;
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;

    EventTime StartTime;
    EventTime EndTime;
    /// A window was found; it stays set when the window is over.
    bool EventEnabled = false;

    virtual bool IsActive() = 0;
    bool IsBetweenEventTime() const;
    TimeSpan EventTimeLeft() const;
    /// The intro is still to be shown.
    bool IntroEnabled() const;
    void SetIntroEnabled(bool enabled);
    bool ShowIntro();

    // For the developer menu.
    /// Counts the intro as still to be shown.
    bool DbgForceTutorial = false;
    /// Moves the end to that long from now.
    void DbgEndIn(TimeSpan span);

protected:
    struct Keys {
        const char* AnalyticsPlace;
        const char* WindowHash;
        const char* Intro;
        /// A key of the window's own beside them, which a new window sets afresh, or none.
        const char* Own = nullptr;
    };

    explicit RouletteEventManager(Keys keys) : _keys(keys) {}

    /// Makes it the window when it is valid and open now. The times are Unix milliseconds; `entry`, the schedule's
    /// entry as `KeptEntry` gives it, is kept with the window met (`MetEvent::Meet`).
    bool TryTakeWindow(int64_t startingTime, int64_t endingTime, std::string_view entry);
    /// The window met, kept with its entry.
    MetEvent Met() const;
    /// The kind of the entries that `Met` keeps.
    static constexpr std::string_view EntryKind = "roulette-window";
    /// Called at launch, before the schedule is read: a window that a device's clock far ahead met, now put right,
    /// gives back the window, the intro and the own key that it took the place of (`FarMeeting`).
    void UndoIfPutRight();
    /// Arms the intro when the window has not been seen before, and tells whether that was so.
    bool ArmIntroForNewWindow();
    void ReportFault(const std::string& reason) const;

private:
    /// The keys of the player's place in the window: the window met, its hash, the intro and the own key.
    std::vector<std::string> PlaceKeys() const;

    Keys _keys;
    /// The start of the window taken, as the schedule gives it.
    EventTime _scheduledStart;
};

} // namespace Korvalen::Brisklane
