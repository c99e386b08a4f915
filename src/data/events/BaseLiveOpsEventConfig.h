#pragma once

#include "data/events/EventWindow.h"
#include "engine/core/math/Math.h"
#include "foundation/util/AssetReference.h"

#include <optional>
#include <string>
#include <string_view>

namespace Korvalen::Enterprise {
class IPreferences;
}

namespace Korvalen::Brisklane {

/// A running timed event. Every time of it is an `EventTime`, on the device's clock that `Clock::Now` reads.
class BaseLiveOpsEventConfig {
public:
    virtual ~BaseLiveOpsEventConfig() = default;

    std::string Id;
    /// When the event runs for this player: its personal window.
    EventTime StartTime;
    EventTime EndTime;
    /// When it is scheduled for everybody. An entry takes it only from an `EventWindow`, read with `EventWindow::Read`
    /// where it runs between two moments or `ReadOnLocalClock` where it opens when the device's clock shows its times.
    EventTime StartWindowTime() const { return _startWindowTime; }
    EventTime EndWindowTime() const { return _endWindowTime; }
    void SetWindow(const EventWindow& window) { SetWindow(window, window); }
    /// The window as the player holds it (`MetEvent::Hold`), and as the schedule reads on the local clock of now.
    void SetWindow(const EventWindow& held, const EventWindow& scheduled);
    /// The window's start as the schedule gives it, by which an event is known again whatever the zone does.
    EventTime ScheduledStart() const { return _scheduledStart; }
    /// Starts the personal window at `start`, to end after `Duration`, or with the window where that is sooner or
    /// `Duration` is none.
    void SetPersonalStart(EventTime start);
    /// Whether `saved`, the player's start as read back from the stamp under `key` (none where it reads as no date or
    /// is gone), can be theirs, met inside the window and no later than now. One that cannot is reported and told, and
    /// the caller starts the player's days at now in its place, so that a damaged stamp never ends the running event.
    bool IsPlayersStart(std::string_view key, std::optional<EventTime> saved) const;
    /// How the player's start is kept under its key: a moment saved with its kind, or Unix milliseconds.
    enum class StartStamp { Moment, UnixMilliseconds };
    /// The player's start of this event as saved under `key`, in either form (an older build's may be the other), or
    /// now where it cannot be theirs (`IsPlayersStart`), saved in its place in `form`. A damage is reported once: a
    /// text that is no date at all is left to that check, and no getter of the store reports it first.
    EventTime ReadPlayersStart(Enterprise::IPreferences& preferences, const std::string& key, StartStamp form) const;
    std::optional<TimeSpan> Duration;
    std::optional<Color> EventButtonGlowColor;
    AssetReference Icon;

    bool Active() const;
    bool WindowEnabled() const;
    /// Whether every picture and mesh that the event's screens need is there.
    virtual bool CreativesReady() const { return true; }
    bool Enabled() const { return Active() && CreativesReady(); }

    /// Releases the creatives, once. The record is not used afterwards.
    void Dispose();
    bool Disposed() const { return _disposed; }
    std::string ToString() const;

protected:
    virtual void DisposeCreatives() {}

private:
    EventTime _startWindowTime;
    EventTime _endWindowTime;
    EventTime _scheduledStart;
    bool _disposed = false;
};

/// True from `start` up to, not including, `end`, by the local clock.
bool IsNowBetween(EventTime start, EventTime end);

} // namespace Korvalen::Brisklane
