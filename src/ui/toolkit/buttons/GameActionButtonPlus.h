#pragma once

#include "ui/toolkit/buttons/AbstractActionButtonPlus.h"

namespace Korvalen::Brisklane {

/// Fires game actions. In content: `GameActionButtonPlus: PlayGame`.
class GameActionButtonPlus : public AbstractActionButtonPlus<GameAction> {};

} // namespace Korvalen::Brisklane
