/*
 * Describes the pop-up entries and the config that gathers them to the asset system. Each concrete
 * entry names one of two parents, the game-state or the dialog pop-up, matching its C++ base
 * class. Those two in turn descend from the shared MasterPopup.
 */
#include "data/popups/MasterPopups.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(GameStateMasterPopup, Enterprise::MasterPopup) {}

DESCRIBE(DialogMasterPopup, Enterprise::MasterPopup) {}

DESCRIBE(InterstitialMasterPopup, DialogMasterPopup) {}

DESCRIBE(AutoNewsMasterPopup, DialogMasterPopup) {}

DESCRIBE(RateThisAppMasterPopup, DialogMasterPopup) {}

DESCRIBE(RouletteIntroMasterPopup, GameStateMasterPopup) {}

DESCRIBE(BuyOfferInfiniteSaveMeMasterPopup, DialogMasterPopup) {}

DESCRIBE(BuyOfferLavaPassMasterPopup, DialogMasterPopup) {}

DESCRIBE(BuyOfferRemoveAdsMasterPopup, DialogMasterPopup) {}

DESCRIBE(PurchaseCharacterMasterPopup, GameStateMasterPopup) {}

DESCRIBE(MissionDialogMasterPopup, DialogMasterPopup) {}

// The nine entries listed here are the fixed ones; Joined is not among them, since joins fill it.
DESCRIBE(MasterPopupStateConfig, Engine::Asset) {
    REQUIRED(InterstitialPopup);
    REQUIRED(AutoNewsPopup);
    REQUIRED(RateThisApp);
    REQUIRED(RouletteIntroPopup);
    REQUIRED(BuyOfferInfiniteSaveMePopup);
    REQUIRED(BuyOfferLavaPassPopup);
    REQUIRED(BuyOfferRemoveAdsPopup);
    REQUIRED(PurchaseCharacterPopup);
    REQUIRED(MissionDialogPopup);
}

} // namespace Korvalen::Brisklane
