#pragma once

#include "flow/states/BaseDynamicState.h"
#include "ui/events/lava/FloorIsLavaPassUiController.h"

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class FloorIsLavaManager;
class PurchaseHelper;
class SharedEventsManager;

/// Presents the lava pass and sells it: in the store, or for dynamite in the groups that sell it so. It goes back to
/// where it came from; a detour to the shop for dynamite keeps that. Left open past the event's end, it sells nothing.
class FloorIsLavaPassState : public BaseDynamicState<FloorIsLavaPassUiController> {
public:
    static constexpr const char* ScreenId = "FloorIsLavaPassState";

    using BaseDynamicState::BaseDynamicState;

    Dep<Brisklane::FloorIsLavaManager> FloorIsLavaManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<BrskCurrencyManager> CurrencyManager;

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;

    /// Buys the pass for dynamite or in the store, from this screen or another that sells it.
    static void BuyLavaPass(BaseGameState& from, Brisklane::FloorIsLavaManager& lava, Brisklane::PurchaseHelper& store,
                            const std::string& screenId, Payload shopData);

protected:
    std::string TemplateName() const override { return "FloorIsLavaPass"; }

private:
    void OnLavaPassPurchasePackChange();
    void OnLavaPassBought();
    void SendItemShown();
    /// Turns the buy button off once the event is over.
    void ShowEndOnceOver();

    std::pair<BaseGameState*, Payload> _backStateAndData;
    bool _showsEnd = false;
};

} // namespace Korvalen::Brisklane
