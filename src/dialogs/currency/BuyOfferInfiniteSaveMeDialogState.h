/*
 * Declares a dialog that is also a master pop-up: the dialog machine drives it through the On
 * overrides, while CanOpenMasterPopup answers whether it may open at all. The pack found by
 * TryShowPrice is the state that links showing the price to buying.
 */
#pragma once

#include "flow/dialogs/CommonDialogState.h"
#include "flow/popups/IMasterPopupState.h"

namespace Korvalen::Enterprise {
class StoreManager;
struct PurchasePack;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BuyOfferDialogController;
class InfiniteSaveMeIAPManager;
class PurchaseHelper;
class SharedEventsManager;

/// The scheduled pop-up that offers unlimited continues outside a run.
class BuyOfferInfiniteSaveMeDialogState : public CommonDialogState<BuyOfferDialogController>, public IMasterPopupState {
public:
    // The types are qualified because each member bears the name of its own type and hides it
    // inside the class.
    Dep<Brisklane::InfiniteSaveMeIAPManager> InfiniteSaveMeIAPManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Enterprise::StoreManager> StoreManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;

    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "BuyOfferInfiniteSaveMeDialog"; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
    void OnUpdate() override;
    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   Enterprise::MasterPopupResolution& resolution) override;

private:
    void TryShowPrice();
    void OnBuyCompleteDelegate() { ChangeState(nullptr); }

    // Null until TryShowPrice finds a valid pack, so check it before use, as Buy does.
    std::shared_ptr<Enterprise::PurchasePack> _packToPurchase;
};

} // namespace Korvalen::Brisklane
