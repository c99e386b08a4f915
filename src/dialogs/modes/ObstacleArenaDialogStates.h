#pragma once

#include "data/rewards/Reward.h"
#include "dialogs/bases/UnbuiltDialogState.h"
#include "meta/shop/purchasing/iap/IapPack.h"

namespace Korvalen::Brisklane {

/// A tournament's prizes.
class ObstacleArenaRewardDialogState : public UnbuiltDialogState {
public:
    using UnbuiltDialogState::UnbuiltDialogState;
};

struct ObstacleArenaNoTicketsDialogData : Engine::Record {
    /// The dialog to go back to.
    BaseDialogState* ReturnState = nullptr;
    bool OpenedFromSaveMe = false;
};

/// Offers tickets to a player who has none.
class ObstacleArenaNoTicketsDialogState : public UnbuiltDialogState {
public:
    using UnbuiltDialogState::UnbuiltDialogState;

    /// Shows what was bought, in place of the usual reward dialog.
    void PurchaseValidated(const Enterprise::IapPack* pack, const RewardList& boughtRewards);
};

/// Asks whether to leave the tournament.
class ObstacleArenaExitTournamentDialogState : public UnbuiltDialogState {
public:
    using UnbuiltDialogState::UnbuiltDialogState;
};

} // namespace Korvalen::Brisklane
