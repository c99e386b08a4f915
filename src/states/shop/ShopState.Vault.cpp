/*
 * Runs the vault part of the shop: buying, cracking, opening and the free and premium variants,
 * plus the buttons that show which of these is possible. OnVaultAction receives the actions
 * OnAction does not handle itself, and UpdateVaults, run from OnUpdate, refreshes countdowns,
 * prices and button states. Button states are worked out from scratch by the Get methods and
 * compared with a cached value, so that analytics events go out on a change and not on each frame.
 * Purchases test that the loot fits the balances before any currency is taken. Metal vaults are
 * paid in gold bars, premium ones in dynamites or through the store.
 */
#include "states/shop/ShopState.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/url/UrlManager.h"
#include "data/common/CurrencyConversionData.h"
#include "data/common/DialogEnterData.h"
#include "data/shop/IapPacks.h"
#include "dialogs/currency/NoCurrencyDialogState.h"
#include "dialogs/currency/NoDynamiteCurrencyDialogState.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/messages/InfoDialogState.h"
#include "dialogs/messages/ToastDialogState.h"
#include "dialogs/shop/VaultInfoDialogState.h"
#include "dialogs/video/FeatureWatchVideoDialogStates.h"
#include "engine/core/time/Time.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/purchasing/iap/StoreIapPackManager.h"
#include "meta/shop/vault/VaultInfoDialogManager.h"
#include "meta/shop/vault/VaultOpenPriceCalculator.h"
#include "platform/native/AppPlugin.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/ads/WatchVideoManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "services/audio/GenericSfxController.h"
#include "services/gamecenter/AchievementManager.h"
#include "ui/shop/vault/VaultTutorialController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* GoldBars = BrskCurrencyManager::GoldBarCurrencyId;
constexpr const char* Dynamite = BrskCurrencyManager::DynamiteCurrencyId;
constexpr int CrackTutorialStep = 2;

} // namespace

// Returns false for an action that is not a vault action, which lets OnAction reject it. True
// means the action was recognised, not that something was bought or opened.
bool ShopState::OnVaultAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::BuyVault:
        // Users flagged by UserIsLootHater see the vault's contents and price first; the purchase
        // then arrives as BuyVaultFromDialog.
        if (!VaultInfoDialogManager->UserIsLootHater()) {
            TryToBuyVault();
        } else {
            OpenVaultInfo(VaultType::Metal, GoldBars, std::to_string(VaultManager->CurrentVaultConfig().VaultBuyPrice),
                          false);
        }
        break;
    case GameAction::BuyVaultFromDialog:
        // Must come before the purchase, which may open a shortage dialog of its own; closing
        // afterwards would take that one away.
        DialogStateManager->CloseCurrentDialogIfPresent();
        TryToBuyVault();
        break;
    // Goes straight to BuyVault, past the buy button block, so BuyVault checks the gold balance
    // again itself.
    case GameAction::ConversionSuccess: BuyVault(); break;
    case GameAction::BuyPremiumVault:
        if (!VaultInfoDialogManager->UserIsLootHater()) {
            TryToBuyPremiumVault(data.As<bool>());
        } else {
            OpenPremiumVaultInfo(data.As<bool>());
        }
        break;
    case GameAction::BuyPremiumVaultFromDialog: TryToBuyPremiumVault(data.As<bool>()); break;
    case GameAction::BuyDiamondVaultWithDynamites:
        // The pack in the payload serves as a condition and nothing more; the price comes from
        // PremiumVaultDynamitePrice.
        if (data.Shared<PurchasePack>()) BuyDiamondVaultWithDynamites();
        break;
    case GameAction::Crack: StartCrackingVault(); break;
    case GameAction::Open: OpenVault(VaultOpenType::Timeout); break;
    case GameAction::OpenNow: TryToOpenNowWithDynamites(); break;
    case GameAction::VaultForVideo:
        if (RequireNetwork()) DialogStateManager->OpenDialog(DialogStateManager->OpenVaultWatchVideoDialogState);
        break;
    case GameAction::Vault:
        if (VaultManager->GetFreeCountdownTimeLeft() <= TimeSpan::Zero()) OpenFreeVault(VaultOpenType::Free, true);
        break;
    case GameAction::FreeVaultForVideo: FreeVaultForVideoAction(); break;
    // Falls through on purpose: touching the vault also wobbles the buttons.
    case GameAction::TouchVault: UiController()->VaultTouched(); [[fallthrough]];
    case GameAction::LockedVault: UiController()->WobbleButtons(); break;
    case GameAction::LootboxInfoFree: OpenOddsInfo("lootboxInfo.free"); break;
    case GameAction::LootboxInfoPremium: OpenOddsInfo("lootboxInfo.premium"); break;
    default: return false;
    }
    return true;
}

// Puts the vault area into one of four states: a vault in stock but idle, one being cracked, an
// empty stock, or one ready to open. The ready state is what remains when the first three do not
// apply, so the order of the tests matters.
void ShopState::DetermineVaultState(bool isScreenEnter) {
    ShopUiController& screen = *UiController();
    const int balance = PurchaseHelper->GetVaultBalance();
    screen.ShowEmptySlot(balance <= 0);
    screen.ShowCrackingSaw(VaultManager->IsCountingDown());
    screen.ShowMainReadyToOpenVfx(false);

    if (VaultManager->VaultInStockButNotBeingCracked()) {
        screen.StartVaultIntroAnimation();
        screen.ShowCrackButton(true);
        screen.GoToDefaultState();
    } else if (VaultManager->IsCountingDown()) {
        ShowCrackingVault(isScreenEnter);
    } else if (balance <= 0) {
        screen.GoToDefaultState();
        screen.ShowBuyVaultButton(true);
    } else {
        screen.ShowOpenButton();
        screen.GoToReadyState();
        screen.StartVaultIntroAnimation();
        if (isScreenEnter) SharedEventsManager->AddEventVaultAvailable("timeout");
    }

    // Passes the new balance with the old one and stores the new in the same step. Going from 1
    // vault to 2 passes 2 and 1; a repeated call then passes 2 and 2, which shows no change.
    screen.SetVaultSlots(balance, std::exchange(_previousVaultBalance, balance));
    screen.ToggleSlotsFullText(balance >= Brisklane::VaultManager::MaxVaults);
    screen.ToggleCountdownLabel(VaultManager->IsCountingDown());
}

void ShopState::ShowCrackingVault(bool isScreenEnter) {
    if (isScreenEnter) {
        // The button state has to be refreshed first, since UpdateOpenNowButton passes on the
        // cached value, which OnEnter has just cleared.
        UpdateVaultOpenButtonState();
        UpdateOpenNowButton(true);
    } else {
        UiController()->StartVaultIntroAnimation();
    }
    UiController()->StartWeldingSfx(true, !isScreenEnter);
    UiController()->GoToCrackingState(isScreenEnter);
}

void ShopState::ShowOrHideDiamondVault() {
    const bool isAvailable = TutorialManager->IsVaultTutorialDone();
    UiController()->DisplayDiamondVaultIfAvailable(isAvailable);
    // Recorded once, the first time the premium vault is shown after the tutorial.
    if (isAvailable && !TutorialManager->HasPremiumVaultBeenUnlocked()) {
        TutorialManager->SetTutorialDone(TutorialSecondaryStage::PremiumVaultUnlocked);
    }
}

// Picks up the tutorial where the player left it. With a vault cracked but its prize unclaimed,
// the tutorial is completed instead of started. With no vault in stock one is granted first, since
// the tutorial needs one to crack.
void ShopState::TryStartVaultTutorial(int vaultBalance) {
    if (VaultManager->IsVaultCrackedButPrizeHasntBeenClaimed()) return VaultManager->CompleteVaultTutorial();
    if (vaultBalance < 1) {
        TutorialManager->SetTutorialDone(TutorialSecondaryStage::TutorialVaultPickedUp);
        VaultManager->IncrementVaultNumber(1, "pre-tutorial");
    }
    UiController()->VaultTutorialController->StartVaultTutorial();
}

void ShopState::ReportTutorialStep(TutorialState state, int step) {
    if (TutorialManager->IsVaultTutorialDone()) return;
    VaultManager->AddEventVaultTutorialStep(state, step, UiController()->VaultTutorialController->PreviousState);
}

// Runs on each frame that OnUpdate does not cut short. The steps are independent apart from the
// button pair, where the state must be refreshed before it is drawn.
void ShopState::UpdateVaults() {
    if (!VaultManager->VaultInStockButNotBeingCracked() && !_vaultOpeningInProgress) {
        UiController()->IncrementCountdown(VaultManager->GetCountdownTimeLeft(), PurchaseHelper->GetVaultBalance());
        SetModifiedOpenNowPrice();
    }
    // While a vault is to be opened straight after entry, the buttons are left alone and no offer
    // events are sent for them.
    if (!_openVaultImmediately) {
        UpdateFreeVaultState(GetFreeVaultState());
        UpdateVaultOpenButtonState();
        UpdateOpenNowButton(false);
    }
    if (_shouldBlockBuyButton) {
        // The block runs on frame time: with 0.01 s left and a frame of 0.016 s the timer falls to
        // -0.006 and the block ends. Touches stay blocked after that if a vault is still being
        // opened.
        _blockTimer -= Engine::Time::Delta();
        _shouldBlockBuyButton = _blockTimer > 0;
        if (!_shouldBlockBuyButton) UiController()->BlockTouches(_vaultOpeningInProgress);
    }
    if (_canAutoOpenVault) OpenPendingVault();
}

void ShopState::SetModifiedOpenNowPrice() {
    if (!TutorialManager->IsVaultTutorialDone()) return;
    VaultConfig& config = VaultManager->CurrentVaultConfig();
    // Worked out from the untouched SpeedUpPrice each time, so calling it every frame does not
    // compound the result. The config is held by reference, which makes the new price visible to
    // other readers of the current config.
    config.ModifiedSpeedUpPrice = VaultOpenPriceCalculator::GetPrice(
        config.SpeedUpPrice, VaultManager->GetCountdownTimeLeft(), config.VaultOriginalCrackTime);
    UiController()->SetOpenNowPrice(config.ModifiedSpeedUpPrice);
}

VaultOpenState ShopState::GetVaultOpenButtonState() const {
    if (!VaultManager->IsCountingDown()) return VaultOpenState::NotAvailable;
    // Free here means that no video is offered for a vault still being cracked. Offline, the test
    // below skips clip availability, so VideoNoInternet can be reached; online without a clip it
    // fails and the result is Free.
    if (VideoClipManager->IsAbTestVideoDisabled || !CanOpenVaultByWatchingVideo()) return VaultOpenState::Free;
    return AppPlugin::IsNetworkAvailable() ? VaultOpenState::Video : VaultOpenState::VideoNoInternet;
}

bool ShopState::CanOpenVaultByWatchingVideo() const {
    return TutorialManager->IsVaultTutorialDone() &&
           WatchVideoManager->CanOpenVaultByWatchingVideo(VaultManager->OpenVaultSinceLastWatchVideoCount(),
                                                          VaultManager->GetCountdownTimeLeftPercentage()) &&
           VideoClipManager->VideoClipsEnabled() &&
           (!AppPlugin::IsNetworkAvailable() || VideoClipManager->VideoClipAvailable());
}

// Reads the cached state, so it is as fresh as the last UpdateVaultOpenButtonState. An offer
// waiting for internet counts as offered.
bool ShopState::IsVideoOffered() const {
    return _vaultOpenButtonState == VaultOpenState::Video || _vaultOpenButtonState == VaultOpenState::VideoNoInternet;
}

void ShopState::UpdateVaultOpenButtonState() {
    const VaultOpenState state = GetVaultOpenButtonState();
    // OnEnter empties the cached optional, and an empty optional equals no state, so the first
    // call after entry always goes on and reports the offer.
    if (std::exchange(_vaultOpenButtonState, state) == state) return;
    if (state != VaultOpenState::NotAvailable) VaultManager->TrackVaultOffer(state, "object-show");
}

void ShopState::UpdateOpenNowButton(bool hideAllButtons) {
    UiController()->UpdateOpenNowButton(_vaultOpenButtonState, hideAllButtons);
}

FreeVaultOpenState ShopState::GetFreeVaultState() const {
    // Less than a second left already counts as available: 1.0 s gives NotAvailable, 0.9 s goes on
    // to the video checks.
    if (VaultManager->GetFreeCountdownTimeLeft() >= TimeSpan::FromSeconds(1)) return FreeVaultOpenState::NotAvailable;
    const bool needsVideo = !VideoClipManager->IsAbTestVideoDisabled && VideoClipManager->VideoClipsEnabled() &&
                            WatchVideoManager->CanOpenFreeVaultByWatchingVideo();
    if (!needsVideo) return FreeVaultOpenState::Free;
    if (!AppPlugin::IsNetworkAvailable()) return FreeVaultOpenState::NoInternet;
    return VideoClipManager->VideoClipAvailable() ? FreeVaultOpenState::Video : FreeVaultOpenState::NoFill;
}

void ShopState::UpdateFreeVaultState(FreeVaultOpenState state) {
    if (state == FreeVaultOpenState::NotAvailable)
        UiController()->UpdateFreeVaultCountdown(VaultManager->GetFreeCountdownTimeLeft());
    if (std::exchange(_freeVaultState, state) == state) return;

    UiController()->UpdateFreeVaultState(state);
    if (state == FreeVaultOpenState::Video) {
        SharedEventsManager->AddVideoOfferEvent("object-show", "free-vault", {}, {}, {}, ScreenIdData());
    } else if (state == FreeVaultOpenState::Free) {
        SharedEventsManager->AddEventVaultAvailable("free");
    }
}

void ShopState::FreeVaultForVideoAction() {
    // Worked out anew at the tap, as the connection or the clip may have gone since the button was
    // last drawn. The button is brought in line at the end.
    const FreeVaultOpenState state = GetFreeVaultState();
    BrskDialogStateManager& dialogs = *DialogStateManager;
    switch (state) {
    case FreeVaultOpenState::NotAvailable: return;
    case FreeVaultOpenState::NoInternet: dialogs.OpenDialog(dialogs.FreeVaultNoInternetConnectionDialogState); break;
    case FreeVaultOpenState::NoFill: dialogs.OpenDialog(dialogs.NoVideoFillDialogState); break;
    case FreeVaultOpenState::Free: OpenFreeVault(VaultOpenType::Free, true); break;
    case FreeVaultOpenState::Video: dialogs.OpenDialog(dialogs.OpenFreeVaultWatchVideoDialogState); break;
    }
    UpdateFreeVaultState(state);
}

void ShopState::OpenVaultInfo(VaultType type, const std::string& currencyId, const std::string& price, bool forMoney) {
    DialogStateManager->OpenDialog(DialogStateManager->VaultInfoDialogState,
                                   VaultInfoDialogManager->GetVaultInfo(type, currencyId, price, forMoney));
}

void ShopState::OpenPremiumVaultInfo(bool forMoney) {
    auto info = VaultInfoDialogManager->GetVaultInfo(
        VaultType::Diamond, Dynamite, forMoney ? "" : std::to_string(PremiumVaultDynamitePrice()), forMoney);
    // For money the dialog shows the store's own formatted price, so the premium pack must exist
    // when this is called with true.
    if (forMoney) info->StorePrice = Need(UiController()->PremiumVaultPurchasePack).FormattedPrice();
    DialogStateManager->OpenDialog(DialogStateManager->VaultInfoDialogState, std::move(info));
}

void ShopState::OpenOddsInfo(const std::string& textKey) {
    const auto info = std::make_shared<InfoDialogData>();
    info->LocalisationKey = textKey;
    info->ClickableTextUrl = UrlManager->Probabilities();
    DialogStateManager->OpenDialog(DialogStateManager->InfoDialogState, info);
}

void ShopState::TryToBuyVault() {
    // Drops taps that follow a purchase until the block timer set by BlockBuyButtons has run out.
    if (_shouldBlockBuyButton) return;
    // A vault of which every item would be cut by a full balance is not sold.
    if (!VaultManager->LootLandsWhole(VaultOpenType::Dynamite))
        return ToastDialogState::SayBalanceFull(*DialogStateManager);
    // With a price of 500 and 380 gold bars owned, 120 are missing and the dialog offers a
    // conversion for those 120. A zero or negative result means the balance covers the price.
    const int missing = VaultManager->CurrentVaultConfig().VaultBuyPrice - Balance(GoldBars);
    if (missing > 0) {
        const auto shortage =
            std::make_shared<CurrencyConversionData>(GoldBars, missing, "vault", 0, 0, CurrencyView::Currency, nullptr);
        DialogStateManager->OpenDialog(DialogStateManager->NoCurrencyDialogState, shortage);
        return;
    }
    BuyVault();
    // Follows BuyVault, so that a quick second tap does not buy another vault.
    BlockBuyButtons();
}

void ShopState::BuyVault() {
    // Also reached after a conversion, which may have bought less than the price: short, the vault is not had.
    if (Balance(GoldBars) < VaultManager->CurrentVaultConfig().VaultBuyPrice) return TryToBuyVault();
    // Makes OnPreExit save to disk when the player leaves the shop.
    _anyVaultsOpenedOrBought = true;
    VaultManager->IncrementVaultNumber(1, "buy");
    PurchaseHelper->TakeGoldToBuyVault(VaultManager->CurrentVaultConfig().VaultBuyPrice);
    StartCrackingVault();
    AchievementManager->OnBuyVault();
    GenericSfxController->Play(Brisklane::GenericSfxController::SoundEffect::Purchase);
    ++Habits().VaultsBoughtNormal;
}

void ShopState::BlockBuyButtons() {
    _shouldBlockBuyButton = true;
    _blockTimer = BlockTimerLength;
}

void ShopState::StartCrackingVault() {
    // Has to come first: the countdown and DetermineVaultState both read the state it changes, and
    // would otherwise still see an idle vault.
    VaultManager->StartCrackingVault();
    UiController()->StartCountdown(VaultManager->GetCountdownTimeLeft());
    DetermineVaultState(false);
    UiController()->VaultTutorialController->NextStep();
    BigQueryEventBuilder::Create("vault-info", "vault-crack").Add();
    // Does nothing once the vault tutorial is done, so ordinary cracks are not reported as
    // tutorial steps.
    ReportTutorialStep(TutorialState::Complete, CrackTutorialStep);
}

// BindScreen fills the optional price when the store offers no valid pack but a build price is
// known. In other cases the config price holds: an optional of 80 beats a config price of 100, an
// empty one leaves 100.
int ShopState::PremiumVaultDynamitePrice() const {
    return UiController()->PremiumVaultDynamiteIAPPrice.value_or(
        VaultManager->CurrentVaultConfig().DiamontVaultOriginalPrice);
}

// The money and dynamite routes share the tutorial and loot checks. The money route stops quietly
// when there is no store pack or the configuration or store is not ready yet.
void ShopState::TryToBuyPremiumVault(bool forMoney) {
    if (UiController()->VaultTutorialController->TutorialInProgress) return;
    if (!VaultManager->LootLandsWhole(VaultOpenType::Diamond))
        return ToastDialogState::SayBalanceFull(*DialogStateManager);
    if (forMoney) {
        const Pack pack = UiController()->PremiumVaultPurchasePack;
        if (pack && BackendConfigurationManager->Ready() && StoreIapPackManager->Ready())
            PurchaseHelper->ProcessPurchase(pack, ScreenId);
        return;
    }

    const int price = PremiumVaultDynamitePrice();
    if (!PurchaseHelper->HasEnoughDynamitesToSpend(price)) return UiController()->ScrollTo(ShopScrollSection::Dynamite);
    // Asked before the dynamites are taken, so the player is not charged while the vault dialog
    // cannot open.
    if (!CanOpenVaultDialog()) return;
    ++Habits().VaultsBoughtPremium;
    PurchaseHelper->TakeDynamiteToBuyPremiumVault(price);
    OpenPremiumVault();
}

// Unlike TryToBuyPremiumVault, this adds the vault to the pending ones and does not open it here.
// If dynamites are short, it offers a pack chosen for the gap: at a price of 100 with 30 owned,
// that is a pack for 70.
void ShopState::BuyDiamondVaultWithDynamites() {
    if (!VaultManager->LootLandsWhole(VaultOpenType::Diamond))
        return ToastDialogState::SayBalanceFull(*DialogStateManager);
    const int price = PremiumVaultDynamitePrice();
    const int missing = price - Balance(Dynamite);
    if (missing <= 0) {
        PurchaseHelper->TakeDynamiteToBuyPremiumVault(price);
        VaultManager->AdjustPremiumVaultCount(1);
        return OpenVaultStateAfterDiamondVaultPurchase();
    }

    const Pack pack =
        PurchaseHelper->SelectAppropriateDynamitePurchasePack(missing, Need(IapPacks::Instance().DiamondVault).IapId());
    if (!pack) return;
    NoDynamiteDelegates delegates;
    delegates.PurchaseSuccessful = [this] {
        // Starts over from the top after the pack is bought, so loot room, price and balance are
        // all checked again. Nothing is bought if the player has left the shop meanwhile.
        if (CurrentState() == this) BuyDiamondVaultWithDynamites();
    };
    DialogStateManager->OpenDialog(DialogStateManager->NoDynamiteCurrencyDialogState,
                                   std::make_shared<NoDynamiteDialogData>(delegates, pack));
}

void ShopState::OpenVaultStateAfterDiamondVaultPurchase() {
    // Read and cleared by BindScreen on the next entry, where the content panel is hidden if a
    // vault is pending.
    _disableContentPanel = true;
    UiController()->ScrollTo(ShopScrollSection::Bottom);
}

// Hands out a reference into the user entity, so counters raised through it change the player's
// own record. Saving it is left to others, such as OnPreExit.
UserPersonalizationData& ShopState::Habits() const {
    return PersistenceManager->UserEntity()->UserPersonalizationData;
}

} // namespace Korvalen::Brisklane
