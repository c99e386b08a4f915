#pragma once

#include "dialogs/bases/UnbuiltDialogState.h"

namespace Korvalen::Brisklane {

/// A tournament's prizes.
class ObstacleArenaRewardDialogState : public UnbuiltDialogState {
public:
    using UnbuiltDialogState::UnbuiltDialogState;
};

/// Offers tickets to a player who has none.
class ObstacleArenaNoTicketsDialogState : public UnbuiltDialogState {
public:
    using UnbuiltDialogState::UnbuiltDialogState;
};

/// Asks whether to leave the tournament.
class ObstacleArenaExitTournamentDialogState : public UnbuiltDialogState {
public:
    using UnbuiltDialogState::UnbuiltDialogState;
};

} // namespace Korvalen::Brisklane
