#pragma once

namespace Korvalen::Brisklane {

/// The player's missions.
class MissionManager {
public:
    /// The runs after the vault tutorial before the missions button shows.
    int NumberOfRunsToShowMissions() const;
    void TryCreateNewOrLoadExistingMissions();
};

} // namespace Korvalen::Brisklane
