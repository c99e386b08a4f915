/*
 * Fits the general purchase offer to the lava pass: the base runs the offer, while this code
 * dresses the view, names the pack and gives the reason when the offer may not open. From OnEnter
 * to OnExit it listens for the pass being bought, and OnUpdate closes it once the event is no
 * longer enabled.
 */
#include "dialogs/modes/BuyOfferLavaPassDialogState.h"

#include "data/common/CachedSprite.h"
#include "data/events/FloorIsLavaConfig.h"
#include "data/popups/MasterPopups.h"
#include "dialogs/modes/FloorIsLavaDialogStates.h"
#include "events/lava/FloorIsLavaManager.h"
#include "flow/BrskGameStateManager.h"
#include "flow/StateIdentity.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "platform/native/AppPlugin.h"
#include "ui/events/lava/FloorIsLavaDialogControllers.h"
#include "ui/toolkit/screens/DynamicStateAnimator.h"

namespace Korvalen::Brisklane {

void BuyOfferLavaPassDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    BuyOfferDialogState::OnEnter(previousState, data);
    const auto screen = DialogController().As<BuyOfferLavaPassDialogController>();
    if (const FloorIsLavaThemeConfig* theme = FloorIsLavaManager->FloorIsLavaThemeConfig()) screen->ApplyTheme(*theme);

    const auto milestone = FloorIsLavaManager->EndMilestone();
    // The picture is that of the end milestone's second reward, its cached sprite first. With no
    // milestone or no second reward the view keeps what it had.
    const auto prize = milestone ? milestone->SecondReward : nullptr;
    if (prize) screen->SetRewardPicture(prize->CachedSprite ? prize->CachedSprite->Sprite() : prize->Sprite);
    FloorIsLavaManager->OnLavaPassBought.Add(this, &BuyOfferLavaPassDialogState::OnLavaPassBought);
}

void BuyOfferLavaPassDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    BuyOfferDialogState::OnExit(nextState, data);
    // Undoes the Add in OnEnter; left in place, a later purchase would call a closed dialog, and a
    // new opening would register this twice.
    FloorIsLavaManager->OnLavaPassBought.RemoveAll(this);
    ReportClosed(&MasterPopupStateConfig::BuyOfferLavaPassPopup);
}

void BuyOfferLavaPassDialogState::OnUpdate() {
    BuyOfferDialogState::OnUpdate();
    if (!FloorIsLavaManager->Enabled()) ChangeState(nullptr);
}

void BuyOfferLavaPassDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action == DialogAction::Buy && !FloorIsLavaManager->Allows("pass"))
        ChangeState(nullptr);
    else
        BuyOfferDialogState::OnAction(action, data);
}

std::shared_ptr<PurchasePack> BuyOfferLavaPassDialogState::FindPack() const {
    // Without an event config there is no pack to sell, and the manager is not asked for one.
    return FloorIsLavaManager->FloorIsLavaConfig() ? FloorIsLavaManager->LavaPassPurchasePack() : nullptr;
}

std::string BuyOfferLavaPassDialogState::Refusal() const {
    // The first reason that applies is returned, and an empty string means that the offer may
    // open.
    if (DynamicStateAnimator::InAnimation()) return ScreenIsAnimating;
    if (DialogStateManager->IsActive()) return OpenDialogRefusal();
    if (!AppPlugin::IsNetworkAvailable()) return NoNetwork;

    const auto event = FloorIsLavaManager->FloorIsLavaConfig();
    const bool isOnOffer = event && event->Enabled() && !FloorIsLavaManager->IsLavaPassBought() &&
                           FloorIsLavaManager->EnoughRunsCompleted();
    return isOnOffer ? "" : "Conditions for opening the lava pass offer dialog not met!";
}

void BuyOfferLavaPassDialogState::OnLavaPassBought() {
    // Away from the home screen a purchase brings up no unlocked dialog.
    if (!IsState(GameStateManager->CurrentState(), GameStateManager->HomeState)) return;
    DialogStateManager->ChangeState(DialogStateManager->Joined<FloorIsLavaPassUnlockedDialogState>(), false);
}

} // namespace Korvalen::Brisklane
