#pragma once

#include "data/events/EventWindow.h"
#include "engine/core/math/Math.h"
#include "engine/core/time/DateTime.h"
#include "foundation/util/AssetReference.h"

#include <optional>
#include <string>

namespace Korvalen::Brisklane {

/// A running timed event. Its times are compared with the device's local clock as they stand.
class BaseLiveOpsEventConfig {
public:
    virtual ~BaseLiveOpsEventConfig() = default;

    std::string Id;
    /// When the event runs for this player.
    DateTime StartTime;
    DateTime EndTime;
    /// When it is scheduled for everybody, on the device's clock that `Clock::Now` reads. An entry takes it only from
    /// an `EventWindow`: a window of moments of UTC (`EventWindow::Read`) is kept as the local clock's moments, and one
    /// read on the local clock (`ReadOnLocalClock`) as its readings, so that no zone can be got wrong.
    DateTime StartWindowTime() const { return _startWindowTime; }
    DateTime EndWindowTime() const { return _endWindowTime; }
    void SetWindow(const EventWindow& window);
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
    DateTime _startWindowTime;
    DateTime _endWindowTime;
    bool _disposed = false;
};

/// True from `start` up to, not including, `end`, by the local clock.
bool IsNowBetween(DateTime start, DateTime end);

} // namespace Korvalen::Brisklane
