/*
 * Links each master pop-up to the game state or dialog it shows, which the shared CanEnqueue,
 * CanOpen and Open code asks for. The target is fetched from the manager singletons on each call
 * rather than stored, so a pop-up holds no pointer that could go stale.
 */
#include "data/popups/MasterPopups.h"

#include "dialogs/currency/BuyOfferInfiniteSaveMeDialogState.h"
#include "dialogs/missions/MissionDialogState.h"
#include "dialogs/native/InterstitialDialogState.h"
#include "dialogs/promo/NewsDialogStates.h"
#include "dialogs/settings/RateThisAppDialogState.h"
#include "dialogs/shop/BuyOfferDialogStates.h"
#include "flow/BrskGameStateManager.h"
#include "flow/Services.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "states/home/characters/PurchaseCharacterState.h"
#include "states/shop/RouletteIntroState.h"

namespace Korvalen::Brisklane {

namespace {

// Dereferences the singleton unchecked, so the manager must exist before a pop-up is asked for its
// target.
const GameStates& States() {
    return *BrskGameStateManager::Instance();
}

const DialogStates& Dialogs() {
    return *BrskDialogStateManager::Instance();
}

} // namespace

// Get() lends a plain pointer and ownership stays with the holder. GameStateMasterPopup takes null
// as "no target" and refuses to open.
BaseGameState* RouletteIntroMasterPopup::GameState() const {
    return States().RouletteIntroState.Get();
}

BaseGameState* PurchaseCharacterMasterPopup::GameState() const {
    return States().PurchaseCharacterState.Get();
}

// The dialog pop-ups answer through DialogState() instead, which DialogMasterPopup also passes to
// the dialog manager's check.
BaseDialogState* InterstitialMasterPopup::DialogState() const {
    return Dialogs().InterstitialDialogState.Get();
}

BaseDialogState* AutoNewsMasterPopup::DialogState() const {
    return Dialogs().AutoNewsDialogState.Get();
}

BaseDialogState* RateThisAppMasterPopup::DialogState() const {
    return Dialogs().RateThisAppDialogState.Get();
}

BaseDialogState* BuyOfferInfiniteSaveMeMasterPopup::DialogState() const {
    return Dialogs().BuyOfferInfiniteSaveMeDialogState.Get();
}

BaseDialogState* BuyOfferRemoveAdsMasterPopup::DialogState() const {
    return Dialogs().BuyOfferRemoveAdsDialogState.Get();
}

BaseDialogState* MissionDialogMasterPopup::DialogState() const {
    return Dialogs().MissionDialogState.Get();
}

} // namespace Korvalen::Brisklane
