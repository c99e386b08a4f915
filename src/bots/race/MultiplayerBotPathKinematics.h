#pragma once

#include "bots/race/BotPathKinematics.h"

namespace Korvalen::Brisklane {

/// One of the player's opponents in a race.
class MultiplayerBotPathKinematics : public BotPathKinematics {};

} // namespace Korvalen::Brisklane
