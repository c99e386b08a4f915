#pragma once

#include "dialogs/bases/UnbuiltDialogState.h"

namespace Korvalen::Brisklane {

/// Celebrates the bought pass.
class FloorIsLavaPassUnlockedDialogState : public UnbuiltDialogState {
public:
    using UnbuiltDialogState::UnbuiltDialogState;
};

/// Tells that the event is over.
class FloorIsLavaEventFinishedDialogState : public UnbuiltDialogState {
public:
    using UnbuiltDialogState::UnbuiltDialogState;
};

} // namespace Korvalen::Brisklane
