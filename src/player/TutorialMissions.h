#pragma once

namespace Korvalen::Brisklane {

/// What the tutorials ask of the daily missions, which stand above the player: the mission manager offers itself under
/// this class too, so that the tutorials reach it without its header.
class TutorialMissions {
public:
    /// The runs after the vault tutorial before the missions button shows.
    virtual int NumberOfRunsToShowMissions() const = 0;
    /// True when new missions were due.
    virtual bool TryCreateNewOrLoadExistingMissions() = 0;

protected:
    ~TutorialMissions() = default;
};

} // namespace Korvalen::Brisklane
