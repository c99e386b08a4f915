/*
 * Drives the life of the shop screen: entry, the frame update, action dispatch and exit. OnEnter
 * works out where the player came from and which section to show, binds the screen and subscribes
 * to events; OnPreExit undoes those subscriptions and clears the state of the visit. In between,
 * OnUpdate keeps products, vaults and the connection up to date, and OnAction hands taps to the
 * purchase and vault methods. The order inside OnEnter matters, since BindScreen uses flags that
 * ReadEnterData sets and the vault display uses the balance stored before it.
 */
#include "states/shop/ShopState.h"

#include <algorithm>

#include "backend/persistence/UserPrefs.h"
#include "data/collection/TransportData.h"
#include "data/popups/MasterPopups.h"
#include "data/run/GameTime.h"
#include "data/shop/IapPacks.h"
#include "dialogs/shop/VaultOpeningDialogState.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Scenes.h"
#include "events/lava/FloorIsLavaManager.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/RemoveAdsManager.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/purchasing/BrskPurchasingManager.h"
#include "meta/shop/vault/VaultInfoDialogManager.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/plugins/AdPlugins.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/DeepLinkManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/home/HomeState.h"
#include "ui/shop/vault/VaultTutorialController.h"
#include "ui/toolkit/screens/DynamicStateAnimator.h"
#include "ui/toolkit/screens/GameStateExitAnimator.h"

namespace Korvalen::Brisklane {

namespace {

// The timer is advanced from OnUpdate, so the connection is not polled on frames that return early
// there.
constexpr float NetworkPollSeconds = 1;

// A state that is over once left cannot be gone back to, so it is treated like having no previous
// state.
bool IsDeadEnd(const BaseGameState* state) {
    return !state || state->IsOverOnceLeft();
}

} // namespace

void ShopState::Init() {
    PurchasingManager->ShopScreen = this;
}

void ShopState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseUiState::OnEnter(previousState, data);
    _isNetworkAvailable = AppPlugin::IsNetworkAvailable();
    // Remembered before anything can be bought, because SelectCharacter later passes it to the
    // try-out screen as the previous character.
    _previousSelectedCharacter = CharacterManager->GetSelectedCharacterId();
    UserPrefs::SetBool("was-shop-entered", true);
    _seenNewCharacterOffers = UserPrefs::GetCollectionAsList(SeenNewCharacterOffersKey);
    _backStateAndData = GetBackStateAndData(previousState, data);
    const ShopScrollSection section = ReadEnterData(data);

    // Both button states are emptied so that the first update of the visit counts as a change,
    // which redraws the button or reports the offer.
    _freeVaultState.reset();
    _vaultOpenButtonState.reset();
    _disableSparksOnExit = true;
    _anyVaultsOpenedOrBought = false;
    _canAutoOpenVault = true;
    VaultManager->FixNegativeBalance();
    VaultManager->LastVaultOpenType = VaultOpenType::None;
    // Read after the negative balance has been fixed. DetermineVaultState later compares against
    // it, so entering the shop does not look like a change in stock unless the tutorial grants a
    // vault.
    _previousVaultBalance = PurchaseHelper->GetVaultBalance();
    BindScreen();

    const bool isTutorialDue = !TutorialManager->IsVaultTutorialDone() && TutorialManager->IsTutorialVaultPickedUp();
    if (TutorialManager->IsVaultTutorialDone() || isTutorialDue) UiController()->ShowVault();
    if (isTutorialDue) TryStartVaultTutorial(_previousVaultBalance);
    // During the tutorial the product list stays out; this test therefore has to follow
    // TryStartVaultTutorial.
    if (!UiController()->VaultTutorialController->TutorialInProgress) DisplayShopList(true);
    if (!VaultManager->IsFreeVaultAvailable()) UiController()->HideFreeVaultButton();
    DetermineVaultState(true);
    ShowOrHideDiamondVault();

    Character3DManager->DeactivateAllCharacters();
    Character3DManager->DestroyBots();
    Listen();
    ReportScreenEnter(previousState);
    // A due tutorial holds the view at the top and skips the requested section, the music change
    // and the voice muting.
    if (isTutorialDue) return UiController()->SetScrollPosition(ShopScrollSection::Top);

    UiController()->DelayedScrollTo(section);
    GameAudioEventMng->SetMusicState(MusicState::Home);
    GameAudioEventMng->SetMusicState(MusicState::Builder);
    MuteVoices(true);
}

// Decides where closing the shop leads and with what data. A consumable selection screen is not
// returned to: home gets its data instead. Character selection gets fresh data, the lava variant
// gets its own back, and a state not named here is returned to without data.
StateAndData ShopState::GetBackStateAndData(BaseGameState* previousState, const Payload& data) const {
    BaseGameState* home = GameStateManager->HomeState.Get();
    if (IsDeadEnd(previousState)) return {home};

    const std::string& name = previousState->Name();
    if (name.ends_with("ConsumableSelectionState")) return {home, data};
    if (name == "CharacterSelectionState") return {previousState, std::make_shared<CharacterSelectionData>()};
    if (name == "FloorIsLavaCharacterSelectionState") return {previousState, data};
    // A payload of its own type goes back unchanged. If the shop was opened with ShopStateData,
    // the data meant for after the vault is used; with neither, the state is returned to without
    // data.
    if (name == "TransportMetaCollectionState") {
        if (data.Shared<TransportMetaCollectionStateData>()) return {previousState, data};
        if (const auto shopData = data.Shared<ShopStateData>())
            return {previousState, shopData->StateDataAfterOpeningVault};
    }
    return {previousState};
}

// Also stores what should happen once a vault has been opened, but only for ShopStateData. Other
// payloads leave those fields as OnPreExit cleared them.
ShopScrollSection ShopState::ReadEnterData(const Payload& data) {
    if (const auto shopData = data.Shared<ShopStateData>()) {
        _openVaultImmediately = shopData->OpenVaultImmediately;
        _afterOpeningVault = {shopData->StateAfterOpeningVault, shopData->StateDataAfterOpeningVault};
        return shopData->ScrollToScrollSection;
    }
    const bool startsAtTop =
        data.IsNone() || data.TryAs<bool>() == false || data.Shared<BrskMasterPopupStateEnterData>();
    return startsAtTop ? ShopScrollSection::Top : ShopScrollSection::Bottom;
}

void ShopState::BindScreen() {
    ShopUiController& screen = *UiController();
    // Without a vault to open, nothing would bring the panel back.
    const bool hasPendingVault =
        VaultManager->PendingPremiumVaultCount() > 0 || !VaultManager->PendingFreeVaults().empty();
    _openVaultImmediately &= hasPendingVault;
    // The exchange stands first so that the flag is used up even when no vault is pending; the
    // other way round it could stay set and hide the panel on a later visit.
    const bool wasVaultBought = std::exchange(_disableContentPanel, false) && hasPendingVault;
    if (_openVaultImmediately || wasVaultBought) screen.ToggleContentPanel(false);

    const IapPack* diamondVault = Need(IapPacks::Instance().DiamondVault).IapPack();
    const auto dynamitePrice = YardManager->UnlockBuildPrices.find(diamondVault->Id);
    screen.PremiumVaultPurchasePack = PurchaseHelper->CreateValidPurchasePack(diamondVault);
    // Cleared on each entry so that a price from an earlier visit does not outlive the return of
    // the store pack. The dynamite price is set only when no valid pack could be made.
    screen.PremiumVaultDynamiteIAPPrice.reset();
    if (!screen.PremiumVaultPurchasePack && dynamitePrice != YardManager->UnlockBuildPrices.end()) {
        screen.PremiumVaultDynamiteIAPPrice = dynamitePrice->second;
    }
    screen.InitData(VaultManager->Data, VaultManager->GetCountdownTimeLeft(), SharedEventsManager,
                    CurrencyManager->CurrencyState(), VaultInfoDialogManager->UserIsLootHater());
    screen.VaultTutorialController->PreviousState = PreviousState() ? PreviousState()->Name() : "";
    screen.VaultTutorialController->Init(TutorialManager, VaultManager);
}

// Each subscription here needs its counterpart in StopListening, otherwise the handler would still
// be attached after the shop is left and be added again on the next entry.
void ShopState::Listen() {
    UiController()->ShouldOpenVaultDialog.Add(this, &ShopState::OpenVaultDialog);
    UiController()->OnCharacterOffersSectionScrolledTo.Add(this, &ShopState::MarkVisibleCharacterOffersAsSeen);
    DialogStateManager->OnStateExit.Add(this, &ShopState::OnDialogStateExit);
    ShopManager->OnProductsChanged.Add(this, &ShopState::OnProductsChanged);
    VideoClipManager->OnVideoClipAvailabilityChange.Add(this, &ShopState::OnVideoClipAvailabilityChanged);
    FloorIsLavaManager->OnLavaPassBought.Add(this, &ShopState::OnLavaPassBought);
    _networkAvailablePollingTimer.OnLoopComplete.Add(this, &ShopState::CheckNetworkAvailable);
    _networkAvailablePollingTimer.Start(NetworkPollSeconds, true);
}

void ShopState::StopListening() {
    UiController()->ShouldOpenVaultDialog.RemoveAll(this);
    UiController()->OnCharacterOffersSectionScrolledTo.RemoveAll(this);
    DialogStateManager->OnStateExit.Remove(this, &ShopState::OnDialogStateExit);
    ShopManager->OnProductsChanged.RemoveAll(this);
    VideoClipManager->OnVideoClipAvailabilityChange.RemoveAll(this);
    FloorIsLavaManager->OnLavaPassBought.RemoveAll(this);
    _networkAvailablePollingTimer.OnLoopComplete.RemoveAll(this);
    _networkAvailablePollingTimer.Stop();
}

void ShopState::ReportScreenEnter(const BaseGameState* previousState) {
    const auto& dialog = GameStateManager->DialogStateThatTriggeredAction;
    // The cause joins the triggering dialog, if there was one, and the last action with an
    // underscore; without a dialog it is the action name alone.
    const std::string cause = (dialog ? *dialog + "_" : "") + Engine::EnumName(GameStateManager->LastActionFired);
    SharedEventsManager->AddEventScreenEnterExit("screen-iap", true, {}, previousState ? previousState->Name() : "", {},
                                                 {}, cause, {}, true);
}

void ShopState::MuteVoices(bool mute) {
    // A call that asks for the present setting does nothing, so the exit can unmute without
    // knowing whether the entry got as far as muting.
    if (std::exchange(_areVoicesMuted, mute) == mute) return;
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(mute);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoiceBuilder(mute);
}

void ShopState::OnPreExit(BaseGameState* nextState, const Payload& data) {
    // ReadEnterData writes this for ShopStateData alone, so a value left standing would carry over
    // to the next entry with another payload.
    _openVaultImmediately = false;
    _afterOpeningVault = {};
    _pendingAfterVaultClose = {};
    _vaultOpeningInProgress = false;
    _eventShownProducts.clear();
    if (_disableSparksOnExit) UiController()->DisableCrackingSparks();
    UiController()->VaultCamera->Owner().SetActive(false);
    UiController()->StartWeldingSfx(false, false);
    // OnEnter deactivated the characters, and the selection screen needs them back.
    if (nextState && nextState->Name() == "CharacterSelectionState") Character3DManager->ActivateAllCharacters();

    BaseUiState::OnPreExit(nextState, data);
    StopListening();
    // Visits without a vault bought or opened skip this disk write.
    if (_anyVaultsOpenedOrBought) PersistenceManager->Save(PersistenceType::Disk);
    SharedEventsManager->AddEventScreenEnterExit("screen-iap", false, {}, {}, {}, {}, {}, {}, true);
    MuteVoices(false);
}

void ShopState::OnExit(BaseGameState* nextState, const Payload& data) {
    ClearCharacterCardData();
    // If an exit animation plays, the hidden notice waits for the scene to be deactivated; if not,
    // it is sent right away below. The subscription is made before the base exit runs so that the
    // event is not missed.
    const bool playsExit = UiController() && CanDeactivateScene(Engine::Scenes::ActiveName()) && !IsNextStateDynamic();
    if (playsExit) UiController()->GameStateExitAnimator->DeactivatedScene.Add(this, &ShopState::OnSceneDeactivated);
    BaseUiState::OnExit(nextState, data);
    if (!playsExit) NotifyStateHidden(data);
    DialogStateManager->CloseCurrentDialogIfPresent();
}

// The displayed products are released here and not in OnExit, as they may still be on screen while
// the exit animation plays.
void ShopState::NotifyStateHidden(const Payload& data) {
    BaseUiState::NotifyStateHidden(data);
    DisposeDisplayedShopProducts();
}

// Two early returns come first: a pending change of state ends the frame, and so does the one
// attempt at a popup between vault and shop. On such frames vaults, expiry checks and reward
// dialogs wait for the next update.
void ShopState::OnUpdate() {
    BaseUiState::OnUpdate();
    if (TryChangeToPendingStateAfterVaultClose()) return;
    // Cleared as it is read, so the popup is tried once whether or not one opens.
    if (std::exchange(_canTryOpeningInterstitialBetweenVaultAndShop, false)) {
        BrskMasterPopupManager::Instance()->TryOpenNextMasterPopup(DialogStateManager->VaultOpeningDialogState->Name(),
                                                                   Name());
        return;
    }

    _networkAvailablePollingTimer.Update(Engine::Time::Delta());
    UpdateVaults();
    ShopManager->RefreshProductsIfAnyProductExpired(_displayedProducts);
    // The row of bundles beside each other holds products of its own, which end as the others do.
    const auto hasEnded = [](const StoreSecondaryOfferData& offer) { return offer.Product->DidExpire(); };
    // One ended offer is enough to refresh all products.
    if (std::ranges::any_of(_displayedSecondaryProducts, hasEnded)) ShopManager->RefreshAllProducts();
    // A shop left open across floor is lava's end drops the pass's cell, as it leaves it out once the event is over.
    if (_offersLavaPass && !CanOfferLavaPass()) DisplayShopList(false);
    // Works one way: once ads are found to be off, the message is hidden and the check is not made
    // again.
    if (!_userPaidTransitionDone && !AdPlugin->AdsEnabled()) {
        _userPaidTransitionDone = true;
        UiController()->ShowNoAdsMessage = false;
    }
    DialogStateManager->CheckAndOpenDialogStates(DialogStateManager->PendingRewardDialogs);
    GameTime::Advance(Engine::Time::Delta());
}

void ShopState::OnAppResume() {
    BaseUiState::OnAppResume();
    RefreshListOutsideTutorial();
}

// Handles the general shop actions and passes the rest to OnVaultAction; what that does not know
// either is rejected.
void ShopState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::Close: return CloseShop();
    case GameAction::BackButton:
        // The back button is ignored until the vault tutorial is done, while the Close action
        // works at all times.
        if (TutorialManager->IsVaultTutorialDone()) CloseShop();
        return;
    case GameAction::Iap: return UiController()->ScrollTo(ShopScrollSection::Dynamite);
    case GameAction::WatchVideo: return WatchVideo(data);
    case GameAction::VideoReward: return GiveVideoReward(data);
    case GameAction::Buy: return Buy(data.Shared<PurchasePack>());
    case GameAction::BuyInfiniteSaveMeIap: return BuyInfiniteSaveMe();
    case GameAction::BuyLavaPass: return HandleBuyLavaPassAction();
    case GameAction::BuyRemoveAds: return RemoveAdsManager->BuyRemoveAds(ScreenId);
    case GameAction::BuyCharacter: return BuyCharacter(data.As<std::string>());
    default:
        if (!OnVaultAction(action, data)) RejectAction(action);
    }
}

void ShopState::CloseShop() {
    // Comes before the change of state, while the shop is still the current one.
    OnVaultClose();
    ChangeState(_backStateAndData.State, _backStateAndData.Data);
}

int ShopState::Balance(std::string_view currencyId) const {
    return CurrencyManager->CurrencyState()->GetBalance(currencyId);
}

// The resolution tells the caller the outcome and the returned text the reason for a refusal. It
// is set to GameCriteria up front so that both refusals share it, and replaced once they are
// passed. A popup opens here only if a deep link to the shop is pending.
std::string ShopState::CanOpenMasterPopup(const std::string&, const std::string&, MasterPopupResolution& resolution) {
    resolution = MasterPopupResolution::GameCriteria;
    if (DynamicStateAnimator::InAnimation()) return "DynamicStateAnimator.InAnimation";
    if (DeepLinkManager->CurrentPendingDeepLinkType != DeepLinkType::ShopState)
        return "ShopState Deep Link is not set!";
    resolution = MasterPopupResolution::CanOpen;
    return "";
}

// Asks less than CanOpenMasterPopup: a running screen animation is the one thing that holds a deep
// link back.
bool ShopState::CanOpenDeepLink(const std::string&, const std::string&) {
    return !DynamicStateAnimator::InAnimation();
}

} // namespace Korvalen::Brisklane
