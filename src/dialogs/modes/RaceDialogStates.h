#pragma once

#include "dialogs/bases/UnbuiltDialogState.h"

namespace Korvalen::Brisklane {

/// Tells that races have opened.
class MultiplayerUnlockedDialogState : public UnbuiltDialogState {
public:
    using UnbuiltDialogState::UnbuiltDialogState;
};

/// Tells what it takes to open races.
class MultiplayerUnlockInfoDialogState : public UnbuiltDialogState {
public:
    using UnbuiltDialogState::UnbuiltDialogState;
};

/// The week's standings.
class WeeklyRacingDialogState : public UnbuiltDialogState {
public:
    using UnbuiltDialogState::UnbuiltDialogState;
};

/// The prize for last week's place.
class WeeklyRacingRewardDialogState : public UnbuiltDialogState {
public:
    using UnbuiltDialogState::UnbuiltDialogState;
};

} // namespace Korvalen::Brisklane
