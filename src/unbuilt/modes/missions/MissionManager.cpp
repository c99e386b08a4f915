/*
 * Keeps missions out of reach and creates or loads none.
 */
#include "modes/missions/MissionManager.h"

#include <limits>

namespace Korvalen::Brisklane {

// The largest int is a threshold that 100 finished runs do not meet.
int MissionManager::NumberOfRunsToShowMissions() const {
    return std::numeric_limits<int>::max();
}

void MissionManager::TryCreateNewOrLoadExistingMissions() {}

} // namespace Korvalen::Brisklane
