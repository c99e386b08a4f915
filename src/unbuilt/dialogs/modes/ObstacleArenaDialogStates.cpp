/*
 * Takes a validated purchase without acting on its pack or rewards.
 */
#include "dialogs/modes/ObstacleArenaDialogStates.h"

namespace Korvalen::Brisklane {

void ObstacleArenaNoTicketsDialogState::PurchaseValidated(const Enterprise::IapPack*, const RewardList&) {}

} // namespace Korvalen::Brisklane
