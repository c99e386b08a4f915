/*
 * Turns input on the character screen into carousel moves, purchases, rentals, power upgrades and
 * the way out. `OnAction` is the entry point, and dialogs and videos lead back into it with later
 * actions such as `ConversionSuccess` and `VideoReward`. The buying methods return whether they
 * succeeded, and `BuyCharacter` does the shared follow-up on the screen only for true. Leaving
 * goes through `CloseState`, which starts the closing animation, and the end of that animation
 * decides where to go next.
 */
#include "states/home/characters/CharacterSelectionState.h"

#include "data/common/CurrencyConversionData.h"
#include "data/rewards/Reward.h"
#include "dialogs/currency/NoCurrencyDialogState.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/messages/PowerInfoDialogState.h"
#include "dialogs/messages/ToastDialogState.h"
#include "dialogs/video/FeatureWatchVideoDialogStates.h"
#include "events/EventTokens.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/localization/L10n.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CharacterSelectionManager.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/MiniStoresManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/purchasing/iap/StoreIapPackManager.h"
#include "platform/native/AppPlugin.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "services/analytics/SharedEventsManager.h"
#include "services/gamecenter/AchievementManager.h"
#include "states/home/HomeController.h"
#include "states/home/HomeState.h"
#include "states/home/characters/RentVideo.h"
#include "states/shop/ShopState.h"

namespace Korvalen::Brisklane {

using Lesson = TutorialSecondaryStage;

void CharacterSelectionState::OnAction(GameAction action, const Payload& data) {
    // `CloseState` sets this flag too, so a second tap on the way out cannot start another closing
    // animation.
    if (_isOpenOrCloseAnimationActive) return;
    switch (action) {
    case GameAction::BackButton:
        // Either of the two lessons is enough to let Back through, but `Exit` still makes its own
        // check of the character tutorial.
        if (UiController()->IsCharacterTutorialDone() || TutorialManager->IsCharacterExitTutorialDone()) Exit();
        return;
    case GameAction::Close: return Exit();
    // The arrows' taps obey the tutorial as the arrow keys do: a press that the dim came up under must not move the
    // carousel off the character whose power the tutorial is about to point at.
    case GameAction::Left:
        if (CanToggleCharacters()) SwitchCharacter(false);
        return;
    case GameAction::Right:
        if (CanToggleCharacters()) SwitchCharacter(true);
        return;
    case GameAction::Select: return SelectCurrentCenterCharacter();
    // Swallowed here so that they reach neither the mode parts nor the base state in the default
    // branch.
    case GameAction::Characters:
    case GameAction::Locked: return;
    case GameAction::SpaceKey:
    case GameAction::UpArrowKey:
    case GameAction::DownArrowKey:
    case GameAction::LeftArrowKey:
    case GameAction::RightArrowKey: return OnKey(action);

    case GameAction::TogglePowerUpgrade: return TogglePowerUpgradePanel(data.As<bool>());
    case GameAction::Upgrade: return UpgradePower(data.As<CurrencyType>(), CharacterUpgradeType::Currency);
    case GameAction::UpgradeForVideo: return OpenUpgradeVideo(data);
    case GameAction::Info: DialogStateManager->OpenDialog(DialogStateManager->PowerInfoDialogState, data); return;

    case GameAction::Buy: return BuyCharacter(false);
    case GameAction::BuyWithTokens: return BuyCharacter(true);
    // `BuyWithGoldBars` compares price and balance again, so a conversion that still falls short
    // opens the dialog once more.
    case GameAction::ConversionSuccess:
        // A conversion may also have paid for a power of a character that the player owns.
        if (!IsCurrentCharacterUnlocked()) BuyWithGoldBars();
        return Refresh();
    case GameAction::BuyMegaSaleIap: return BuyMiniStorePack(MiniStoresManager->MegaSalePurchasePack);
    case GameAction::BuyVipCharactersIap: return BuyMiniStorePack(MiniStoresManager->VipCharactersPurchasePack);
    case GameAction::BuyDinoBundleIap: return BuyMiniStorePack(MiniStoresManager->DinoBundlePack);
    case GameAction::IapUnavailable:
        // Without a connection `RequireNetwork` has already opened its own dialog, so the toast is
        // for a connected player to whom nothing can be sold.
        if (RequireNetwork())
            DialogStateManager->OpenDialog(DialogStateManager->ToastDialogState,
                                           L10n::GetText(StoreIapPackManager->NothingSoldTextKey()));
        return;
    case GameAction::WatchVideo: {
        // Built for the character in the middle at the moment of the tap. The click is reported
        // before playback starts.
        const RentVideo video{*this, *SharedEventsManager, CenterId()};
        video.Report("object-click");
        return video.Play(*VideoClipManager, CenterId());
    }
    case GameAction::VideoReward:
        // `TryAs` yields nothing when the payload holds no string, so a reward without a character
        // id is ignored.
        if (const auto characterId = data.TryAs<std::string>()) Rent(*characterId);
        return;

    case GameAction::Iap: ChangeState(GameStateManager->ShopState, false); return;
    case GameAction::Vault:
        VaultManager->CompleteVaultTutorial();
        ChangeState(GameStateManager->ShopState, true);
        return;
    default:
        // The mode parts come first, and the base state gets only what none of them reported as
        // handled.
        if (!ModeParts.Run(*this, action, data)) CommonGameState::OnAction(action, data);
        return;
    }
}

// Switching is open during the one tutorial step that is about changing the selection, and again
// once the character tutorial is done.
bool CharacterSelectionState::CanToggleCharacters() const {
    return UiController()->IsInCharacterTutorialChangeSelection() || TutorialManager->IsCharacterTutorialDone();
}

// Space skips the tutorial check but acts only on an unlocked character that is not yet selected.
// The arrows pass the check first; Up opens the power panel and Down closes it, because the
// comparison with `UpArrowKey` is the flag passed on.
void CharacterSelectionState::OnKey(GameAction key) {
    if (key == GameAction::SpaceKey) {
        if (IsCurrentCharacterUnlocked() && !CharacterSelectionManager->IsCurrentCenterCharacterSelected())
            SelectCurrentCenterCharacter();
        return;
    }
    if (!CanToggleCharacters()) return;
    if (key == GameAction::RightArrowKey) {
        SwitchCharacter(true);
    } else if (key == GameAction::LeftArrowKey) {
        // Held back until the selection lesson is done, since `SwitchCharacter` completes that
        // lesson only on a move to the right.
        if (TutorialManager->IsCharacterSelectionTutorialDone()) SwitchCharacter(false);
    } else if (IsCurrentCharacterUnlocked()) {
        TogglePowerUpgradePanel(key == GameAction::UpArrowKey);
    }
}

// On false the dialog is already open, so a caller has nothing more to do than return.
bool CharacterSelectionState::RequireNetwork() {
    if (AppPlugin::IsNetworkAvailable()) return true;
    DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
    return false;
}

// Browsing

void CharacterSelectionState::SwitchCharacter(bool moveRight) {
    // Counted for one visit: `OnEnter` sets it to zero and `CloseState` reports it.
    ++_numberOfLeftOrRightActions;
    // The wait starts over with each switch, so characters that are passed quickly do not count as
    // seen.
    RestartImpression();
    LogicController()->SwitchCharacters(moveRight);
    UiController()->ShouldSendShowVideoUpgradeAnalytics = true;
    if (!CharacterSelectionManager->IsCurrentCenterCharacterSelected()) TogglePowerUpgradePanel(false);

    // The first move to the right ends the selection lesson: step 3 is completed, step 4 is shown
    // and the screen accepts input again. Moves to the left, and moves after the lesson, stop
    // here.
    if (!moveRight || TutorialManager->IsCharacterSelectionTutorialDone()) return;
    CharacterManager->EventCharacterTutorialStep(TutorialState::Complete, 3);
    CharacterManager->EventCharacterTutorialStep(TutorialState::Show, 4);
    TutorialManager->SetTutorialDone(Lesson::CharacterSelectionTutorial);
    UiController()->EndSelectionTutorialStage();
    UiController()->UiInteractable(true);
}

void CharacterSelectionState::SelectCurrentCenterCharacter() {
    if (LogicController()->IsCharacterBrowseAnimationActive) return;
    SelectCharacter(CenterId(), false);
    TogglePowerUpgradePanel(true);
}

// Buying and renting

void CharacterSelectionState::BuyCharacter(bool forTokens) {
    // The purchase is for `CenterId()`, so it has to wait until the carousel has settled on one
    // character.
    if (LogicController()->IsCharacterBrowseAnimationActive) return;
    // For a store pack, true means that the purchase was handed to `PurchaseHelper`. For the
    // currencies and tokens it means that the character has been paid for.
    if (forTokens ? BuyWithTokens() : ProcessPurchase()) {
        UpdateNewCharacterBadges();
        UpdatePremiumRoulettePanel();
        CharacterSelectionManager->RemoveNewlyUnlockedCustomization();
        TogglePowerUpgradePanel(true);
        UpdateCurrencyBar();
    }
    // Outside the branch, so it runs after a declined attempt as well.
    ShopManager->ResetCharacterOffer();
}

bool CharacterSelectionState::BuyWithTokens() {
    const std::optional<int> price = CenterCharacterPrice();
    if (!price) {
        // The event ended while the button was showing.
        Refresh();
        return false;
    }
    const auto& balances = *CurrencyManager->CurrencyState();
    // A balance equal to the price is enough: with a price of 300, a player with 300 tokens goes
    // on to pay, and one with 299 is sent to the tokens screen.
    if (balances.GetBalance(BrskCurrencyManager::TokenCurrencyId) < *price) {
        CloseState();
        ChangeState(GameStateManager->JoinedScreen(EventTokens->TokensScreen()), true);
        return false;
    }
    const std::optional<std::string> unlocked = EventTokens->PayCharacterDeal(CenterId());
    // The deal can still be refused at this point; then nothing is selected and the screen only
    // shows the current state of things.
    if (!unlocked) {
        Refresh();
        return false;
    }
    SelectCurrentCenterCharacter();
    return true;
}

bool CharacterSelectionState::ProcessPurchase() {
    // `PrepareDataAndUpdate` sets the flag once the configuration has arrived and, for a pack sold
    // for money, the store as well. Before that the price on the screen may not be final.
    if (!_isGridAndStoreDataReady || !GetCenterCharacter()) return false;
    // A pack that the configuration prices in dynamite is sold for that, as its button shows, never by the store.
    const bool priced = YardManager->UnlockBuildPrices.contains(CenterData().DefaultIapId());
    // Null here, or a pack that `CreateValidPurchasePack` turns down, leads to the gold bars or
    // dynamite below.
    const Enterprise::IapPack* catalogued = priced ? nullptr : CataloguePack();
    if (const auto pack = catalogued ? PurchaseHelper->CreateValidPurchasePack(catalogued) : nullptr) {
        PurchaseHelper->ProcessPurchase(pack, Name());
        return true;
    }
    // Each takes the price that the button shows, the configuration's for the character's pack where it names one.
    return CenterData().UseGoldBarCurrency ? BuyWithGoldBars() : BuyWithDynamite();
}

// The screen holds a single price in `DynamitePrice`; on this path the same number is an amount of
// gold bars.
bool CharacterSelectionState::BuyWithGoldBars() {
    const int price = UiController()->DynamitePrice;
    // `UpdatePrice` leaves 0 when a store pack is on offer or no pack is named. That means "not
    // sold this way", not "free".
    if (price <= 0) return false;
    // A price of 500 against 420 gold bars leaves 80 missing, and the dialog opens for those 80.
    // With 500 or more the difference is zero or negative and the purchase goes ahead.
    const int missing = price - CurrencyManager->CurrencyState()->GetBalance(BrskCurrencyManager::GoldBarCurrencyId);
    if (missing > 0) {
        DialogStateManager->OpenDialog(DialogStateManager->NoCurrencyDialogState,
                                       std::make_shared<CurrencyConversionData>(BrskCurrencyManager::GoldBarCurrencyId,
                                                                                missing, CenterId(), 0, 0,
                                                                                CurrencyView::None, nullptr));
        return false;
    }
    CharacterManager->UnlockCharacterCustomization(CenterId());
    PurchaseHelper->TakeGoldToBuySpecialCharacter(price, CenterId());
    // Comes after the unlock and the payment, because selecting refreshes the screen, which should
    // then see both as done.
    SelectCurrentCenterCharacter();
    return true;
}

bool CharacterSelectionState::BuyWithDynamite() {
    const int price = UiController()->DynamitePrice;
    if (price <= 0) return false;
    // A shortage leads to the shop here, where the gold bar path offers a conversion dialog.
    if (!PurchaseHelper->HasEnoughDynamitesToSpend(price)) {
        ChangeState(GameStateManager->ShopState, false);
        return false;
    }
    CharacterManager->UnlockCharacterCustomization(CenterId());
    PurchaseHelper->TakeDynamiteToBuySpecialCharacter(price, CenterId());
    SelectCurrentCenterCharacter();
    return true;
}

void CharacterSelectionState::BuyMiniStorePack(const std::shared_ptr<Enterprise::PurchasePack>& pack) {
    // A null pack is handled like a missing connection: the dialog opens and no purchase starts.
    if (!pack || !AppPlugin::IsNetworkAvailable()) {
        DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
        return;
    }
    PurchaseHelper->ProcessPurchase(pack, "CharacterSelection");
    Refresh();
}

void CharacterSelectionState::Rent(const std::string& characterId) {
    if (!CharacterManager->RentCharacterCustomization(characterId)) return Refresh();
    // The current shop offer is replaced only if it was for the character that has just been
    // rented.
    ShopManager->ResetCharacterOfferIfMatches(characterId);
    SelectCurrentCenterCharacter();
}

// Powers

void CharacterSelectionState::TogglePowerUpgradePanel(bool open) {
    // Asks for real changes only. A purchase opens the panel once through
    // `SelectCurrentCenterCharacter` and again in `BuyCharacter`, and the second call is dropped
    // here once `IsCustomizationOpen` holds the new value.
    if (open != CharacterSelectionManager->IsCustomizationOpen) UiController()->TogglePowerPanel(open);
}

void CharacterSelectionState::UpgradePower(CurrencyType powerType, CharacterUpgradeType upgradeType) {
    if (!IsCurrentCharacterUnlocked()) return;
    // A result means that the upgrade was not made, and it is passed to the dialog as it is. An
    // empty one means success.
    if (const auto shortage = CharacterManager->TryPowerUpgrade(GetCenterCharacter(), powerType, upgradeType)) {
        DialogStateManager->OpenDialog(DialogStateManager->NoCurrencyDialogState, shortage);
        return;
    }
    // The first upgrade ends the upgrade lesson: step 2 is completed, and step 3 is shown unless
    // the selection lesson is already done.
    if (!TutorialManager->IsCharacterTutorialDone()) {
        CharacterManager->EventCharacterTutorialStep(TutorialState::Complete, 2);
        TutorialManager->SetTutorialDone(Lesson::CharacterTutorial);
        UiController()->EndUpgradeTutorialStage();
        if (!TutorialManager->IsCharacterSelectionTutorialDone())
            CharacterManager->EventCharacterTutorialStep(TutorialState::Show, 3);
    }
    UiController()->RefreshPowersUI();
    LogicController()->PowerUpgrade();
    AchievementManager->CheckCharacterUpgradeAchievements();
}

void CharacterSelectionState::OpenUpgradeVideo(const Payload& powerType) {
    if (!RequireNetwork()) return;
    // The offer may have lapsed since the button was drawn. In that case the powers are redrawn
    // and no dialog opens.
    if (CharacterManager->GetVideoUpgradeableTrackForCurrentCharacter(false))
        DialogStateManager->OpenDialog(DialogStateManager->CharacterUpgradeWatchVideoDialogState, powerType);
    else
        UiController()->RefreshPowersUI();
}

// Leaving

void CharacterSelectionState::Exit() {
    if (!TutorialManager->IsCharacterTutorialDone()) return;
    UiController()->ForceEndTutorial();
    // Leaving before the selection lesson ends the tutorial at step 2 and marks both remaining
    // lessons as done, so neither is pending on the next visit. Leaving after it completes and
    // finishes step 4.
    if (!TutorialManager->IsCharacterSelectionTutorialDone()) {
        CharacterManager->EventCharacterTutorialStep(TutorialState::Finished, 2);
        TutorialManager->SetTutorialDone(Lesson::CharacterSelectionTutorial);
        TutorialManager->SetTutorialDone(Lesson::CharacterExitTutorial);
    } else if (!TutorialManager->IsCharacterExitTutorialDone()) {
        CharacterManager->EventCharacterTutorialStep(TutorialState::Complete, 4);
        CharacterManager->EventCharacterTutorialStep(TutorialState::Finished, 4);
        TutorialManager->SetTutorialDone(Lesson::CharacterExitTutorial);
    }
    CloseState();
}

void CharacterSelectionState::CloseState() {
    // Cancels a turn of the camera that `OnUpdate` is still counting down to, which would
    // otherwise start while the screen closes.
    _cameraAfterUpdatesAnimation = 0;
    _isOpenOrCloseAnimationActive = true;
    // Has to come before the clearing below, because the event carries this visit's impressions.
    SharedEventsManager->AddEventCharacterScreenExit(_numberOfLeftOrRightActions,
                                                     {_impressions.begin(), _impressions.end()});
    _impressions.clear();
    // Without a time set, `OnUpdate` adds no impression during the closing animation.
    _impressionTime.reset();
    LogicController()->ToggleCharacterSelectionCamera(false, false);
    LogicController()->OnExit();
    // Its end reaches `OnCloseAnimationFinished`, which makes the actual change of state.
    UiController()->CloseAnimation();
}

void CharacterSelectionState::CloseThen(std::function<void()> then) {
    // Stored before the animation starts, since its end consumes the action. The action replaces
    // the usual return to home, so `then` has to lead to the next screen itself.
    _closeAnimationCompletedAction = std::move(then);
    CloseState();
}

} // namespace Korvalen::Brisklane
