/*
 * Opens vaults from the shop and brings the player back afterwards. The ways to pay for a vault
 * differ in their bookkeeping, but they check CanOpenVaultDialog and then meet in
 * DoGenericVaultOpenStuff, which locks the screen, opens the dialog and starts the animation. That
 * step sets _vaultOpeningInProgress, which refuses a second opening until ReturnToShopAfterVault
 * clears it. When the dialog closes, control goes back to the shop or on to the state queued in
 * _afterOpeningVault.
 */
#include "states/shop/ShopState.h"

#include "dialogs/native/InterstitialDialogState.h"
#include "dialogs/shop/VaultOpeningDialogState.h"
#include "dialogs/video/FeatureWatchVideoDialogStates.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "meta/shop/PurchaseHelper.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskUser.h"
#include "services/analytics/SharedEventsManager.h"
#include "ui/shop/vault/VaultTutorialController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr int OpenNowTutorialStep = 3;

} // namespace

void ShopState::TryToOpenNowWithDynamites() {
    VaultManager->TrackVaultNoVideoOffer("object-click", IsVideoOffered() ? "video-dynamite" : "dynamite");
    if (!CanOpenVaultDialog()) return;

    const bool isTutorial = !TutorialManager->IsVaultTutorialDone();
    const int price = VaultManager->CurrentVaultConfig().ModifiedSpeedUpPrice;
    if (!PurchaseHelper->HasEnoughDynamitesToSpend(price)) {
        if (!isTutorial) return UiController()->ScrollTo(ShopScrollSection::Dynamite);
        // During the tutorial a lack of dynamite must not stop the player, so the full price is
        // credited and not just the shortfall. With a price of 10 and a balance of 4, the account
        // holds 14 before the payment below.
        CurrencyManager->CurrencyState()->GetAccount(BrskCurrencyManager::DynamiteCurrencyId)->Credit(price);
    }
    PurchaseHelper->TakeDynamiteToBlastVault(price, isTutorial ? std::optional<std::string>("tutorial") : std::nullopt);
    ReportTutorialStep(TutorialState::Complete, OpenNowTutorialStep);
    ReportTutorialStep(TutorialState::Finished, OpenNowTutorialStep);
    OpenVault(VaultOpenType::Dynamite);
    UiController()->VaultTutorialController->NextStep();
}

// A false result means that nothing was changed: the dialog cannot open now, or the balance holds
// less than one vault. The counters and timestamps below are touched after both checks have
// passed.
bool ShopState::OpenVault(VaultOpenType openType) {
    if (!CanOpenVaultDialog() || PurchaseHelper->GetVaultBalance() < 1) return false;
    UiController()->SetScrollPosition(ShopScrollSection::Bottom);
    const bool isBlasted = openType == VaultOpenType::Dynamite;
    if (isBlasted) {
        VaultManager->TrackVaultNoVideoOffer(
            "complete", _vaultOpenButtonState == VaultOpenState::Video ? "video-dynamite" : "dynamite");
        ++Habits().VaultsOpenedDynamite;
    } else {
        ++(openType == VaultOpenType::Video ? Habits().VaultsOpenedVideo : Habits().VaultsOpenedTime);
    }

    // The count decides what the next vault holds, and that is rolled as the dialog opens.
    VaultManager->IncrementOpenedVaultCount();
    DoGenericVaultOpenStuff(openType, VaultType::Metal);
    VaultManager->IncrementVaultNumber(-1, Engine::EnumName(openType));
    VaultManager->ClearVaultCrackTimestamp();
    // True for a vault opened by video, and also for one blasted while a video was on offer. A
    // vault opened by time, or blasted with no video offered, passes false.
    VaultManager->IncrementOpenedVaultSinceLastVideoOfferCount(openType == VaultOpenType::Video ||
                                                               (isBlasted && IsVideoOffered()));
    VaultManager->CompleteVaultTutorial();
    SharedEventsManager->ResetUserPrefsForVaultAvailable("timeout");
    return true;
}

bool ShopState::OpenPremiumVault() {
    if (!CanOpenVaultDialog()) return false;
    DoGenericVaultOpenStuff(VaultOpenType::Diamond, VaultType::Diamond);
    SharedEventsManager->AddVaultEvent("diamond", 0);
    return true;
}

// openType says how the free vault was come by and is kept as the subtype, while the opening
// itself is of type Free. Pass false for resetTimer when handing over a stored vault, as
// OpenPendingVault does, so that the free vault's timer is not restarted.
bool ShopState::OpenFreeVault(VaultOpenType openType, bool resetTimer) {
    if (!CanOpenVaultDialog()) return false;
    VaultManager->LastVaultOpenSubtype = openType;
    DoGenericVaultOpenStuff(VaultOpenType::Free, VaultType::Wood);
    if (resetTimer) VaultManager->ResetFreeVaultTime();
    ++Habits().VaultsOpenedFree;
    if (openType == VaultOpenType::Video) SharedEventsManager->AddVaultEvent("free-video", 0);
    if (openType == VaultOpenType::Free) SharedEventsManager->AddVaultEvent("free", 0);
    SharedEventsManager->ResetUserPrefsForVaultAvailable("free");
    return true;
}

// Opens at most one vault per call, premium ones first. The stock is reduced after the opening has
// succeeded, so a refusal leaves the vault pending for a later call. One premium and two free
// vaults take three successful calls.
void ShopState::OpenPendingVault() {
    if (UiController()->VaultTutorialController->TutorialInProgress) return;
    if (VaultManager->PendingPremiumVaultCount() > 0) {
        if (OpenPremiumVault()) VaultManager->AdjustPremiumVaultCount(-1);
    } else if (!VaultManager->PendingFreeVaults().empty()) {
        const VaultOpenType openType =
            Brisklane::VaultManager::GetVaultOpenType(VaultManager->PendingFreeVaults().front());
        if (OpenFreeVault(openType, false)) VaultManager->RemoveFreeVault();
    }
}

bool ShopState::CanOpenVaultDialog() const {
    return !_vaultOpeningInProgress && !StateManagerBase::Flags().StateChanging &&
           !DialogStateManager->OfflineBannerPressed &&
           DialogStateManager->CheckCanChangeState(DialogStateManager->VaultOpeningDialogState).empty();
}

void ShopState::DoGenericVaultOpenStuff(VaultOpenType openType, VaultType look) {
    // The flags and the open type are set before OpenDialog, so that code which runs as the dialog
    // opens already finds them in place.
    _anyVaultsOpenedOrBought = true;
    _vaultOpeningInProgress = true;
    _canAutoOpenVault = false;
    VaultManager->LastVaultOpenType = openType;
    VaultManager->TellMissionsOfOpenedVault();

    ShopUiController& screen = *UiController();
    screen.BlockTouches(true);
    // Holds the currency labels still during the opening; ReturnToShopAfterVault lets them update
    // again.
    screen.CanUpdateCurrencyLabels = false;
    screen.VaultTutorialController->ReParentButtons();
    DialogStateManager->OpenDialog(DialogStateManager->VaultOpeningDialogState);

    screen.ShowVault();
    screen.ShowLootDisplayPanel(true, look != VaultType::Metal);
    screen.ShowVaultMesh(look);
    screen.TriggerVaultOpenAnimation(openType == VaultOpenType::Dynamite);
}

void ShopState::OpenVaultDialog() {
    // The dialog is already open by now, and this has it show the reward card. A call that comes
    // once another dialog, or none, is current does nothing.
    const auto dialog = DialogStateManager->VaultOpeningDialogState;
    if (DialogStateManager->CurrentState() == dialog.Get()) dialog->ShowRewardCard();
}

void ShopState::OnDialogStateExit(BaseDialogState* nextDialog, const Payload&) {
    // The closing dialog is still the manager's current one while this runs, which is how it is
    // recognised. A null nextDialog means that no other dialog follows, and only then does the
    // vault's opening count as closed.
    const BaseDialogState* closing = DialogStateManager->CurrentState();
    if (!nextDialog && closing == DialogStateManager->VaultOpeningDialogState.Get()) return OnVaultOpeningClosed();

    if (closing != DialogStateManager->InterstitialDialogState.Get()) UiController()->ScrollToNearest();
    if (!nextDialog && closing == DialogStateManager->OpenFreeVaultWatchVideoDialogState.Get())
        UpdateFreeVaultState(GetFreeVaultState());
}

void ShopState::OnVaultOpeningClosed() {
    _openVaultImmediately = false;
    if (!_afterOpeningVault.State) return ReturnToShopAfterVault();

    // Emptying _afterOpeningVault ties the queued move to this one vault, so the next closing
    // returns to the shop unless a new move is queued. A state that has a level is entered right
    // away; one without stays in the pending member for a later call.
    _pendingAfterVaultClose = std::exchange(_afterOpeningVault, {});
    // A state that loads nothing would be entered at once, in the middle of the dialog's closing.
    if (_pendingAfterVaultClose.State->LoadLevelName()) TryChangeToPendingStateAfterVaultClose();
}

bool ShopState::TryChangeToPendingStateAfterVaultClose() {
    if (!_pendingAfterVaultClose.State) return false;
    // Works on a copy, so the state and its data stay valid even if the pending member is changed
    // during ChangeState.
    const StateAndData next = _pendingAfterVaultClose;
    ChangeState(next.State, next.Data);
    return true;
}

void ShopState::ReturnToShopAfterVault() {
    ShopUiController& screen = *UiController();
    screen.ToggleContentPanel(true);
    screen.ShowLootDisplayPanel(false, false);
    DetermineVaultState(true);
    BlockBuyButtons();
    _vaultOpeningInProgress = false;
    _canAutoOpenVault = true;

    // Runs on the first return after the vault tutorial. SetTutorialDone at the end makes the
    // condition false for later returns.
    if (TutorialManager->IsVaultTutorialDone() && !TutorialManager->HasFreeVaultBeenUnlocked()) {
        screen.VaultTutorialController->HandleVaultOpeningEndLogic();
        ShowOrHideDiamondVault();
        TutorialManager->SetTutorialDone(TutorialSecondaryStage::FreeVaultUnlocked);
    }
    screen.CanUpdateCurrencyLabels = true;
    // By this point _openVaultImmediately has been cleared, so this rebuild may report its packs
    // as shown. The scroll position is set after it, which puts the player back at the bottom,
    // where OpenVault had scrolled.
    DisplayShopList(true);
    screen.SetScrollPosition(ShopScrollSection::Bottom);
    _canTryOpeningInterstitialBetweenVaultAndShop = true;
}

void ShopState::OnVaultClose() {
    _disableSparksOnExit = false;
    UiController()->ResetCanvasAnimator();
    TutorialHandHelper::HideHand();
    UiController()->VaultTutorialController->ReParentButtons();
}

} // namespace Korvalen::Brisklane
