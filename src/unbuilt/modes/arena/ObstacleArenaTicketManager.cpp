#include "modes/arena/ObstacleArenaTicketManager.h"

namespace Korvalen::Brisklane {

void ObstacleArenaTicketManager::GrantLowSkillBonusIfNeeded() {}

} // namespace Korvalen::Brisklane
