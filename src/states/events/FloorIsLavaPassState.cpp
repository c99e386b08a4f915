/*
 * Shows the lava pass offer and starts its purchase, for hard currency or through the store.
 * OnEnter settles the way back, fills the screen and subscribes to the manager's pack and purchase
 * events; OnExit drops both subscriptions. OnUpdate checks for the event's end, which is shown
 * once per visit and stops later pack changes from redrawing the offer. The purchase itself is a
 * static method that works on what it is handed, so it needs no open pass screen.
 */
#include "states/events/FloorIsLavaPassState.h"

#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/modes/FloorIsLavaDialogStates.h"
#include "events/lava/FloorIsLavaBqEvents.h"
#include "events/lava/FloorIsLavaManager.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "platform/native/AppPlugin.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "states/home/HomeState.h"
#include "states/shop/ShopState.h"

namespace Korvalen::Brisklane {

void FloorIsLavaPassState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseDynamicState::OnEnter(previousState, data);
    // A return from the shop keeps the way back already stored. Home, pass, shop, pass still
    // closes to home, with the payload of the first entry. The shop becomes the way back only when
    // nothing is stored yet, and a null previous state falls back to home.
    if (previousState != GameStateManager->ShopState.Get() || !_backStateAndData.first)
        _backStateAndData = {previousState ? previousState : GameStateManager->HomeState.Get(), data};
    Brisklane::FloorIsLavaManager& lava = *FloorIsLavaManager;
    FloorIsLavaPassUiController& screen = *UiController();
    screen.Init(lava.LavaPassPurchasePack(), lava.ShouldShowX2Image(), lava.CanBuyLavaPassForHardCurrency(),
                lava.HardCurrencyLavaPassPrice(), lava.CanShowAds(), lava.EndMilestone(),
                lava.FloorIsLavaThemeConfig());
    screen.ApplyTheme(lava.FloorIsLavaThemeConfig());
    lava.OnLavaPassPurchasePackChange.Add(this, &FloorIsLavaPassState::OnLavaPassPurchasePackChange);
    lava.OnLavaPassBought.Add(this, &FloorIsLavaPassState::OnLavaPassBought);
    // Cleared before the check, so a visit that begins after the end still draws it at once.
    _showsEnd = false;
    ShowEndOnceOver();
    SendItemShown();
}

void FloorIsLavaPassState::OnUpdate() {
    ShowEndOnceOver();
}

void FloorIsLavaPassState::ShowEndOnceOver() {
    if (_showsEnd || FloorIsLavaManager->Enabled()) return;
    _showsEnd = true;
    UiController()->ShowEventOver();
}

void FloorIsLavaPassState::OnExit(BaseGameState* nextState, const Payload& data) {
    FloorIsLavaManager->OnLavaPassPurchasePackChange.RemoveAll(this);
    FloorIsLavaManager->OnLavaPassBought.RemoveAll(this);
    BaseDynamicState::OnExit(nextState, data);
}

void FloorIsLavaPassState::OnAction(GameAction action, const Payload&) {
    switch (action) {
    case GameAction::Buy: return BuyLavaPass(*this, *FloorIsLavaManager, *PurchaseHelper, ScreenId, Payload());
    case GameAction::Close:
    case GameAction::BackButton:
        ChangeState(Dep<BaseGameState>(_backStateAndData.first), _backStateAndData.second);
        return;
    default: return;
    }
}

void FloorIsLavaPassState::BuyLavaPass(BaseGameState& from, Brisklane::FloorIsLavaManager& lava,
                                       Brisklane::PurchaseHelper& store, const std::string& screenId,
                                       Payload shopData) {
    BrskGameStateManager& states = *from.GameStateManager;
    // Refused before the store is asked: a pass that the store has already charged for is delivered whenever it is.
    const auto leave = lava.Allows("pass");
    if (!leave) return;
    if (lava.CanBuyLavaPassForHardCurrency()) {
        // The manager's leave goes into the sale, so the sale cannot be called without the check
        // above. A sale that fails sends the player to the shop, and shopData is moved only then.
        if (!lava.SellLavaPassForDynamite(*leave)) states.ChangeState(states.ShopState, std::move(shopData));
        return;
    }
    // Only the store route needs the network; a hard currency sale has returned by now.
    if (!AppPlugin::IsNetworkAvailable()) {
        from.DialogStateManager->OpenDialog(from.DialogStateManager->NoInternetConnectionDialogState);
        return;
    }
    const auto pack = lava.LavaPassPurchasePack();
    if (!pack || !pack->IapPack) return;
    store.ProcessPurchase(store.CreateValidPurchasePack(pack->IapPack), screenId);
}

void FloorIsLavaPassState::OnLavaPassPurchasePackChange() {
    // A new pack concerns only a pass sold through the store, and redrawing the cell after the end
    // would bring the offer back.
    if (_showsEnd || FloorIsLavaManager->CanBuyLavaPassForHardCurrency()) return;
    UiController()->TryUpdateOverviewCell(FloorIsLavaManager->LavaPassPurchasePack(), false,
                                          FloorIsLavaManager->HardCurrencyLavaPassPrice());
    SendItemShown();
}

void FloorIsLavaPassState::OnLavaPassBought() {
    const BaseGameState* current = GameStateManager->CurrentState();
    // In other current states the purchase raises no dialog here.
    if (current == this || current == GameStateManager->HomeState.Get())
        DialogStateManager->OpenDialog(DialogStateManager->Joined<FloorIsLavaPassUnlockedDialogState>());
}

void FloorIsLavaPassState::SendItemShown() {
    const auto pack = FloorIsLavaManager->LavaPassPurchasePack();
    if (pack && pack->StorePack) FloorIsLavaBqEvents::AddBqEventItemShown(*SharedEventsManager, ScreenId, pack);
}

} // namespace Korvalen::Brisklane
