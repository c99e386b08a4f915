#include "modes/arena/ObstacleArenaBqEvents.h"

namespace Korvalen::Brisklane {

void ObstacleArenaBqEvents::AddRunStartedBqEvent(const std::string&, int, int, int, const std::string&) {}

void ObstacleArenaBqEvents::AddObstacleArenaRunFinishedEvent(const RunnerStateData&, const std::string&, int, int,
                                                             int) {}

} // namespace Korvalen::Brisklane
