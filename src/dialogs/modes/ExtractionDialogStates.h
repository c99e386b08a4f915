#pragma once

#include "dialogs/bases/UnbuiltDialogState.h"

namespace Korvalen::Brisklane {

/// Asks whether to leave with the loot.
class ExtractionModeExtractingConfirmDialogState : public UnbuiltDialogState {
public:
    using UnbuiltDialogState::UnbuiltDialogState;
};

/// Explains the extraction mode.
class ExtractionRulesDialogState : public UnbuiltDialogState {
public:
    using UnbuiltDialogState::UnbuiltDialogState;
};

} // namespace Korvalen::Brisklane
