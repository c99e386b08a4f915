/*
 * Runs the yard builder, from loading the yard to paying for upgrades and leaving. An Upgrade
 * action stores its track in TrackUpgradeIndex, RequestUpgrade picks currency or video,
 * UpgradeYard compares price and balance, and UpgradeTrack books the upgrade and starts its
 * animation. A shortage opens a dialog, whose ConversionSuccess action resumes with the stored
 * track. Leaving takes two rounds of Close, with the closing animation in between.
 */
#include "states/home/yard/YardUpgradeState.h"

#include "character/animation/CharacterAnimationEvents.h"
#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/Character3DReference.h"
#include "character/model/CharacterInstance.h"
#include "character/model/CharacterRigController.h"
#include "data/common/CurrencyConversionData.h"
#include "dialogs/currency/NoCurrencyDialogState.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/video/FeatureWatchVideoDialogStates.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/yard/DeliveryPackageController.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/purchasing/StoreManager.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/ComplianceManager.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/ads/BrskAdManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/ads/WatchVideoManager.h"
#include "services/analytics/AppsflyerPlugin.h"
#include "services/analytics/SharedEventsManager.h"
#include "services/analytics/TutorialState.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/home/HomeState.h"
#include "states/shop/ShopState.h"
#include "ui/home/builder/BuilderWidgets.h"
#include "ui/toolkit/adapt/SaferAreaSystem.h"

namespace Korvalen::Brisklane {

// Entering and leaving

void YardUpgradeState::Init() {
    // Makes this screen reachable for code that holds only the YardManager.
    YardManager->YardBuilderScreen = this;
}

void YardUpgradeState::OnEnter(BaseGameState* previousState, const Payload& data) {
    CommonGameState::OnEnter(previousState, data);
    YardUpgradeUiController& screen = *UiController();
    // The buy buttons stay off during the transition; OnVisibleEnter turns them on.
    screen.SetBuyButtonsInteractable(false);
    screen.BuildAnimationActive = false;
    // No track is chosen yet. An Upgrade action must set a real index before RequestUpgrade looks
    // up its button.
    TrackUpgradeIndex = -1;
    WasPurchaseRequested = _isCloseAnimationActive = _isExitTutorialActive = false;

    // Coming from home, the yard and character are taken over as they stand; from any other state
    // they have to be loaded first.
    const bool comesFromHome = previousState == GameStateManager->HomeState.Get();
    if (!comesFromHome) LoadScene();
    // Runs after the loading, which sets the selected character, and after BuildAnimationActive is
    // cleared, so that a character whose rent has run out is replaced at once.
    EnsureSelectedCharacterAvailable();
    RefreshSelectedCharacterOnYard();
    screen.Init({.Yards = YardManager,
                 .Tutorials = TutorialManager,
                 .Currencies = CurrencyManager->CurrencyState(),
                 .PreviousState = previousState,
                 .AnimateYardSelection = comesFromHome});
    GameStateManager->HomeState->UpdateUi(false, true);
    screen.SetScorePanelVisibility(true);
    SetScoreUi(PersistenceManager->UserEntity()->Multiplier);

    GameAudioEventMng->SetMusicState(MusicState::Builder);
    // Holds until OnExit lifts it again.
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(true);
    CharacterManager->SelectedCharacterAnimationController()->SetAnimationPlayIdleActions(false);
    // This and the next two subscriptions are keyed by this state and are removed in OnExit.
    VideoClipManager->OnVideoClipAvailabilityChange.Add(this, &YardUpgradeState::OnVideoAvailabilityChange);
    DialogStateManager->OnStateExit.Add(this, &YardUpgradeState::OnDialogStateExit);
    screen.OnUpdateScoreMultiplierText.Add(this, &YardUpgradeState::UpdateScoreMultiplier);
}

void YardUpgradeState::LoadScene() {
    // The character is loaded and activated before the yard. OnEnter then places the character,
    // which needs both of them to exist.
    CharacterManager->LoadSavedSelectedCharacter();
    ActivateSelectedCharacter();
    CharacterManager->SelectedCharacter->Reset();
    YardManager->LoadYard(YardManager->CurrentSelectedIndex, LogicController()->YardParent);
    YardManager->UnloadAllNonCurrentYards();
    YardManager->SetCurrentYardActive(true);
    YardManager->CurrentYardController->SetBackgroundVisibility(true);
    YardManager->CurrentYardController->SetTransitionElementsVisiblity(true);
}

void YardUpgradeState::OnVisibleEnter(BaseGameState* previousState, const Payload& data) {
    CommonGameState::OnVisibleEnter(previousState, data);
    SaferAreaSystem::ForceCallbacksNextCheck();
    if (UiController()) UiController()->SetBuyButtonsInteractable(true);
}

void YardUpgradeState::OnExit(BaseGameState* nextState, const Payload& data) {
    // The screen's event is released before the base class handles the exit.
    UiController()->OnUpdateScoreMultiplierText.RemoveAll(this);
    DialogStateManager->OnStateExit.RemoveAll(this);
    VideoClipManager->OnVideoClipAvailabilityChange.RemoveAll(this);

    // True for any target but home, the one state that shares its scene with the builder.
    UiController()->OnYardStateExit(nextState != GameStateManager->HomeState.Get());
    CommonGameState::OnExit(nextState, data);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(false);
    // Writes the visit's upgrades to disk.
    PersistenceManager->Save(PersistenceType::Disk);
}

// Called twice for a normal exit. The first call starts the closing animation; when the screen
// reports CanCloseScene, OnUpdate fires Close again, and the second call changes the state.
void YardUpgradeState::ExitYardUpgradeState(const Payload& data) {
    // Until the builder tutorial is done, Close and the back button have no effect.
    if (!TutorialManager->IsBuilderTutorialDone()) return;
    YardUpgradeUiController& screen = *UiController();
    if (screen.CanCloseScene && !screen.IsYardUpgrading()) return CloseYardUpgrade(data);

    // Makes OnAction drop input until OnUpdate sees that the screen has closed.
    _isCloseAnimationActive = true;
    GameStateManager->HomeState->UpdateUi(false, false);
    screen.HomeController->UpdateVaultState();
    screen.CloseYardCustomization();
    screen.ShowBuilderTutorial(false);
    BrskAdManager->HideBanner();
}

void YardUpgradeState::CloseYardUpgrade(const Payload& data) {
    // The exchange clears the flag while reading it, so the tutorial's last step is reported once.
    // The previous state supplies the name and may be missing.
    if (std::exchange(_isExitTutorialActive, false) && PreviousState())
        YardManager->AddEventBuildTutorialStep(TutorialState::Finished, 2, PreviousState()->Name());
    ChangeState(GameStateManager->HomeState, data);
}

// Every frame

bool YardUpgradeState::IsAnimating() const {
    // With no screen there is no build animation to wait for.
    return _isCloseAnimationActive || (UiController() && UiController()->BuildAnimationActive);
}

void YardUpgradeState::OnUpdate() {
    CommonGameState::OnUpdate();
    // Checked on each update because a rent can run out while the builder is open.
    EnsureSelectedCharacterAvailable();
    YardManager->CurrentYardController->OnUpdate();
    UiController()->UpdateScoreMultiplierEffect();

    // An open dialog holds back the exit until it has closed.
    if (UiController()->CanCloseScene && !DialogStateManager->IsActive()) {
        // Must be cleared before Close is fired, because OnAction ignores actions while
        // IsAnimating is true.
        _isCloseAnimationActive = false;
        GameStateManager->FireAction(GameAction::Close);
    } else {
        DialogStateManager->CheckAndOpenDialogStates(DialogStateManager->PendingRewardDialogs);
    }
}

void YardUpgradeState::OnAction(GameAction action, const Payload& data) {
    // Actions that arrive during an animation are dropped, not kept for later.
    if (IsAnimating()) return;
    switch (action) {
    case GameAction::Close:
    case GameAction::BackButton: ExitYardUpgradeState(data); break;
    // Swallowed here so that the base class does not act on them.
    case GameAction::WatchVideo:
    case GameAction::Characters: break;
    case GameAction::Iap:
    case GameAction::Shop: ChangeState(GameStateManager->ShopState, false); break;
    case GameAction::Vault: ChangeState(GameStateManager->ShopState, true); break;
    case GameAction::Upgrade:
        // A new press must not overwrite TrackUpgradeIndex while an upgrade is running or a store
        // purchase is pending.
        if (UiController()->IsYardUpgrading() || StoreManager->PurchaseUnderWay()) break;
        TrackUpgradeIndex = data.As<int>();
        [[fallthrough]];
    // Carries no track of its own. If track 2 was short of currency, index 2 is still stored, and
    // the same upgrade is tried again after the conversion.
    case GameAction::ConversionSuccess: RequestUpgrade(); break;
    case GameAction::TutorialProceed: UiController()->TriggerBackToEmpty(); break;
    default: CommonGameState::OnAction(action, data);
    }
}

void YardUpgradeState::OnVideoAvailabilityChange(bool) {
    UiController()->UpdateYardElements();
}

void YardUpgradeState::OnDialogStateExit(BaseDialogState* nextDialog, const Payload&) {
    // The dialog that is closing is still the current one when this event arrives.
    const BaseDialogState* closing = DialogStateManager->CurrentState();
    const bool wasAboutVideo = closing == DialogStateManager->YardUpgradeWatchVideoDialogState.Get() ||
                               closing == DialogStateManager->NoInternetConnectionDialogState.Get();
    // Skipped when another dialog follows, since the yard's buttons are not yet in use again.
    if (!nextDialog && wasAboutVideo) UiController()->UpdateYardElements();
}

// Upgrading

void YardUpgradeState::RequestUpgrade() {
    const auto buttonType = UiController()->YardElementLevelUiController.at(TrackUpgradeIndex)->UpgradeButtonType;
    // With the watch-video dialog already open, the request goes to currency instead of opening
    // that dialog a second time.
    const bool isWatching =
        DialogStateManager->CurrentState() == DialogStateManager->YardUpgradeWatchVideoDialogState.Get();
    if (buttonType != YardElementLevelUpgradeButtonType::Video || isWatching)
        UpgradeYard(YardUpgradeType::Currency);
    else if (!AppPlugin::IsNetworkAvailable())
        DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
    else if (YardManager->GetVideoUpgradeableTrackForCurrentYard())
        DialogStateManager->OpenDialog(DialogStateManager->YardUpgradeWatchVideoDialogState, TrackUpgradeIndex);
    else
        UiController()->UpdateYardElements();
}

void YardUpgradeState::UpgradeYard(YardUpgradeType upgradeType) {
    const auto cost = YardManager->GetUpgradePrice(TrackUpgradeIndex);
    // A track without a price has nothing to buy.
    if (!cost) return;
    const CurrencyType currency =
        YardManager->GetYardUpgradeTrackCurrency(TrackUpgradeIndex, YardManager->CurrentSelectedIndex);
    const std::string currencyId = BrskCurrencyManager::GetCurrencyId(currency);
    // Positive when the player is short. With a price of 500 and 350 in hand, 150 is missing, and
    // the dialog below is opened for those 150.
    const int missing = CurrencyManager->GetCurrencyAmountDifference(currencyId, *cost);

    // A video upgrade is never held up by the balance. The flag is also cleared here once an
    // earlier shortage has been made good.
    WasPurchaseRequested = upgradeType == YardUpgradeType::Currency && missing > 0;
    if (!WasPurchaseRequested) return UpgradeTrack(upgradeType, currency, *cost);
    const auto conversion = std::make_shared<CurrencyConversionData>(
        currencyId, missing, YardManager->CurrentYardId(), TrackUpgradeIndex,
        YardManager->GetCurrentYardElementLevel(TrackUpgradeIndex), CurrencyView::CurrencyWithButton, nullptr);
    DialogStateManager->OpenDialog(DialogStateManager->NoCurrencyDialogState, conversion);
}

void YardUpgradeState::UpgradeTrack(YardUpgradeType upgradeType, CurrencyType currency, int cost) {
    const int yardIndex = YardManager->CurrentSelectedIndex;
    const std::string& worldId = YardManager->CurrentYardId();
    const std::string itemId = YardManager->GetAnalyticsItemIdForUpgrade(yardIndex, TrackUpgradeIndex);
    // Read before the upgrade, which can raise the multiplier; the score panel goes on showing
    // this value until the effect arrives.
    const int previousMultiplier = PersistenceManager->UserEntity()->Multiplier;
    // The yard may have been loaded for another character.
    YardManager->CurrentYardController->SetActiveCharacter(CharacterManager->SelectedCharacter);
    YardManager->UpgradeYard(yardIndex, TrackUpgradeIndex, false);

    const bool isForVideo = upgradeType == YardUpgradeType::Video;
    // A video upgrade is booked at a price of 0 and does not go through PurchaseHelper.
    YardManager->PurchaseYard(currency, isForVideo ? 0 : cost);
    if (!isForVideo) PurchaseHelper->PurchaseYard(cost, currency, worldId, itemId);
    // Reported after the upgrade, so the level and multiplier are the new ones.
    SharedEventsManager->AddBuildingUpgradeEvent(worldId, itemId,
                                                 YardManager->GetCurrentYardElementLevel(TrackUpgradeIndex),
                                                 PersistenceManager->UserEntity()->Multiplier,
                                                 WorldUnlockedByFinishing(), isForVideo ? BqText("video") : BqText());
    // Also has to follow the upgrade, because this one may be what finishes the yard.
    AppsflyerPlugin::ReportIfAFYardUnlocked(YardManager->IsCurrentYardDone(), worldId);

    // The new multiplier shows once the spark reaches it.
    SetScoreUi(previousMultiplier);
    // Starts the animation whose later OnUpdateScoreMultiplierText event brings in the new
    // multiplier through UpdateScoreMultiplier.
    UiController()->TriggerYardUpgrade();
    SucessfulYardUpgrade();
}

// Names the next yard only if finishing the current one opens the way to it. In a list of 10,
// finishing yard 3 gives the id of yard 4 if that is still locked; finishing yard 9, the last,
// gives none.
std::optional<std::string> YardUpgradeState::WorldUnlockedByFinishing() const {
    const int next = YardManager->CurrentSelectedIndex + 1;
    // The bounds check comes before IsYardUnlocked, so that an index past the end of the list is
    // not looked up.
    if (!YardManager->IsCurrentYardDone() || next >= YardManager->YardListCount() || YardManager->IsYardUnlocked(next))
        return std::nullopt;
    return YardManager->GetYardIdFromIndex(next);
}

void YardUpgradeState::TriggerYardUpgrade() {
    UiController()->TriggerYardUpgrade();
}

bool YardUpgradeState::IsBuildAnimationActive() const {
    const auto screen = UiController();
    return screen && screen->BuildAnimationActive;
}

void YardUpgradeState::AnimateElementUpgrade(const Ref<YardElementController>& element) {
    const Ref<YardUpgradeController> builder = LogicController();
    // Must come before the effect can be asked for: StartPlayingScoreMultiplierVfx does nothing
    // until the builder has an element.
    builder->StartUpgradeAnimation(element);

    Event<>& celebration = CharacterManager->SelectedCharacter->CharacterAnimationEvents->OnStartCelebrationVfx;
    // Drops the listener left by the previous upgrade; otherwise they would pile up on a character
    // that stays selected. It removes other listeners of this event as well.
    celebration.Clear();
    celebration.Add(builder.Get(), &YardUpgradeController::StartPlayingScoreMultiplierVfx);
}

void YardUpgradeState::SucessfulYardUpgrade() {
    UiController()->DeliveryPackageController->Hide();
    UiController()->DoubledDeliveryPackageController->Hide();
    UiController()->ShowBuilderTutorial(false);
    // The rest is for the upgrade that completes the tutorial.
    if (TutorialManager->IsBuilderTutorialDone()) return;
    // From here on ExitYardUpgradeState lets the player leave.
    TutorialManager->SetTutorialDone(TutorialSecondaryStage::GameOverBuilderTutorial);
    // Remembered until CloseYardUpgrade, which reports the tutorial's final step.
    _isExitTutorialActive = true;
}

// The character

void YardUpgradeState::ActivateSelectedCharacter() {
    // Skips a character that is already active, so callers need not check first.
    if (!Character3DManager->IsCharacterActive(CharacterManager->SelectedCharacter))
        Character3DManager->ActivateCharacter(CharacterManager->SelectedCharacter);
}

// Replaces a selected character that is no longer unlocked. During a build animation it only notes
// the id, and a later update carries out the removal.
void YardUpgradeState::EnsureSelectedCharacterAvailable() {
    if (!CharacterManager->SelectedCharacter ||
        CharacterManager->IsCharacterUnlocked(CharacterManager->SelectedCharacter))
        return;
    // Its rent has run out, but it may finish what it is building.
    std::string& pendingRemoval = GameStateManager->HomeState->PendingSkinRemovalID;
    // An id that is already waiting is kept, so repeated updates do not overwrite it.
    if (pendingRemoval.empty()) pendingRemoval = CharacterManager->GetSelectedCharacterId();
    if (UiController()->BuildAnimationActive) return;

    // The exchange empties the waiting id as it hands it over, so one removal is carried out once.
    // The selection may have changed after it, hence the activation and placing below.
    CharacterManager->RemoveRentedSkin(std::exchange(pendingRemoval, {}), true);
    ActivateSelectedCharacter();
    RefreshSelectedCharacterOnYard();
}

void YardUpgradeState::RefreshSelectedCharacterOnYard() {
    const Ref<CharacterInstance> character = CharacterManager->SelectedCharacter;
    // Placing takes both a character and a loaded yard; without either there is nothing to do.
    if (!character || !YardManager->CurrentYardController) return;
    // The reset comes first, because the last call gives the character its place in the yard.
    Character3DManager->ResetCharacterPosition(character);
    character->CharacterData->CharacterRigController->SetDefaultScales(true);
    YardManager->SetSelectedCharacterPositionToCurrentYard();
}

// The score panels

bool YardUpgradeState::AreLeaderboardsAllowed() const {
    return ComplianceManager->IsThirdPartyUserAccountAllowed("leaderboards");
}

void YardUpgradeState::SetScoreUi(int multiplier) {
    UiController()->InitScorePanel(AreLeaderboardsAllowed(), multiplier, PersistenceManager->UserEntity()->HighScore);
}

void YardUpgradeState::UpdateScoreMultiplier() {
    const BrskUser& user = *PersistenceManager->UserEntity();
    // Ends the delay begun in UpgradeTrack: the builder's panel and home's panel now both take the
    // stored multiplier, so they agree when the player goes back.
    SetScoreUi(user.Multiplier);
    UiController()->HomeUiController->RefreshScorePanel(AreLeaderboardsAllowed(), user.Multiplier, user.HighScore);
}

} // namespace Korvalen::Brisklane
