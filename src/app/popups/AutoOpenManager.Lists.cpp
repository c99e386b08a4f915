/*
 * Fills the two lists that AutoOpenManager walks: states that may open by themselves, and states
 * paired with the deep link that leads to them. Joined dialogs and states must already be in
 * place, since they are copied in here.
 */
#include "flow/popups/AutoOpenManager.h"

#include "dialogs/native/ComplianceDialogState.h"
#include "dialogs/settings/EnterCouponDialogState.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "services/DeepLinkManager.h"
#include "states/settings/RestoreState.h"
#include "states/shop/ShopState.h"

namespace Korvalen::Brisklane {

void AutoOpenManager::FillLists() {
    const GameStates& states = *BrskGameStateManager::Instance();
    const DialogStates& dialogs = *BrskDialogStateManager::Instance();
    // Order is priority: the first entry that opens ends the search, so joined dialogs come after
    // these two.
    _autoOpenStates = {states.RestoreState.Get(), dialogs.ComplianceDialogState.Get()};
    for (const JoinedDialog& joined : dialogs.JoinedDialogs)
        if (joined.OpensByItself) _autoOpenStates.push_back(joined.Dialog);
    _deeplinkAutoOpenStates = {
        {dialogs.EnterCouponDialogState.Get(), DeepLinkType::PromoCode},
        {states.ShopState.Get(), DeepLinkType::ShopState},
    };
    for (const JoinedState& joined : states.JoinedStates)
        if (joined.LinkedBy) _deeplinkAutoOpenStates.push_back({joined.State, *joined.LinkedBy});
}

} // namespace Korvalen::Brisklane
