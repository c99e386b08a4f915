/*
 * Refuses each pop-up at every stage. Neither kind can be enqueued or opened, and `Open` itself
 * does nothing, so a call that skips the questions has no effect either. The accessors for the
 * single pop-ups return null for their dialog or game state.
 */
#include "data/popups/MasterPopups.h"

namespace Korvalen::Brisklane {

// No pop-up opens until the game and dialog machines exist to be asked.
bool GameStateMasterPopup::CanEnqueue(const std::string&, const std::string&) {
    return false;
}

bool GameStateMasterPopup::CanOpen(const std::string&, const std::string&,
                                   Enterprise::MasterPopupResolution& resolution) {
    // The out parameter is written on each call, so the caller finds a reason next to the refusal
    // and not a value left from before.
    resolution = Enterprise::MasterPopupResolution::GameCriteria;
    return false;
}

void GameStateMasterPopup::Open(const std::string&, const std::string&) {}

bool DialogMasterPopup::CanEnqueue(const std::string&, const std::string&) {
    return false;
}

bool DialogMasterPopup::CanOpen(const std::string&, const std::string&, Enterprise::MasterPopupResolution& resolution) {
    // The same reason as for game states, so both kinds of refusal look alike to the caller.
    resolution = Enterprise::MasterPopupResolution::GameCriteria;
    return false;
}

void DialogMasterPopup::Open(const std::string&, const std::string&) {}

// Null means that there is no state to open; a caller has to check for it before using the result.
BaseDialogState* InterstitialMasterPopup::DialogState() const {
    return nullptr;
}
BaseDialogState* AutoNewsMasterPopup::DialogState() const {
    return nullptr;
}
BaseDialogState* RateThisAppMasterPopup::DialogState() const {
    return nullptr;
}
// Here the null is a game state, not a dialog state; the return type tells which kind a pop-up
// leads to.
BaseGameState* RouletteIntroMasterPopup::GameState() const {
    return nullptr;
}
BaseGameState* FloorIsLavaMasterPopup::GameState() const {
    return nullptr;
}
BaseGameState* TokenEventMasterPopup::GameState() const {
    return nullptr;
}
BaseGameState* DiggingEventMasterPopup::GameState() const {
    return nullptr;
}
BaseDialogState* BuyOfferInfiniteSaveMeMasterPopup::DialogState() const {
    return nullptr;
}
BaseDialogState* BuyOfferLavaPassMasterPopup::DialogState() const {
    return nullptr;
}
BaseDialogState* BuyOfferRemoveAdsMasterPopup::DialogState() const {
    return nullptr;
}
BaseGameState* CascadeOfferMasterPopup::GameState() const {
    return nullptr;
}
BaseGameState* PurchaseCharacterMasterPopup::GameState() const {
    return nullptr;
}
BaseDialogState* MissionDialogMasterPopup::DialogState() const {
    return nullptr;
}
BaseGameState* SevenDaysSignInMasterPopup::GameState() const {
    return nullptr;
}
BaseGameState* ExtractionModeMasterPopup::GameState() const {
    return nullptr;
}
BaseGameState* ObstacleArenaIntroMasterPopup::GameState() const {
    return nullptr;
}

} // namespace Korvalen::Brisklane
