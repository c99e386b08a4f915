#include "services/debug/MiscDebugSettings.h"

#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"

namespace Korvalen::Brisklane {

void MiscDebugSettings::OpenYardUnlockedDialog() {
    // It belongs to the screen under it, as it does to home when a yard opens.
    DialogStateManager->OpenDialog(DialogStateManager->InSlot(DialogStateManager->YardUnlockedDialogState),
                                   DialogStateManager->BrskGameStateManager->CurrentState());
}

void MiscDebugSettings::OpenCouponCodeDialog() {
    DialogStateManager->OpenDialog(DialogStateManager->InSlot(DialogStateManager->EnterCouponDialogState));
}

} // namespace Korvalen::Brisklane
