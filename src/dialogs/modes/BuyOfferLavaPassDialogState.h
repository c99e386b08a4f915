#pragma once

#include "dialogs/shop/BuyOfferDialogStates.h"

namespace Korvalen::Brisklane {

class BrskGameStateManager;
class FloorIsLavaManager;

/// Offers the pass of the floor-is-lava event.
class BuyOfferLavaPassDialogState : public BuyOfferDialogState {
public:
    Dep<Brisklane::FloorIsLavaManager> FloorIsLavaManager;
    Dep<BrskGameStateManager> GameStateManager;

    using BuyOfferDialogState::BuyOfferDialogState;

    std::string DialogTemplateName() const override { return "BuyOfferLavaPassDialog"; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    /// An offer left open past the event's end closes by itself, and one tapped at Buy after the end sells nothing.
    void OnUpdate() override;
    void OnAction(DialogAction action, const Payload& data) override;

private:
    std::shared_ptr<Enterprise::PurchasePack> FindPack() const override;
    std::string Refusal() const override;
    void OnLavaPassBought();
};

} // namespace Korvalen::Brisklane
