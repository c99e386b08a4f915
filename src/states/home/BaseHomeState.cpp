/*
 * Runs the home screen together with the yard and the character on it. Entering readies the
 * character, loads the current yard and then sets up the screen and the home controller, which are
 * handed both. Updates refresh the entry buttons and work off two pending wishes, the dialog for
 * an unlocked yard and the way into a race. Whatever depends on a game mode is asked of the home
 * parts, and defaults apply when none of them answers. How much is taken down on leaving depends
 * on whether the next state is the builder, an overlay or something else.
 */
#include "states/home/BaseHomeState.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/timing/AppSession.h"
#include "character/animation/CharacterAnimationEvents.h"
#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/CharacterInstance.h"
#include "data/shop/IapPack.h"
#include "dialogs/YardUnlockedDialogState.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/tutorial/GoControllers.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/YardLoader.h"
#include "meta/collection/yard/YardController.h"
#include "meta/shop/MiniStoresManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/RemoveAdsManager.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/ComplianceManager.h"
#include "platform/native/GameCenterManager.h"
#include "platform/native/Publishing.h"
#include "player/TutorialManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "promo/VideoGalleryManager.h"
#include "promo/news/NewsManager.h"
#include "services/BuildStoreFeatures.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/ads/WatchVideoManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "services/gamecenter/LeaderboardManager.h"
#include "states/events/TransportMetaCollectionState.h"
#include "states/home/HomeState.h"
#include "states/home/characters/CharacterSelectionState.h"
#include "states/home/yard/YardUpgradeState.h"
#include "states/run/RunnerState.h"
#include "ui/home/BuilderCameraController.h"
#include "ui/home/HomeEntryButtons.h"
#include "ui/home/HomeSceneInput.h"
#include "ui/home/LockedYardUiController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr int MaxVaults = 4;

} // namespace

// Entering and leaving

void BaseHomeState::OnEnter(BaseGameState* previousState, const Payload& data) {
    // A rented skin that is due to go is dealt with first, so that restoring the selection works
    // from what the player still has.
    CharacterManager->ResolvePendingRentedSkinRemoval();
    CharacterManager->RestoreSelectedCharacterIfNeeded();
    // Set anew on every entry, so data from an earlier visit does not linger. If the payload
    // carries selection data, home is a stop on the way to a race: the flag makes the next update
    // start it.
    _consumableSelectionData = data.Shared<ConsumableSelectionData>();
    if (_consumableSelectionData) DisplayConsumableState = true;

    CommonGameState::OnEnter(previousState, data);
    UiController()->SetHomeCanvasActive(true);
    // The order matters. Resetting the character also resets its position, and `PrepareYard` then
    // moves it into the yard; the other way round, the reset would undo that. The controllers come
    // last because they are given the selected character and the loaded yard.
    PrepareCharacter(previousState);
    PrepareYard();
    PrepareControllers(previousState);

    GameAudioEventMng->SetMusicState(MusicState::Home);
    CheckAndShowCharacterUpgradeAvailable(true, false);
    UpdateGoButtonImage();
    // Taken off again in `OnExit`, so that repeated visits do not add up handlers.
    UiController()->ScoreSwitchTimelineStopped.Add(this, &BaseHomeState::OnScoreSwitched);
    OnEnterWasCalled = CanSwitchYard = true;
    IMutedVoiceOnLockedYard = _openYardUnlockDialog = false;
}

void BaseHomeState::PrepareCharacter(const BaseGameState* previousState) {
    const Ref<CharacterInstance> character = CharacterManager->SelectedCharacter;
    // Done whichever screen came before, since even a character that keeps its pose has to be
    // active.
    if (!Character3DManager->IsCharacterActive(character)) Character3DManager->ActivateCharacter(character);

    // These screens leave the character standing where home wants it.
    const GameStates& states = *GameStateManager;
    // Coming from a run the character is reset, coming from the character selection it is left as
    // it stands, and with no previous state it is reset and its props are attached as well.
    ResetCharacters = !previousState || (previousState != states.YardCustomizationState.Get() &&
                                         !HomeParts().Any(&HomePart::KeepsCharacterStanding, previousState) &&
                                         previousState != states.CharacterSelectionState.Get() &&
                                         previousState != states.TransportMetaCollectionState.Get());
    if (!ResetCharacters) return;

    character->Reset();
    Character3DManager->ResetCharacterPosition(character);
    // Props are removed before they are attached, so that none is attached twice.
    if (!previousState) {
        Character3DManager->RemovePropsFromSelectedCharacter();
        Character3DManager->AttachPropsToSelectedCharacter();
    }
}

void BaseHomeState::PrepareYard() {
    HomeController& home = *LogicController();
    // Loading comes first, as the lines below work on the current yard's controller.
    YardManager->LoadYard(YardManager->CurrentSelectedIndex, home.YardParent);
    YardManager->CurrentYardController->SetTransitionElementsVisiblity(true);
    YardManager->CurrentYardController->SetBackgroundVisibility(true);

    // The ad is set up for any yard and then switched off again where it has no place: in a yard
    // that is locked or not downloaded, and in one of a special mode.
    home.InitGoogleAd(Name());
    const bool isPlayable = YardManager->IsCurrentYardUnlockedAndDownloaded();
    if (isPlayable) YardManager->SetSelectedCharacterPositionToCurrentYard();
    if (!isPlayable || YardManager->IsOnSpecialModeYard()) home.DisableGoogleAdObject();
}

void BaseHomeState::PrepareControllers(const BaseGameState* previousState) {
    HomeUiController& screen = *UiController();
    // The screen skips its entry animation when the player comes back from the builder.
    screen.Init({.Yards = YardManager,
                 .Tutorials = TutorialManager,
                 .Runs = RunnerManager,
                 .SharedEvents = SharedEventsManager,
                 .News = ManualNewsManager,
                 .Character = CharacterManager->SelectedCharacter,
                 .VaultCount = PurchaseHelper->GetVaultBalance(),
                 .MaxVaults = MaxVaults,
                 .AnimateUi = previousState != GameStateManager->YardCustomizationState.Get(),
                 .CanOpenLeaderboards = CanOpenLeaderboards()});
    // Needs the screen set up above. The camera goes to the yard at once, without a move.
    UpdateUi(false, false);
    UpdateArrowsVisibility();
    screen.EnableCamera(true);

    // The callback captures this state, so the home controller must not call it after the state is
    // destroyed.
    LogicController()->Init(
        {YardManager, CharacterManager, VaultManager, DialogStateManager, DoublerRouletteEventManager},
        !IsFirstStartOfFirstSession(), [this] { OnYardUnlockFinish(); });
    screen.HomeSceneColliderHelper->TransportController = LogicController()->TransportController;
}

void BaseHomeState::OnVisibleEnter(BaseGameState* previousState, const Payload& data) {
    CommonGameState::OnVisibleEnter(previousState, data);
    // Starting a run or opening a lobby sets this to false for that one exit. It is set back here,
    // so that later exits deactivate home as usual.
    DeactivateOnExit = true;
    if (UiController()) UiController()->SetUIInteractable(true, false, CharacterTutorialActive());
}

// An overlay leaves the canvas up and just blocks input. The builder hides the canvas but keeps
// the transport and the neighbouring yards. Any other state, or none at all, gets the full
// teardown.
void BaseHomeState::OnExit(BaseGameState* nextState, const Payload& data) {
    const GameStates& states = *GameStateManager;
    HomeUiController& screen = *UiController();
    HomeController& home = *LogicController();
    const bool isToBuilder = nextState == states.YardCustomizationState.Get();
    const bool isToOverlay = nextState && nextState->IsDynamic();

    CharacterEvents().OnCharacterTutorialOutlineHide.Remove(&screen, &HomeUiController::HideCharacterOutlineCallback);
    screen.DeInit();
    OnEnterWasCalled = false;
    // The hint is hidden without an animation when the next screen goes on showing the character.
    CheckAndShowCharacterUpgradeAvailable(false, HomeParts().Any(&HomePart::KeepsCharacterStanding, nextState) ||
                                                     nextState == states.CharacterSelectionState.Get());
    screen.SetActiveWorldColliders(false);
    screen.ScoreSwitchTimelineStopped.Remove(this, &BaseHomeState::OnScoreSwitched);
    if (!isToBuilder) YardManager->UnloadAllNonCurrentYards();

    if (isToOverlay) {
        home.TryMarkTransportAppearInterrupted();
        SetUiInteractable(false);
    } else {
        screen.SetHomeCanvasActive(false);
        home.DisableGoogleAdObject();
        if (!isToBuilder) home.SetTransportActive(false);
    }

    CommonGameState::OnExit(nextState, data);
    // The mute is lifted only if this state set it, and the flag is cleared in the same step so
    // that it is not lifted twice.
    if (std::exchange(IMutedVoiceOnLockedYard, false)) GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(false);
    // For other next states the camera is left on.
    if (nextState == states.RunnerState.Get()) screen.EnableCamera(false);
}

// Every frame

void BaseHomeState::OnAction(GameAction action, const Payload& data) {
    if (action == GameAction::PlayGame)
        OnPlayGame(data);
    else
        CommonGameState::OnAction(action, data);
}

void BaseHomeState::OnUpdate() {
    CommonGameState::OnUpdate();
    UpdateHomeButtons();
    TryToShowYardUnlockedDialog();
    // Comes last because it can start a change of state, after which nothing more should be done
    // on this screen in the same update.
    TryToShowConsumableState();
}

// News, configuration and network can become ready while home is open, so the answers are asked
// for again on every update. The end of the vault tutorial gates three of the four entries; the
// one for removing ads depends on its manager alone.
void BaseHomeState::UpdateHomeButtons() {
    const bool isPastTutorials = VideoClipManager->IsVaultTutorialPostRunComplete();
    UiController()->UpdateHomeUi({
        .VideoGallery = isPastTutorials && BuildStoreFeatures::IsVideoGalleryEnabled() &&
                        VideoGalleryManager->Ready() && AppPlugin::IsNetworkAvailable(),
        .Grid = isPastTutorials && BuildStoreFeatures::IsCrossPromoEnabled() && ManualNewsManager->IsNewsReady(),
        .GameWall =
            isPastTutorials && BackendConfigurationManager->Ready() && Publishing::Group() != StoreGroup::GooglePlayPc,
        .RemoveAds = RemoveAdsManager->CanShowHomeEntry(),
    });
}

void BaseHomeState::TryToShowYardUnlockedDialog() {
    // A postponed Go may just have started a run.
    if (!LogicController()) return;
    // The flag remembers the wish. If `OpenDialog` returns false, it stays set and the next update
    // tries again; once the dialog opens, it is cleared.
    if (LogicController()->DelayYardUnlockedDialogUpdate()) _openYardUnlockDialog = true;
    if (_openYardUnlockDialog)
        _openYardUnlockDialog = !DialogStateManager->OpenDialog(DialogStateManager->YardUnlockedDialogState, this);
}

void BaseHomeState::TryToShowConsumableState() {
    // The flag is cleared before the race starts, so one entry starts one race and not another on
    // each update.
    if (std::exchange(DisplayConsumableState, false)) PlayGame(RunnerMode::Race);
}

bool BaseHomeState::CanOpenPopups(BaseGameState* previousState) const {
    // While the way into a race is pending, a popup would open over a screen that is about to be
    // left.
    return !DisplayConsumableState && CommonGameState::CanOpenPopups(previousState);
}

void BaseHomeState::OnYardUnlockFinish() {
    CharacterManager->SelectedCharacterAnimationController()->SetAnimationYardUnlock();
}

// Questions

bool BaseHomeState::CanShowLeaderboards() const {
    // The rankings yard overrides both conditions: there the button shows even on Huawei or when
    // the manager says no.
    return (LeaderboardManager->CanShow() && Publishing::Group() != StoreGroup::Huawei) || IsOnRankingsYard();
}

// In the rankings yard both parts hold without the game center, so the leaderboards can be opened
// there whatever its state.
bool BaseHomeState::CanOpenLeaderboards() const {
    return CanShowLeaderboards() &&
           (ShouldOpenRankingsDirectly() || GameCenterManager->AreGameCenterFeaturesAvailable());
}

bool BaseHomeState::ShouldOpenRankingsDirectly() const {
    return IsOnRankingsYard() || Publishing::Group() == StoreGroup::Amazon;
}

bool BaseHomeState::IsOnRankingsYard() const {
    // If no part claims the yard on show, it counts as an ordinary one.
    const std::optional<HomeYard> yard = HomeParts().YardShown(*this);
    return yard && yard->Rankings;
}

bool BaseHomeState::CharacterTutorialActive() const {
    // True between the end of the vault tutorial and the end of the character tutorial, and false
    // before and after.
    return TutorialManager->IsVaultTutorialDone() && !TutorialManager->IsCharacterTutorialDone();
}

bool BaseHomeState::IsFirstStartOfFirstSession() const {
    return FirstStart && AppSession->IsFirstSession();
}

CharacterAnimationEvents& BaseHomeState::CharacterEvents() const {
    return *CharacterManager->SelectedCharacter->CharacterAnimationEvents;
}

// The screen

void BaseHomeState::RefreshUi() {
    UiController()->RefreshUi();
    UiController()->SetLeaderboardsButtonVisibility(CanShowLeaderboards());
    UiController()->SetLeaderboardsButtonInteractability(CanOpenLeaderboards());
    // The parts come after the general refresh, so a mode can change what the lines above have
    // set.
    HomeParts().Each(&HomePart::OnRefreshScreen, *this, *UiController());
    ShowHideScorePanel();
}

const HomeButtons& BaseHomeState::HomeParts() const {
    // Taken from the home state whichever state this object is, so all states built on this class
    // share one set of parts.
    return GameStateManager->HomeState->ModeButtons;
}

void BaseHomeState::ShowHideScorePanel() {
    // A hidden panel still gets its figures below, so they are current when it comes back.
    UiController()->SetScorePanelVisibility(!HomeParts().Any(&HomePart::ClearsYard, *this));
    const BrskUser& user = *PersistenceManager->UserEntity();
    const bool passedAgeGate = ComplianceManager->IsThirdPartyUserAccountAllowed("leaderboards");
    // A part's score replaces the player's own and goes out with a multiplier of 0: a yard score
    // of 1200 is passed as 0 and 1200.
    if (const std::optional<int> score = HomeParts().First(&HomePart::YardScore, *this))
        UiController()->RefreshScorePanel(passedAgeGate, 0, *score);
    else
        UiController()->RefreshScorePanel(passedAgeGate, user.Multiplier, user.HighScore);
}

void BaseHomeState::OnScoreSwitched() {
    ShowHideScorePanel();
    // Yards can be switched again once the score animation has stopped. `OnEnter` sets the same
    // flag, as no animation has to end first there.
    CanSwitchYard = true;
}

void BaseHomeState::UpdateGoButtonImage() {
    BuilderGoController& go = *UiController()->GoButtonController;
    // `DressGoButton` does the dressing and also tells whether it did; the standard image is used
    // when no part took the button.
    if (!HomeParts().Any(&HomePart::DressGoButton, *this, go)) go.SetInternationalOrChineseImage();
}

void BaseHomeState::UpdateArrowsVisibility() {
    // The yard at the far left of the street is reached from every yard but itself.
    const std::optional<int> leftmost = HomeParts().First(&HomePart::YardLeftOfStreet, *this);
    // This value stands for a special mode's yard, where the right arrow is shown too. For the
    // player's own yards both are worked out again below.
    bool left = leftmost && *leftmost != YardManager->CurrentSelectedIndex;
    bool right = true;
    if (!YardManager->IsOnSpecialModeYard()) {
        const int index = YardManager->CurrentSelectedIndex;
        const int end =
            YardManager->ComingSoonYardIndex() >= 1 ? YardManager->ComingSoonYardIndex() : YardManager->YardListCount();
        // The street ends before the yard that is coming soon, or after the last one if there is
        // none. With that yard at index 8, index 6 shows the right arrow (7 < 8) and index 7 does
        // not.
        right = index + 1 < end;
        // This tests whether there is a leftmost yard, not its index, so an index of 0 counts as
        // well.
        left = index >= 1 || leftmost || HomeParts().Any(&HomePart::ShowsLeftArrow, *this);
    }
    // Both arrows stay hidden until the run tutorial is done, whatever was worked out above.
    UiController()->SetLeftArrowVisibility(left && TutorialManager->IsRunTutorialDone());
    UiController()->SetRightArrowVisibility(right && TutorialManager->IsRunTutorialDone());
}

void BaseHomeState::CheckAndShowCharacterUpgradeAvailable(bool canShow, bool instant) {
    // Until the initial tutorials are done the screen is not told anything, not even to hide the
    // hint.
    if (!TutorialManager->AreInitialTutorialsDone()) return;
    const Customization& character = CharacterManager->SelectedCharacter->GetCustomization();
    // With `canShow` false, as on leaving, the checks of currency and videos are skipped.
    const bool canUpgrade =
        canShow &&
        (CharacterManager->HasEnoughCurrencyForAnyUpgradeForCharacter(character.Id, character.CustomizationIndex) ||
         CharacterManager->GetVideoUpgradeableTrackForCurrentCharacter(true));
    const bool hasNewCharacter = CustomizationsManager->GetNewlyUnlockedCount(CustomizationType::Character) > 0;
    UiController()->CheckAndShowCharacterUpgradeAvailable(
        canShow, canUpgrade, !CharacterManager->IsCharacterUpgradedToMax(character.Id), hasNewCharacter, instant);
}

// Locked yards

void BaseHomeState::UpdateUi(bool moveCameraAnimated, bool disableVaultTutorial) {
    // The screen is looked up and not assumed: with no active one the whole update is dropped.
    const auto screen = ActiveComponentFactory::GetActiveComponent<HomeUiController>();
    if (!screen) return;
    const Ref<YardController> yard = YardManager->CurrentYardController;
    // Locked here also covers a yard that is owned but not downloaded. `GetLockedYardData` keeps
    // the two apart, so for such a yard this is true while its `IsLocked` is false.
    const bool isLocked = !YardManager->IsCurrentYardUnlockedAndDownloaded();

    screen->BuilderCamera->SetYard(yard, YardManager->YardControllers, moveCameraAnimated, isLocked);
    screen->SetWorldLock(isLocked, *yard, YardManager->CanShowVaultButton(), YardManager->CanShowBuildButton(),
                         disableVaultTutorial);
    yard->SetYardDownloaded(YardLoader->IsYardDownloaded(YardManager->CurrentYardData()));
    UpdateLockedYardUi();
    // Sent from here, so refreshing the panel through `UpdateLockedYardUi` alone does not report
    // the button again.
    if (GetLockedYardData().ShowDownloadButton()) YardLoader->AddDownloadEvent("show", YardManager->CurrentYardId());
}

void BaseHomeState::UpdateLockedYardUi() {
    const LockedYardUiData data = GetLockedYardData();
    // Needs an active home screen; `UpdateUi` makes sure of that before it calls this.
    ActiveComponentFactory::GetActiveComponent<HomeUiController>()->LockedYardUi->SetData(data);
    SendMiniStoreBq(data);
}

// Built afresh on each call, so it reflects a purchase or a download that has just ended.
LockedYardUiData BaseHomeState::GetLockedYardData() const {
    const YardData& yard = YardManager->CurrentYardData();
    LockedYardUiData data;
    data.CurrentYard = YardManager->CurrentYardController;
    data.IsLocked = !YardManager->IsCurrentYardUnlocked();
    data.UnlockPrice = YardManager->GetCurrentYardDefaultDynamiteUnlockPrice();
    data.UnlockYardWithIap = YardManager->UnlockYardWithIap;
    data.PurchasePack = YardManager->GetCurrentYardUnlockPurchasePack();
    data.UnlockHintLocalizationKey = GetUnlockHintLocalizationKey();
    // A playable yard needs no preview, so the image keeps its default.
    if (!YardManager->IsCurrentYardUnlockedAndDownloaded())
        data.PreviewImage = YardManager->GetCurrentYardPreviewImage();
    data.IsDownloading = YardLoader->IsDownloadingYard(yard);
    data.IsDownloaded = YardLoader->IsYardDownloaded(yard);
    data.DownloadSizeText = YardLoader->GetYardDownloadSizeText(yard);
    data.InvertDownloadSizeColor = yard.InvertDownloadSizeColor;
    data.ShowMegaSaleInYards = MiniStoresManager->ShowMegaSaleInYards();
    data.ShowAllWorlds = MiniStoresManager->ShowAllWorlds();
    return data;
}

// A playable yard gives an empty key, and a locked one a key of its own: the id "x" gives
// "builder.unlock_x". An owned yard that is still to be downloaded gets one of two shared keys,
// depending on whether the yard before it is built.
std::string BaseHomeState::GetUnlockHintLocalizationKey() const {
    if (YardManager->IsCurrentYardUnlockedAndDownloaded()) return {};
    if (!YardManager->IsCurrentYardUnlocked()) return "builder.unlock_" + YardManager->CurrentYardId();
    return YardManager->IsPreviousYardBuilt() ? "yards.free_new_world" : "yards.new_world";
}

void BaseHomeState::SendMiniStoreBq(const LockedYardUiData& data) {
    const auto report = [this](const std::shared_ptr<PurchasePack>& pack) {
        // A missing pack is skipped without an event.
        if (pack) SharedEventsManager->AddShopItemEvent("item-show", "LockedYardState", pack->Id(), "manual");
    };
    // The mega sale is reported for any yard while it is on; the pack with all yards needs the
    // current one to be locked.
    if (data.ShowMegaSaleInYards) report(MiniStoresManager->MegaSalePurchasePack);
    if (data.ShowAllWorlds && data.IsLocked) report(MiniStoresManager->AllYardsPurchasePack);
}

} // namespace Korvalen::Brisklane
