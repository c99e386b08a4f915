#pragma once

#include "app/states/StateControllerBehaviour.h"

namespace Korvalen::Brisklane {

/// The shop's screen.
class ShopUiController : public StateControllerUiBehaviour {};

} // namespace Korvalen::Brisklane
