#pragma once

#include "app/states/StateControllerBehaviour.h"

namespace Korvalen::Brisklane {

/// The roulette's screen.
class RouletteUiController : public StateControllerUiBehaviour {};

} // namespace Korvalen::Brisklane
