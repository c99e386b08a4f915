#include "services/debug/MiscDebugSettings.h"

#include "dialogs/YardUnlockedDialogState.h"
#include "dialogs/settings/EnterCouponDialogState.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"

namespace Korvalen::Brisklane {

void MiscDebugSettings::OpenYardUnlockedDialog() {
    // It belongs to the screen under it, as it does to home when a yard opens.
    DialogStateManager->OpenDialog(DialogStateManager->YardUnlockedDialogState,
                                   DialogStateManager->BrskGameStateManager->CurrentState());
}

void MiscDebugSettings::OpenCouponCodeDialog() {
    DialogStateManager->OpenDialog(DialogStateManager->EnterCouponDialogState);
}

} // namespace Korvalen::Brisklane
