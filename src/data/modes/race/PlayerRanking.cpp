/*
 * Describes the two leaderboard enums, with their values in the header's order.
 */
#include "data/modes/race/PlayerRanking.h"

#include "engine/core/Enum.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(MultiplayerButtonStatus, Hidden, Disabled, Enabled);

DESCRIBE_ENUM(PlayerRankingType, Local, Global, Weekly);

} // namespace Korvalen::Brisklane
