/*
 * Lets the player unlock a yard early and routes each button by the yard id in its payload.
 * Dynamite unlocks at once and moves on to home or the shop, while a money purchase is only
 * started here and the screen stays open.
 */
#include "states/home/yard/YardUnlockState.h"

#include "flow/BrskGameStateManager.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "states/home/HomeState.h"
#include "states/shop/ShopState.h"

namespace Korvalen::Brisklane {

void YardUnlockState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseUiState::OnEnter(previousState, data);
    UiController()->SetUi(*YardManager);
}

void YardUnlockState::OnAction(GameAction action, const Payload& data) {
    if (action == GameAction::Close || action == GameAction::BackButton) ChangeState(GameStateManager->HomeState);
    // Closing needs no payload, but the unlock actions read a yard id from it, so they must not
    // run without one.
    if (data.IsNone()) return;
    if (action == GameAction::UnlockYardDynamites)
        UnlockWithDynamites(YardManager->GetYardIndexFromId(data.As<std::string>()));
    if (action == GameAction::UnlockYard) UnlockWithPurchase(YardManager->GetYardIndexFromId(data.As<std::string>()));
}

void YardUnlockState::UnlockWithDynamites(int yardIndex) {
    // When the unlock does not go through, the player is sent to the shop and the selected yard
    // stays as it was.
    if (!YardManager->TryUnlockYardWithDynamites(yardIndex)) {
        ChangeState(GameStateManager->ShopState, false);
        return;
    }
    // Home will load it afresh, with no neighbour to stand beside.
    YardManager->UnloadCurrentlySelectedYard();
    // Changed only after the unload above, which concerns the yard selected until now.
    YardManager->CurrentSelectedIndex = yardIndex;
    YardManager->CanShowUnlockYardAnimation = true;
    ChangeState(GameStateManager->HomeState);
}

void YardUnlockState::UnlockWithPurchase(int yardIndex) {
    // A yard without a purchase pack has nothing to sell, and the press does nothing.
    if (const auto pack = YardManager->GetYardUnlockPurchasePack(yardIndex))
        PurchaseHelper->ProcessPurchase(pack, "YardUnlockState");
}

} // namespace Korvalen::Brisklane
