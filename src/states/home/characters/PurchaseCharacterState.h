/*
 * Declares the pop-up state for the shop's character offer, which is both a screen with its own
 * controller and a master pop-up that is asked beforehand whether it may open. Its private steps
 * share three character ids and one flag, all set anew in OnEnter.
 */
#pragma once

#include "flow/popups/IMasterPopupState.h"
#include "flow/states/BaseDynamicState.h"
#include "ui/home/characters/CharacterPosterUiController.h"

namespace Korvalen::Enterprise {
class StoreManager;
}

namespace Korvalen::Brisklane {

class BrskVideoClipManager;
class PurchaseHelper;
class RentManager;
class SharedEventsManager;
class ShopManager;

/// The pop-up with the shop's character offer. Once the character is bought or rented, it leads to the carousel.
class PurchaseCharacterState : public BaseDynamicState<PurchaseCharacterUiController>, public IMasterPopupState {
public:
    using BaseDynamicState::BaseDynamicState;

    // The member takes the name of its class and hides it in this scope, hence the qualified type.
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Brisklane::RentManager> RentManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<Brisklane::ShopManager> ShopManager;
    Dep<Enterprise::StoreManager> StoreManager;
    Dep<BrskVideoClipManager> VideoClipManager;

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   Enterprise::MasterPopupResolution& resolution) override;

protected:
    std::string TemplateName() const override { return "PurchaseCharacter"; }

private:
    bool HasOffer() const;
    bool OwnsPurchasedCharacter() const;
    void RefreshUi();
    void OnBuyComplete(const std::string& productId);
    void SwapToTryButton();
    void Buy();
    void WatchVideoToRent(const Payload& data);
    void Rent();
    void Try();

    // Copied from the shop on entry, so it survives a reset of the offer.
    std::string _characterOfferId;
    // Set when a purchase or rent is started, so it does not prove ownership;
    // OwnsPurchasedCharacter does that check.
    std::string _purchasedCharacterId;
    std::string _previousSelectedCharacterId;
    // While true, RefreshUi does nothing.
    bool _showingTryButton = false;
};

} // namespace Korvalen::Brisklane
