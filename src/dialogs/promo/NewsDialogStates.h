#pragma once

#include "dialogs/bases/UnbuiltDialogState.h"

namespace Korvalen::Brisklane {

/// The news that the player opens.
class NewsDialogState : public UnbuiltDialogState {
public:
    using UnbuiltDialogState::UnbuiltDialogState;
};

/// The news as a pop-up.
class AutoNewsDialogState : public UnbuiltDialogState {
public:
    using UnbuiltDialogState::UnbuiltDialogState;
};

} // namespace Korvalen::Brisklane
