/*
 * Shows the character in the middle of the carousel: name, the button that fits its state, and its
 * powers. Init ties the carousel and the animation's moments to this screen, and
 * OnCharactersLoaded picks the opening animation. RefreshUi then branches into owned or locked,
 * and both paths end in SwitchToButton, which leaves one button or a pair visible. The power panel
 * keeps its open state in the carousel, so it survives a reload of the characters. End removes the
 * subscriptions to the carousel and the rents.
 */
#include "ui/home/characters/CharacterSelectionUiController.h"

#include "character/model/CharacterInstance.h"
#include "character/model/CharacterRigController.h"
#include "data/events/GlobalFloorIsLavaConfig.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Camera.h"
#include "flow/BrskGameStateManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CharacterSelectionManager.h"
#include "meta/collection/RentManager.h"
#include "meta/shop/InfiniteSaveMeIAPManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "services/TimerTextHelper.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "states/home/characters/CharacterSelectionState.h"
#include "ui/home/BuilderCameraController.h"
#include "ui/home/HomeAnimationEvents.h"
#include "ui/home/characters/PowerUpgradeUiController.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/widgets/CurrencyBarController.h"

namespace Korvalen::Brisklane {

namespace {

// Names this screen in the events about video offers, for rents and for upgrades alike.
constexpr const char* ScreenId = "CharacterSelectionState";
// Holds the light a little above the character's root joint.
constexpr Vector3 LightOffset{0, 0.8f, 0};
// In the badge's local units, added above the head.
constexpr float BadgeHeight = 170;

} // namespace

DESCRIBE(CharacterSelectionAnimationController, Engine::Component) {
    METHOD(OpenAnimationStarted);
    METHOD(OpenAnimationBackground);
    METHOD(OpenAnimationFinished);
    METHOD(CloseAnimationStarted);
    METHOD(CloseAnimationBackground);
    METHOD(CloseAnimationFinished);
    METHOD(CustomizationPanelOpened);
    METHOD(CustomizationPanelClosed);
}

DESCRIBE(CharacterScreenSwipeController, ScreenSwipeController) {
    REQUIRED(UICamera);
    REQUIRED(LeftButton);
    REQUIRED(RightButton);
}

DESCRIBE(CharacterPowerUpgradeGroup) {
    REQUIRED(PowerType);
    REQUIRED(ClosedPowerUpgrade);
    REQUIRED(OpenPowerUpgrade);
}

DESCRIBE(CharacterSelectionUiController, StateControllerUiBehaviour) {
    REQUIRED(Animator);
    REQUIRED(AnimationController);
    REQUIRED(SwipeController);
    REQUIRED(CurrencyBar);
    REQUIRED(CharacterNameLocalizer);
    REQUIRED(FreeSaveMeLocalizer);
    REQUIRED(FreeSaveMePanel);
    REQUIRED(SelectedPanel);
    REQUIRED(SelectButton);
    REQUIRED(BuyWithCurrencyButton);
    REQUIRED(BuyWithIapButton);
    REQUIRED(BuyWithIapButton2);
    REQUIRED(BuyWithTokensButton);
    REQUIRED(LockedButton);
    REQUIRED(SpinnerButton);
    REQUIRED(RentButton);
    REQUIRED(RentButton2);
    REQUIRED(ObstacleArenaButton);
    REQUIRED(BuyDinoBundleButton);
    REQUIRED(LavaPassButton);
    REQUIRED(BuyButtonDynamiteImage);
    REQUIRED(BuyButtonGoldBarImage);
    REQUIRED(DinoBundleSpinner);
    REQUIRED(TimerPanelSelected);
    REQUIRED(TimerPanelSelect);
    REQUIRED(BuyWithCurrencyButtonText);
    REQUIRED(BuyWithIapButtonText);
    REQUIRED(BuyWithIapButtonText2);
    REQUIRED(TokensButtonText);
    REQUIRED(DinoBundlePrice);
    REQUIRED(TimerSelectedText);
    REQUIRED(TimerSelectText);
    REQUIRED(LockedButtonLocalizer);
    REQUIRED(ObstacleArenaButtonLocalizer);
    REQUIRED(LavaPassTitleText);
    REQUIRED(TokensButtonIconCreative);
    REQUIRED(LockedTokenIconImage);
    REQUIRED(PremiumRouletteEventPanel);
    REQUIRED(PremiumRewardChestAnimator);
    REQUIRED(LeftArrow);
    REQUIRED(RightArrow);
    REQUIRED(LeftArrowWide);
    REQUIRED(RightArrowWide);
    REQUIRED(LeftArrowNotification);
    REQUIRED(RightArrowNotification);
    REQUIRED(NewLeftCharacterBadge);
    REQUIRED(NewRightCharacterBadge);
    REQUIRED(PowerPanelArrowButton);
    REQUIRED(PowerPanelArrowImage);
    REQUIRED(PowerPanelArrowButtonArea);
    REQUIRED(PowerPanelLockedCover);
    REQUIRED(PowerUpgradeGroups);
    REQUIRED(DimUpgradeTutorialList);
    REQUIRED(DimSelectionTutorialList);
    REQUIRED(DimTutorialList);
    REQUIRED(UpgradeTutorialHandTarget);
    REQUIRED(SelectionTutorialHandTarget);
    REQUIRED(ExitButtonTransform);
    REQUIRED(MagnetPulsateAnimator);
    FIELD(DisableFreeSaveMeOnPremiumCharacters);
}

// The left button is tested first, so a press inside both areas counts as left. A press outside
// both does nothing.
void CharacterScreenSwipeController::DidPressButton(Engine::PointerEvent& event) {
    if (IsRectPressed(event.Position, *LeftButton, UICamera.Get()))
        OnLeft();
    else if (IsRectPressed(event.Position, *RightButton, UICamera.Get()))
        OnRight();
}

// Life

void CharacterSelectionUiController::Init(const Ref<BuilderCameraController>& camera, const Managers& managers) {
    _camera = camera;
    _managers = managers;
    // The carousel is reached through the managers and keeps this handler until End removes it.
    _managers.Carousel->OnCharactersLoaded.Add(this, &CharacterSelectionUiController::OnCharactersLoaded);

    // The clip's moments are turned into this screen's own events, so the state can follow the
    // animation without knowing the animator's side.
    CharacterSelectionAnimationController& moments = *AnimationController;
    moments.OpenAnimationBackgroundHandler.Add(this, [this] { TriggerBackground("TurnOn"); });
    moments.CloseAnimationBackgroundHandler.Add(this, [this] { TriggerBackground("TurnOff"); });
    moments.OpenAnimationFinishedHandler.Add(this, [this] { OpenAnimationFinishHandler.Raise(); });
    moments.CloseAnimationStartedHandler.Add(this, [this] { CloseAnimationStartHandler.Raise(); });
    moments.CloseAnimationFinishedHandler.Add(this, [this] { ChangeStateCalledHandler.Raise(); });
    // When the panel has opened, the arrow's next press must close it, and the other way round
    // below.
    moments.OpenCustomizationHandler.Add(this, [this] { BindPanelArrow(false); });
    moments.CloseCustomizationHandler.Add(this, [this] { BindPanelArrow(true); });

    // Arms the report of a video upgrade for the first time the offer is seen.
    ShouldSendShowVideoUpgradeAnalytics = true;
    CurrencyBar->SwitchCurrencyMode(CurrencyView::CurrencyWithButton);
}

void CharacterSelectionUiController::End() {
    _managers.Carousel->OnCharactersLoaded.RemoveAll(this);
    // A rent can run out after the screen has closed, and its timer must not call back here then.
    _managers.Rents->UnsubscribeFromAllOnTimerComplete(this, &CharacterSelectionUiController::OnRentTimerComplete);
}

void CharacterSelectionUiController::OnUpdate() {
    const auto center = _managers.Carousel->CurrentCenterCharacter();
    // The light follows the character frame by frame, and stays where it is while there is no
    // light or no middle character.
    if (_camera->HomeLight && center)
        _camera->HomeLight->GetTransform().SetPosition(center->CharacterData->RootJoint->Position() + LightOffset);
    // Set just for an owned character with a running rent. Both texts are written, so it doesn't
    // matter which of the two panels is showing.
    if (_currentTimer) {
        const std::string timeLeft = TimerTextHelper::GetFormattedTimerText(_currentTimer->TimeLeftTimeSpan());
        TimerSelectedText->SetContent(timeLeft);
        TimerSelectText->SetContent(timeLeft);
    }
    for (const CharacterPowerUpgradeGroup& row : PowerUpgradeGroups) {
        row.ClosedPowerUpgrade->OnUpdate();
        row.OpenPowerUpgrade->OnUpdate();
    }
}

void CharacterSelectionUiController::OnCharactersLoaded() {
    // On entry the panel is unfolded if the middle character is the selected one. A later reload
    // finds EntryMode at Idle and restores the panel as it was. This must be read before the
    // exchange below resets EntryMode.
    const bool isUnfolded = EntryMode != CharacterSelectionEntry::Idle
                                ? _managers.Carousel->IsCurrentCenterCharacterSelected()
                                : _managers.Carousel->IsCustomizationOpen;
    // The arrow gets the action opposite to the present state, and its area is hidden while the
    // panel is unfolded.
    BindPanelArrow(!isUnfolded);
    PowerPanelArrowButtonArea->SetActive(!isUnfolded);
    Animator->SetTrigger(isUnfolded ? "DirectUnfolded" : "DirectFolded");
    // Only the first filling of the carousel opens the screen with an animation.
    if (std::exchange(EntryMode, CharacterSelectionEntry::Idle) == CharacterSelectionEntry::Animated)
        return Animator->SetTrigger("OpenNormal");

    // Reached on an entry without animation and on each reload: the background is put in its final
    // state at once.
    TriggerBackground("InstantOn");
    if (_camera->BackgroundAnimatorController)
        _camera->BackgroundAnimatorController->BackgroundSwitchOnAnimationFinished();
    Animator->SetTrigger("OpenIdle");
}

// Merely starts the closing. The state's change follows when the clip reports its end and
// ChangeStateCalledHandler is raised.
void CharacterSelectionUiController::CloseAnimation() {
    Animator->SetTrigger("Close");
}

void CharacterSelectionUiController::TriggerBackground(const char* trigger) {
    // The background and the light are checked separately, so either may be missing without
    // stopping the other.
    if (_camera->HomeBackground) _camera->HomeBackground->SetTrigger(trigger);
    if (_camera->HomeLight) _camera->HomeLight->SetTrigger(trigger);
}

void CharacterSelectionUiController::ApplyTheme(const FloorIsLavaThemeConfig* theme) {
    // Without a theme the title keeps the text it has.
    if (theme) LavaPassTitleText->Localize(theme->LavaPassNameLocKey);
}

// The middle character

void CharacterSelectionUiController::RefreshUi(bool isGridAndStoreDataReady, SpecialOffers offers, bool onEnter) {
    CharacterNameLocalizer->Localize("customization." + CharacterId());
    // Three conditions must hold together: a special character, the panel not disabled for such
    // characters, and the endless version not bought yet.
    FreeSaveMePanel->SetActive(IsSpecialCharacter() && !DisableFreeSaveMeOnPremiumCharacters &&
                               !_managers.InfiniteSaveMe->IsBought());
    // This character's text has a key of its own; the others share one.
    FreeSaveMeLocalizer->Localize(CharacterId() == "king_orrin" ? "customization.2_free_save_me"
                                                                : "customization.free_save_me");

    const bool isUnlocked = _managers.Characters->IsCharacterUnlocked(CharacterId());
    PowerPanelArrowButton->Owner().SetActive(isUnlocked);
    // Done before ShowOwnedButton subscribes again, so that repeated refreshes of the same
    // character don't add up to several calls when its rent ends.
    _managers.Rents->UnsubscribeFromOnTimerComplete(CharacterId(), this,
                                                    &CharacterSelectionUiController::OnRentTimerComplete);
    if (isUnlocked)
        ShowOwnedButton();
    else
        ShowLockedButton(isGridAndStoreDataReady, offers);

    // On a refresh after entry, a selected character whose panel is folded gets it unfolded. On
    // entry this is left out, because OnCharactersLoaded chooses the fold itself.
    if (!onEnter && _managers.Carousel->IsCurrentCenterCharacterSelected() && !_managers.Carousel->IsCustomizationOpen)
        TogglePowerPanel(true);
    RefreshPowersUI();
}

void CharacterSelectionUiController::ShowOwnedButton() {
    const bool isSelected = _managers.Characters->IsCharacterSelected(CharacterId());
    // Null for a character without a rent, which hides the timer's panel and stops OnUpdate from
    // writing the time.
    _currentTimer = _managers.Rents->GetTimer(CharacterId());
    (isSelected ? TimerPanelSelected : TimerPanelSelect)->SetActive(_currentTimer != nullptr);
    _managers.Rents->SubscribeToOnTimerComplete(CharacterId(), this,
                                                &CharacterSelectionUiController::OnRentTimerComplete);
    SwitchToButton(isSelected ? SelectedPanel : SelectButton);
}

void CharacterSelectionUiController::ShowLockedButton(bool isGridAndStoreDataReady, SpecialOffers offers) {
    // Drops the timer of the character shown before, or OnUpdate would go on writing its time.
    _currentTimer = nullptr;
    // Comes before the choice, as several of the branches lead to a button with a price.
    SetPrices();
    // The order is the priority: a rent beats a token deal, which beats the bundle, the pass and
    // the arena, and an ordinary price comes last. A character with both a rent and a token deal
    // therefore shows the rent.
    if (IsForRent || IsForRentAndBuy) return ShowRentButtons();
    if (TokenDealCharacter) return SwitchToButton(BuyWithTokensButton);
    // A VIP character passes over the bundle and goes on to the offers below.
    if (offers.DinoBundle && !CharacterData->IsVip()) return SwitchToButton(BuyDinoBundleButton);
    if (offers.LavaPass) return SwitchToButton(LavaPassButton);
    if (offers.ObstacleArena) {
        ObstacleArenaButtonLocalizer->Localize("customization.lock_info_" + CharacterId());
        return SwitchToButton(ObstacleArenaButton);
    }
    // Waiting for the store concerns special characters alone; the others get their price or lock
    // at once. The spinner stands until a refresh comes with the data ready.
    if (isGridAndStoreDataReady || !IsSpecialCharacter()) return ShowPriceButton();
    SwitchToButton(SpinnerButton);
}

void CharacterSelectionUiController::ShowRentButtons() {
    // With no video to play, a rent can't be offered. A purchase pack is then sold by itself, and
    // without one the spinner shows.
    if (!_managers.Videos->VideoClipAvailable()) return SwitchToButton(PurchasePack ? BuyWithIapButton : SpinnerButton);

    // Rent alone takes the single button. Rent and buy pairs the second video button with the pack
    // if there is one, or else with the dynamite price.
    if (IsForRent)
        SwitchToButton(RentButton);
    else if (PurchasePack)
        SwitchToButton(RentButton2, BuyWithIapButton2);
    else if (DynamitePrice > 0)
        SwitchToButton(RentButton2, BuyWithCurrencyButton);
    else
        return SwitchToButton(SpinnerButton);

    // Reached when a video button has been shown; the spinner's branches have returned before, so
    // they report no offer.
    JSONNode details = JSONClass();
    details["screenId"] = ScreenId;
    _managers.Events->AddRentItemVideoOfferEvent("object-show", CharacterId(), {}, details, true);
}

// A dynamite price goes before a pack. With neither, the character can't be bought here, and the
// lock's text, found by the character's id, tells about it.
void CharacterSelectionUiController::ShowPriceButton() {
    if (DynamitePrice > 0) return SwitchToButton(BuyWithCurrencyButton);
    if (PurchasePack) return SwitchToButton(BuyWithIapButton);
    LockedButtonLocalizer->Localize("customization.lock_info_" + CharacterId());
    SwitchToButton(LockedButton);
}

void CharacterSelectionUiController::SetPrices() {
    BuyButtonGoldBarImage->SetActive(CharacterData->UseGoldBarCurrency);
    BuyButtonDynamiteImage->SetActive(!CharacterData->UseGoldBarCurrency);
    // Millions shortened, as on the other buttons of a price: a server's price of a billion fits too.
    BuyWithCurrencyButtonText->SetContent(StringFormatHelper::FormatCurrencyAmountSemiShort(DynamitePrice));
    // The old text may stay: the two pack buttons are chosen just when a pack exists.
    if (!PurchasePack) return;
    SetContentCutToFit(*BuyWithIapButtonText, PurchasePack->FormattedPrice());
    SetContentCutToFit(*BuyWithIapButtonText2, PurchasePack->FormattedPrice());
}

// One pass sets all the buttons, so the previous choice needn't be remembered. A new button has to
// join this list, or it would stay visible beside the others.
void CharacterSelectionUiController::SwitchToButton(const Part& button, const Part& second) {
    for (const Part& part : {BuyWithTokensButton, SelectedPanel, SelectButton, BuyWithCurrencyButton, BuyWithIapButton,
                             BuyWithIapButton2, LockedButton, SpinnerButton, LavaPassButton, BuyDinoBundleButton,
                             RentButton, RentButton2, ObstacleArenaButton})
        part->SetActive(part == button || part == second);
    // A pair of buttons goes with the wide arrows and a single one with the narrow ones. The
    // tutorial's hand relies on this when it looks for the visible right arrow.
    const bool isPair = static_cast<bool>(second);
    for (const Part& arrow : {LeftArrow, RightArrow}) arrow->SetActive(!isPair);
    for (const Part& arrow : {LeftArrowWide, RightArrowWide}) arrow->SetActive(isPair);
}

void CharacterSelectionUiController::OnRentTimerComplete(const std::string& characterId) {
    // Locks the character first, so that what follows already sees it as no longer owned.
    _managers.Characters->LockCharacterCustomization(characterId);
    std::string fallback = _managers.Carousel->PreviousCharacterId;
    // The previous character serves as the fallback unless it is the expired one or isn't
    // available itself. If the player had come back to the same rented character, both ids match
    // and the default is taken.
    if (fallback == characterId || !_managers.Characters->IsCharacterAvailable(fallback))
        fallback = CharacterManager::DefaultCharacterId;
    // Stored as well, so that the carousel doesn't return to the expired character.
    _managers.Carousel->PreviousCharacterId = fallback;

    CharacterSelectionState& state = *_managers.States->CharacterSelectionState;
    // If the expired character is in the middle, the carousel scrolls away from it. Otherwise the
    // fallback is selected while the player's view stays where it is.
    if (_managers.Characters->GetCenterCharacterId() == characterId)
        state.ScrollToCharacter(fallback);
    else
        state.SelectCharacter(fallback, true);
}

// The power panel

void CharacterSelectionUiController::BindPanelArrow(bool opens) {
    // The argument says what the next press will do, not how the panel stands now.
    PowerPanelArrowButton->RegisterClick(GameAction::TogglePowerUpgrade, opens);
}

void CharacterSelectionUiController::TogglePowerPanel(bool open) {
    // The carousel holds the state, where RefreshUi and OnCharactersLoaded read it.
    _managers.Carousel->IsCustomizationOpen = open;
    BindPanelArrow(!open);
    // Withdraws an opposite trigger that may still be waiting, so that quick presses don't fold
    // the panel right after unfolding it.
    Animator->ResetTrigger(open ? "FoldPowerPanel" : "UnfoldPowerPanel");
    Animator->SetTrigger(open ? "UnfoldPowerPanel" : "FoldPowerPanel");
    PowerPanelArrowButtonArea->SetActive(!open);
    // Opening may report the video offer, and closing arms the report again, so an offer is
    // counted once for each opening.
    if (open)
        ReportVideoUpgradeOffer();
    else
        ShouldSendShowVideoUpgradeAnalytics = true;
}

void CharacterSelectionUiController::RefreshPowersUI() {
    // Cleared before the rows, since a row writes it just when it offers a video. Without this,
    // the previous character's offer would remain.
    _powerTypeForVideo.reset();
    const auto videoTrack = _managers.Characters->GetVideoUpgradeableTrackForCurrentCharacter(false);
    // A row offers the video if its power type maps to the track that the manager named. With no
    // such track, all rows fall back to the currency.
    for (const CharacterPowerUpgradeGroup& row : PowerUpgradeGroups)
        RefreshPowerRow(row, videoTrack &&
                                 videoTrack->TrackIndex == CharacterManager::GetTrackIndexForPowerType(row.PowerType));
    PowerPanelLockedCover->SetActive(!_managers.Characters->IsCharacterUnlocked(CharacterId()));
    // For a character that isn't selected, the offer is left unreported here.
    if (_managers.Carousel->IsCurrentCenterCharacterSelected()) ReportVideoUpgradeOffer();
}

void CharacterSelectionUiController::RefreshPowerRow(const CharacterPowerUpgradeGroup& row, bool offersVideo) {
    const CharacterManager& characters = *_managers.Characters;
    const int level = characters.GetPowerLevel(CharacterId(), row.PowerType);
    const int maxLevel = characters.GetMaxPowerLevel(CharacterId(), row.PowerType);
    row.ClosedPowerUpgrade->SetCharacterCustomizationData(row.PowerType, *CharacterData);
    row.ClosedPowerUpgrade->SetLevel(maxLevel, level, true);
    row.OpenPowerUpgrade->SetCharacterCustomizationData(row.PowerType, *CharacterData);
    row.OpenPowerUpgrade->SetLevel(maxLevel, level, true);

    const int balance = _managers.Carousel->GetCurrentUpgradeCurrencyAmount(row.PowerType);
    // Returns before a price is asked for: at level 6 of 6 there is no next one, so the button
    // gets 0. It also keeps a finished power from being noted as the video's.
    if (level >= maxLevel) return row.OpenPowerUpgrade->SetButton(PowerUpgradeButtonType::Completed, balance, 0);
    row.OpenPowerUpgrade->SetButton(offersVideo ? PowerUpgradeButtonType::Video : PowerUpgradeButtonType::Currency,
                                    balance, characters.GetPowerPrice(CharacterId(), row.PowerType, level));
    // Noted after the check for completion, so ReportVideoUpgradeOffer can rely on the row really
    // showing its video button.
    if (offersVideo) _powerTypeForVideo = row.PowerType;
}

void CharacterSelectionUiController::ReportVideoUpgradeOffer() {
    // The order of the tests matters: with no video row the function returns before the exchange,
    // so the flag stays armed for a later offer. With one, the flag is taken and lowered in a
    // single step.
    if (!_powerTypeForVideo || !std::exchange(ShouldSendShowVideoUpgradeAnalytics, false)) return;
    _managers.Characters->TrackUpgradeVideoButtonOffer("object-show", *_powerTypeForVideo, {}, false, {}, {}, ScreenId);
}

// Offers, badges and hints

void CharacterSelectionUiController::UpdateCurrency() {
    CurrencyBar->UpdateCurrency(*_managers.Currencies->CurrencyState());
}

void CharacterSelectionUiController::SetTokenDeal(int price, Engine::Sprite* token) {
    TokensButtonText->SetContent(StringFormatHelper::FormatCurrencyAmountLong(price));
    // Without a sprite the icon already in place is kept; the price is written in both cases.
    if (token) TokensButtonIconCreative->SetSprite(token);
}

void CharacterSelectionUiController::SetMiniStoresData(const std::optional<Engine::OutsideText>& dinoBundlePrice) {
    // No price means that it hasn't come yet: the spinner replaces the text, and the text is
    // emptied so that no old price can reappear.
    DinoBundleSpinner->SetActive(!dinoBundlePrice);
    DinoBundlePrice->Owner().SetActive(dinoBundlePrice.has_value());
    SetContentCutToFit(*DinoBundlePrice, dinoBundlePrice.value_or(Engine::OutsideText()));
}

void CharacterSelectionUiController::SetUnlockTokenIcon(Engine::Sprite* token) {
    // Unlike the token deal's icon, a missing sprite hides this one.
    LockedTokenIconImage->Owner().SetActive(token != nullptr);
    LockedTokenIconImage->SetSprite(token);
}

void CharacterSelectionUiController::SetPremiumRouletteEventAvailability(bool available) {
    PremiumRouletteEventPanel->SetActive(available);
    if (available) PremiumRewardChestAnimator->SetBool("Wobble", true);
}

void CharacterSelectionUiController::SetArrowNotifications(ArrowNotificationPlacement placement) {
    // Any placement other than these two turns both marks off.
    LeftArrowNotification->SetActive(placement == ArrowNotificationPlacement::Left);
    RightArrowNotification->SetActive(placement == ArrowNotificationPlacement::Right);
}

void CharacterSelectionUiController::SetActiveNewBadge(bool left, bool right) {
    NewLeftCharacterBadge->SetActive(left);
    NewRightCharacterBadge->SetActive(right);
}

void CharacterSelectionUiController::UpdateNewBadgePosition() {
    // The badges move outwards by different amounts, 50 to the left and 30 to the right.
    PlaceBadge(NewLeftCharacterBadge, _managers.Carousel->CurrentLeftCharacter(), -50);
    PlaceBadge(NewRightCharacterBadge, _managers.Carousel->CurrentRightCharacter(), 30);
}

void CharacterSelectionUiController::PlaceBadge(const Part& badge, const Ref<CharacterInstance>& character,
                                                float offsetX) {
    // A place without a neighbour has no head to follow, and a hidden badge isn't worth the
    // projection.
    if (!character || !badge->IsActiveInHierarchy()) return;
    const Vector3 head = character->CharacterData->CharacterRigController->HeadJoint->Position();
    Engine::Transform& place = badge->GetTransform();
    // The head lives in the scene's world and the badge on the canvas, seen by different cameras.
    // The viewport is their common ground: the head is projected into it by one camera and brought
    // back out by the other.
    place.SetPosition(CanvasCamera->ViewportToWorldPoint(_camera->Camera->WorldToViewportPoint(head)));
    // Shifts the badge in local units after it has been put on the head, so the offsets don't pile
    // up from call to call. A head at local (100, 200) puts the left badge at (50, 370). The zero
    // flattens the depth left by the projection.
    place.SetLocalPosition({place.LocalPosition().x + offsetX, place.LocalPosition().y + BadgeHeight, 0});
}

} // namespace Korvalen::Brisklane
