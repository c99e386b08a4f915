/*
 * Opens either of two dialogs by handing a state that `DialogStateManager` holds back to that
 * manager; the caller is not told whether it opened.
 */
#include "app/debug/MiscDebugSettings.h"

#include "dialogs/BrskDialogStateManager.h"
#include "dialogs/YardUnlockedDialogState.h"
#include "dialogs/settings/EnterCouponDialogState.h"

namespace Korvalen::Brisklane {

void MiscDebugSettings::OpenYardUnlockedDialog() {
    DialogStateManager->OpenDialog(DialogStateManager->YardUnlockedDialogState);
}

void MiscDebugSettings::OpenCouponCodeDialog() {
    DialogStateManager->OpenDialog(DialogStateManager->EnterCouponDialogState);
}

} // namespace Korvalen::Brisklane
