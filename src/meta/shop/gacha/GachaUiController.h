#pragma once

#include "app/states/StateControllerBehaviour.h"

namespace Korvalen::Brisklane {

/// The lucky cards' screen.
class GachaUiController : public StateControllerUiBehaviour {};

} // namespace Korvalen::Brisklane
