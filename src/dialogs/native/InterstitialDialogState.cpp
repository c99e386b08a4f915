/*
 * Shows a full-screen advert as a master pop-up between two game states. OnEnter takes the names
 * of both states from the payload, OnUpdate passes them to the advert manager after a short delay,
 * and OnExit hides the advert and releases the pop-up. Leaving has a special path when the game is
 * in its runner state.
 */
#include "dialogs/native/InterstitialDialogState.h"

#include "flow/BrskGameStateManager.h"
#include "flow/StateIdentity.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "platform/native/AntiAddictionManager.h"
#include "promo/ads/InterstitialAdManager.h"
#include "services/BuildStoreFeatures.h"
#include "services/ads/BrskAdManager.h"

namespace Korvalen::Brisklane {

void InterstitialDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    NativeDialogState::OnEnter(previousState, data);
    const auto change = data.Shared<BrskMasterPopupStateEnterData>();
    // Checked before the tutorial hand is disabled, so a wrong payload cannot leave the hand off
    // with no OnExit to restore it.
    if (!change) throw Engine::InvalidOperationError("State opened without BrskMasterPopupStateEnterData!");

    AntiAddictionManager->OnTransition(AntiAddictionStateTransitions::Wildcard, Name());
    BrskAdManager->SetAdStartTime(Brisklane::BrskAdManager::AdType::Interstitial);
    _fromStateName = change->PreviousStateName;
    _toStateName = change->CurrentStateName;
    TutorialHandHelper::SetDisabledHand(true);
    DelayOpening = OpeningDelayUpdates;
}

void InterstitialDialogState::OnUpdate() {
    NativeDialogState::OnUpdate();
    if (CountDownToOpening()) InterstitialAdManager->ShowInterstitial({_fromStateName, _toStateName});
}

bool InterstitialDialogState::ChangeState(Dep<BaseDialogState> newState, Payload data) {
    BrskGameStateManager& game = *DialogStateManager->BrskGameStateManager;
    // During a run the requested state and its data are dropped: the dialog is set to close with
    // the main state, and only then does GameOver make that state exit. In the other order the
    // exit could pass before the dialog was told to follow it.
    if (!IsState(game.CurrentState(), game.RunnerState))
        return NativeDialogState::ChangeState(newState, std::move(data));
    DialogStateManager->CloseDialogOnMainStateExit();
    return game.FireAction(GameAction::GameOver, true);
}

void InterstitialDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    NativeDialogState::OnExit(nextState, data);
    InterstitialAdManager->HideInterstitial();
    // Undoes the switch made in OnEnter; without it the tutorial hand would stay disabled after
    // the advert.
    TutorialHandHelper::SetDisabledHand(false);
    BrskMasterPopupManager& popups = *BrskMasterPopupManager::Instance();
    popups.TryCloseMasterPopup(popups.MasterPopupStateConfig->InterstitialPopup);
}

std::string InterstitialDialogState::CanOpenMasterPopup(const std::string& previousStateName,
                                                        const std::string& currentStateName,
                                                        MasterPopupResolution& resolution) {
    if (!BuildStoreFeatures::AreAdsEnabled()) {
        resolution = MasterPopupResolution::AdsNotEnabled;
        return "Ads are disabled";
    }
    // A value here means the advert cannot be shown. Only this refusal is reported as a missed
    // opportunity; with ads disabled the method has already returned.
    if (const auto reason = InterstitialAdManager->CannotShowReason()) {
        InterstitialAdManager->ReportOpportunityMissReason({previousStateName, currentStateName}, *reason);
        resolution = MasterPopupResolution::NoData;
        return *reason;
    }
    resolution = MasterPopupResolution::CanOpen;
    return "";
}

bool InterstitialDialogState::CanEnqueueMasterPopup(const std::string&, const std::string&) {
    return BuildStoreFeatures::AreAdsEnabled();
}

} // namespace Korvalen::Brisklane
