/*
 * Accepts dialogs and rewards without opening anything; the pending dialogs passed by reference
 * stay unchanged.
 */
#include "dialogs/BrskDialogStateManager.h"

namespace Korvalen::Brisklane {

void BrskDialogStateManager::OpenDialog(BaseDialogState*) {}

void BrskDialogStateManager::AutoOpenRewardDialog(std::shared_ptr<RewardData>) {}

void BrskDialogStateManager::CheckAndOpenDialogStates(PendingDialogs&) {}

} // namespace Korvalen::Brisklane
