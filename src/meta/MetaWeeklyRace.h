#pragma once

#include <string>

namespace Korvalen::Brisklane {

/// What the shop asks of the weekly race, which stands above it: its manager offers itself under this class too, so
/// that the shop reaches it without its header.
class MetaWeeklyRace {
public:
    virtual bool IsEnabled() const = 0;
    /// Reports points that a race earned towards the week's, with the week's balance after them.
    virtual void AddWeeklyRacePointsEvent(const std::string& place, int points, int balance) = 0;

protected:
    ~MetaWeeklyRace() = default;
};

} // namespace Korvalen::Brisklane
