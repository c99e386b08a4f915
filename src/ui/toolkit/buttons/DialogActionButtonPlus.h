#pragma once

#include "ui/toolkit/buttons/AbstractActionButtonPlus.h"

namespace Korvalen::Brisklane {

/// Fires dialog actions. In content: `DialogActionButtonPlus: Close`.
class DialogActionButtonPlus : public AbstractActionButtonPlus<DialogAction> {};

} // namespace Korvalen::Brisklane
