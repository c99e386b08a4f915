/*
 * Drives the home screen through a visit, from entry through the frame updates to exit. OnEnter
 * stores a request to open another screen, subscribes to events, sets up the yard and refreshes
 * the UI; OnExit drops the visit's subscriptions and reports the yards seen. A frame first tries
 * what would leave home, such as a requested screen, an automatic run or an owed pick, and then
 * updates the chest, banners, contest and transport. Dialog, download and unlock events feed into
 * the same refresh methods, and the mode parts are called at fixed points along the way.
 */
#include "states/home/HomeState.h"

#include "backend/config/BackendConfigurationManager.h"
#include "character/animation/CharacterAnimationEvents.h"
#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/CharacterInstance.h"
#include "config/GameBackendConfiguration.h"
#include "dialogs/video/RewardWatchVideoDialogState.h"
#include "engine/core/Cast.h"
#include "engine/core/time/Time.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/dialogs/PostLoadingDialogState.h"
#include "flow/popups/AutoOpenManager.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CharacterSelectionManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/collection/YardLoader.h"
#include "meta/collection/yard/DeliveryPackageController.h"
#include "meta/shop/MiniStoresManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "meta/shop/purchasing/StoreManager.h"
#include "meta/shop/vault/VaultInfoDialogManager.h"
#include "modes/contest/DailyContestManager.h"
#include "modes/missions/MissionManager.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/native/ComplianceManager.h"
#include "player/TutorialManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/DeepLinkManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "services/analytics/TutorialState.h"
#include "services/audio/GameAudioEventManager.h"
#include "services/gamecenter/AchievementManager.h"
#include "services/gamecenter/LeaderboardManager.h"
#include "states/home/characters/CharacterSelectionState.h"
#include "states/home/yard/YardUnlockState.h"
#include "states/home/yard/YardUpgradeState.h"
#include "states/modes/contest/SurvivalSelectionState.h"
#include "states/modes/contest/TimeTrialSelectionState.h"
#include "states/run/RunnerState.h"
#include "states/settings/RestoreState.h"
#include "states/shop/GachaState.h"
#include "states/shop/RouletteState.h"
#include "states/shop/ShopState.h"
#include "ui/home/BuilderCameraController.h"
#include "ui/home/HomeAnimationEvents.h"
#include "ui/home/HomeSceneInput.h"
#include "ui/home/LockedYardUiController.h"
#include "ui/toolkit/adapt/SaferAreaSystem.h"
#include "ui/toolkit/screens/DynamicStateAnimator.h"

namespace Korvalen::Brisklane {

namespace {

/// Seconds for which a yard must be shown to count as seen.
constexpr float ImpressionTimeOut = 1;
// In seconds, so pop-ups are tried at most about twice a second.
constexpr double PopupCheckInterval = 0.5;

// No data and a target of None both mean that home stays open. CharacterSelection maps to the
// characters screen, and any further target value falls to the transport collection.
GameAction GetAutoOpenAction(const HomeStateData* data) {
    if (!data || data->AutoOpenTarget == HomeStateAutoOpenTarget::None) return GameAction::None;
    return data->AutoOpenTarget == HomeStateAutoOpenTarget::CharacterSelection
               ? GameAction::Characters
               : GameAction::OpenTransportMetaCollection;
}

// A pack that is missing, or has no store pack behind it, gives an empty text instead of a price.
Engine::OutsideText PriceOf(const std::shared_ptr<PurchasePack>& pack) {
    return pack && pack->StorePack ? pack->FormattedPrice() : Engine::OutsideText();
}

// Compares by identity, so a candidate matches when it is the very same state object. A null state
// matches none.
template <class... States>
bool IsAnyOf(const BaseGameState* state, const Dep<States>&... candidates) {
    return state && (... || (state == candidates.Get()));
}

} // namespace

void HomeState::Init() {
    CharacterManager->HomeScreen = this;
    // The exit dialog setting follows the configuration through this handler, which must therefore
    // cope with a call before the backend is ready.
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &HomeState::OnGridUpdate);
}

void HomeState::OnGridUpdate(const GameBackendConfiguration& configuration) {
    // Until the configuration is ready the setting keeps its value. After that the exit dialog is
    // on unless Ext is present and turns it off, so a missing Ext means on.
    if (BackendConfigurationManager->Ready())
        _showExitDialog = !configuration.Ext || !configuration.Ext->DisableExitScreenPopup;
}

// Entering and leaving

void HomeState::OnEnter(BaseGameState* previousState, const Payload& data) {
    // First of all, because the base asks whether pop-ups may open.
    const auto request = data.Shared<HomeStateData>();
    _pendingAutoOpenAction = GetAutoOpenAction(request.get());
    _pendingAutoOpenTargetId = request ? request->AutoOpenTargetId : "";
    BaseHomeState::OnEnter(previousState, data);

    const GameStates& states = *GameStateManager;
    // On the way from a contest selection or the shop the current offer is kept, since the player
    // may be about to play it. From elsewhere it gives way to the next one, unless a run is owed.
    const bool isOnTheWayToContest = IsDailyContestSelection(previousState) || IsAnyOf(previousState, states.ShopState);
    // A run paid for and not yet started, kept from the launch before, is still to be played.
    if (!isOnTheWayToContest && DailyContestManager->CurrentOffer() && !DailyContestManager->OwesRun())
        DailyContestManager->ActivateNextOffer();
    // A visit starts with the yard's UI allowed. A switch of yard turns this off and the end of
    // the swipe turns it on again.
    _canShowYardUi = true;
    _rightSwipeOnOrrin1 = false;
    Character3DManager->DestroyBots();
    TutorialManager->LastHomeEnterTime = Engine::Time::Now();
    ModeButtons.Each(&HomePart::OnArrive, *this);

    // Comes before the steps below, so events that they raise already find their handlers.
    Subscribe();
    UiController()->HomeScreenSwipeController->Owner().SetActive(true);
    const std::optional<HomeYard> yard = ModeButtons.YardShown(*this);
    // The robber is reset if that was asked for or if it is not active. A yard named by the parts
    // can rule it out; with no such yard it is allowed.
    if ((ResetCharacters || !LogicController()->IsRobberActive()) && (!yard || yard->Robber))
        LogicController()->ResetRobber(FirstStart);
    ShowProgressOnEnter(previousState);
    CheckDeliveryPackageType();
    // Coming back from character selection or the roulette passes false, so the chest does not
    // replay its fall unless this is its first show in the session.
    UpdateDeliveryPackageState(!IsAnyOf(previousState, states.CharacterSelectionState, states.RouletteState));

    MissionManager->CheckAndSetIfFreshMissionsReady();
    RefreshUi();
    UpdateNotifications();
    UpdateTimeTrialButtonVisibility();
    OnMiniStoreProductsChange();
    AchievementManager->CheckYardUpgradeAchievements();
    AchievementManager->CheckCharacterUpgradeAchievements();
    AchievementManager->CheckAndUnlockYardBuiltAchievement();
    // The yard in view on entry gets a full second before it counts as seen.
    RestartImpression();
    YardManager->SetCurrentYardActive(true);

    CharacterSelectionManager->HomeController = LogicController();
    CharacterSelectionManager->HomeAnimator = UiController()->Animator;
    CharacterSelectionManager->BuilderCamera = UiController()->BuilderCamera;
    TryShowNotificationBanner();
    ModeButtons.Each(&HomePart::OnEnter, *this, data);
    VaultInfoDialogManager->UpdateVaultItemsIfNeeded();
    // There is no yard left behind on entry, so the parts get an empty reference where GoToYard
    // passes the previous yard.
    ModeButtons.Each(&HomePart::OnYardShown, *this, Ref<YardController>());
    // Cleared this late because ResetRobber above reads it, and the parts called so far can still
    // see it set.
    FirstStart = false;
    CheckAndSetCharacterAudioMute();

    ModeButtons.Each(&HomePart::OnEntered, *this, data);
    // Nothing of home should flash up before the requested screen opens.
    if (_pendingAutoOpenAction != GameAction::None) UiController()->SetHomeCanvasActive(false);
}

// Ties a member function to an event for the length of a visit. The listener is registered under
// _visit, so Subscribe must have created that object first; OnExit destroys it, and no handler has
// to be removed by name.
template <class... Args, class Method>
void HomeState::ListenDuringVisit(Event<Args...>& event, Method method) {
    event.Add(_visit.get(), [this, method](Args... arguments) { (this->*method)(arguments...); });
}

void HomeState::Subscribe() {
    // A new object per visit. Replacing it also lets go of the one from an earlier visit, if that
    // is still there.
    _visit = std::make_unique<Engine::Trackable>();
    HomeUiController& screen = *UiController();
    ListenDuringVisit(DialogStateManager->OnStateEnter, &HomeState::OnDialogStateEnter);
    ListenDuringVisit(DialogStateManager->OnStateExit, &HomeState::OnDialogStateExit);
    ModeButtons.Each(&HomePart::OnVisit, *this, *_visit);
    ListenDuringVisit(MiniStoresManager->OnMiniStoreProductsChanged, &HomeState::OnMiniStoreProductsChange);
    ListenDuringVisit(StoreManager->OnBuyCompleteAction, &HomeState::OnBuyCompleteAction);
    ListenDuringVisit(YardManager->OnYardUnlocked, &HomeState::OnYardUnlocked);
    ListenDuringVisit(YardLoader->OnYardDownloadStarted, &HomeState::OnYardDownloadStartedOrFailed);
    ListenDuringVisit(YardLoader->OnYardDownloadFailed, &HomeState::OnYardDownloadStartedOrFailed);
    ListenDuringVisit(YardLoader->OnYardDownloadProgressUpdate, &HomeState::OnYardDownloadProgressUpdate);
    ListenDuringVisit(YardLoader->OnYardDownloadSucceeded, &HomeState::OnYardDownloadSucceeded);
    ListenDuringVisit(CharacterEvents().OnBuildSwipeEnd, &HomeState::OnBuildSwipeEnd);
    ListenDuringVisit(screen.BuilderCamera->MovingYardCameraFinishedEvent, &HomeState::MovingYardCameraFinished);
    ListenDuringVisit(screen.HomeSceneColliderHelper->RequestCharacterData, &HomeState::OnRequestCharacterData);
    ListenDuringVisit(screen.OnApplicationPaused, &HomeState::OnApplicationPaused);
    ListenDuringVisit(screen.SettingMissionButtonVisible, &HomeState::OnSettingMissionButtonVisible);
    ListenDuringVisit(screen.ShowingHandOnYardArrow, &HomeState::OnShowingHandOnYardArrow);
    ListenDuringVisit(screen.ShowingHandOnLeaderboardsButton, &HomeState::OnShowingHandOnLeaderboardsButton);
    HookUpToCharacterAnimationEvents();

    // These two also serve the screens that open over the yard.
    screen.BuilderCamera->OnYardFrammedEvent.RemoveAll(YardManager.Get());
    screen.BuilderCamera->OnYardFrammedEvent.Add(YardManager.Get(), &Brisklane::YardManager::UnloadAllNonCurrentYards);
    screen.BackgroundAnimationController->OnBackgroundSwitched.RemoveAll(this);
    screen.BackgroundAnimationController->OnBackgroundSwitched.Add(this, &HomeState::HideCurrentYard);
}

void HomeState::HookUpToCharacterAnimationEvents() {
    MainCharacterAnimationController& character = *CharacterManager->SelectedCharacterAnimationController();
    const std::optional<HomeYard> yard = ModeButtons.YardShown(*this);
    // Idle actions are off on the first start of the first session, and on a yard from the parts
    // that does not want them.
    const bool playsIdle = (!yard || yard->IdleActions) && !IsFirstStartOfFirstSession();
    character.SetAnimationPlayIdleActions(playsIdle);
    ModeButtons.Each(&HomePart::OnCharacterAnimation, *this, character);

    const TransportType transport = TransportMetaCollectionManager->SelectedTransport->TransportType;
    // The exchange stands last in the condition, so the flag for a new transport is used up just
    // when the reaction can play. With idle actions off or no transport selected it stays set for
    // a later visit.
    if (playsIdle && transport != TransportType::None &&
        std::exchange(TransportMetaCollectionManager->HasSelectedNewTransport, false)) {
        character.SetSelectedTransport(transport);
        character.SetAnimationAction(MainCharacterAnimationController::Action::Reaction);
    }

    // A lambda is needed because the call goes to the yard's controller, which is looked up when
    // the event fires.
    CharacterEvents().OnYardUnlocked.Add(_visit.get(),
                                         [this] { LogicController()->OnYardUnlockedAnimationFinished(); });
    CharacterEvents().OnCharacterTutorialOutlineHide.Add(UiController().Get(),
                                                         &HomeUiController::HideCharacterOutlineCallback);
}

// Handles progress made since home was last shown. A yard that can be proceeded to is opened
// first, so the tutorials and the unlock animation below already deal with the new current yard.
void HomeState::ShowProgressOnEnter(const BaseGameState* previousState) {
    if (YardManager->CanProceedToNextYard())
        GoToNewlyUnlockedYard();
    else
        YardManager->CheckForNewCharacterUnlock();

    // Returning from a contest selection shows no tutorials, as that is a short detour from home.
    if (!IsDailyContestSelection(previousState)) CheckAndShowTutorials(false);
    // The flag is read and cleared just when coming from the unlock screen; from elsewhere the
    // animation stays due. The handler gets the current yard's own data, so its identity test
    // passes.
    if (IsAnyOf(previousState, GameStateManager->YardUnlockState) &&
        std::exchange(YardManager->CanShowUnlockYardAnimation, false))
        OnYardUnlocked(&YardManager->CurrentYardData());
}

void HomeState::OnVisibleEnter(BaseGameState* previousState, const Payload& data) {
    BaseHomeState::OnVisibleEnter(previousState, data);
    // The safe area is worked out again when home becomes visible, in case its layout was last set
    // under another screen.
    SaferAreaSystem::ForceCallbacksNextCheck();
}

void HomeState::OnExit(BaseGameState* nextState, const Payload& data) {
    // Dropped before anything else, so that a request which was not met cannot open a screen on a
    // later visit.
    _pendingAutoOpenAction = GameAction::None;
    _pendingAutoOpenTargetId.clear();
    if (!UiController()) return;
    const GameStates& states = *GameStateManager;

    // Done while the UI is still in use. The banner counts as paused and not as closed by the
    // player.
    TryPauseAndHideNotificationBannerShowing();
    // Ends the handlers added through ListenDuringVisit, so the steps below no longer call back
    // into home by that way.
    _visit = nullptr;
    if (CharacterTutorialActive()) UiController()->ToggleCharacterTutorial(false);
    UiController()->HomeScreenSwipeController->Owner().SetActive(false);
    UiController()->SetTransportMetaCollectionButtonVisuals(false, false);
    LogicController()->DeliveryPackageController->SetHomeScene(false);
    // Needed just for a run or a restore; for other states the yard's ad object is left set up.
    if (IsAnyOf(nextState, states.RunnerState, states.RestoreState)) LogicController()->DeInitGoogleAd();
    ModeButtons.Each(&HomePart::OnLeave, *this);
    BaseHomeState::OnExit(nextState, data);

    // Reports the yards that were in view long enough. The list and the swipe mark are emptied
    // here, so the next visit starts from nothing.
    SharedEventsManager->AddScreenYardExitEvent({_impressions.begin(), _impressions.end()},
                                                std::exchange(_rightSwipeOnOrrin1, false));
    _impressions.clear();
    ModeButtons.Each(&HomePart::OnExit, *this, nextState);
    _previousNotificationBannerIsOpen = false;
}

// Every frame

namespace {

/// Opens a wheel's spin or lucky cards that were paid for and left before they paid, as when the game was closed
/// there.
bool TryOpenOwedPick(HomeState& home) {
    // A due spin goes before due cards. If both are owed, the cards wait until home is back and
    // this is asked again.
    const bool spin = home.GameStateManager->RouletteState->SpinDue();
    if (!spin && !home.GameStateManager->GachaState->CardsDue()) return false;
    // While something blocks the way the answer is false, so OnUpdate carries on as usual and
    // tries again on the next frame.
    if (!home.CanOpenPopups(&home) || !home.UiController() || !home.UiController()->IsUIInteractable() ||
        DynamicStateAnimator::InAnimation())
        return false;
    if (spin) {
        home.ChangeState(home.GameStateManager->RouletteState);
    } else {
        home.ChangeState(home.GameStateManager->GachaState);
    }
    return true;
}

} // namespace

// The steps up to the base update can each leave home or open something over it, so a success ends
// the frame there. Their order sets the priority: a requested screen, then a run from a deep link,
// then an owed pick, then pop-ups.
void HomeState::OnUpdate() {
    if (TryAutoOpenTarget()) return;
    if (CanPutPlayerToRunModeAutomatically()) {
        GameStateManager->FireAction(GameAction::PlayGame);
        return;
    }
    if (TryOpenOwedPick(*this)) return;
    if (TryOpenPopupsWithFrequencyInSeconds(PopupCheckInterval)) return;
    BaseHomeState::OnUpdate();
    // The base update may have changed state, and the rest needs a home that has been entered.
    if (!OnEnterWasCalled) return;

    ModeButtons.Each(&HomePart::OnEarlyUpdate, *this);
    CheckDeliveryPackageType();
    UpdateDeliveryPackageState(true);
    UpdateTimeTrialButtonState();
    TryShowNotificationBanner();
    ModeButtons.Each(&HomePart::OnMidUpdate, *this, *UiController());
    UpdateImpression();
    UiController()->SetMissionButtonNotification(MissionManager->ShouldShowMissionNotification);
    // Reward dialogs wait while a new yard is being unlocked or the character tutorial is active,
    // so as not to cover them.
    if (!LogicController()->IsNewYardUnlocking() && !CharacterTutorialActive())
        DialogStateManager->CheckAndOpenDialogStates(DialogStateManager->PendingRewardDialogs);
    TryToStartDailyContestRun();
    // Starting a contest run can take the player out of home, so entry is tested a second time
    // before the UI is touched.
    if (!OnEnterWasCalled) return;

    HideAdBannerForNotificationBanner();
    CheckIfUserSupportMessagePending();
    UpdateCharacterExclamationMarkVisibility();
    ModeButtons.Each(&HomePart::OnUpdate, *this, *UiController());
    UpdateTransport();
}

void HomeState::OnLateUpdate() {
    BaseHomeState::OnLateUpdate();
    // Runs after the frame's ordinary updates, so the event and transport buttons show what those
    // have changed. The parts get a turn before and after the transport button.
    UpdateEventButtons();
    ModeButtons.Each(&HomePart::OnLateUpdate, *this, *UiController());
    UpdateTransportMetaCollectionButtonVisibility();
    ModeButtons.Each(&HomePart::OnLateUpdated, *this, *UiController());
}

void HomeState::RestartImpression() {
    // Pushes the deadline on. Reaching a yard at second 10 makes it count after second 11, and
    // swiping on at 10.6 moves the deadline to 11.6 for the next yard.
    _impressionTime = Engine::Time::Now() + ImpressionTimeOut;
}

void HomeState::UpdateImpression() {
    // An empty time means that the yard in view is already counted, so one stay gives one
    // impression.
    if (!_impressionTime || Engine::Time::Now() <= *_impressionTime) return;
    _impressionTime.reset();
    _impressions.insert(YardManager->CurrentYardId());
    // A yard that is still locked is reported at once as well, apart from the list that OnExit
    // sends.
    if (!YardManager->IsCurrentYardUnlocked())
        BigQueryEventBuilder::Create("gc-show", "early-unlock").SetP2(YardManager->CurrentYardId()).Add();
}

void HomeState::UpdateTransport() {
    // The yard is set first, so the ride is shown or hidden in the right place after a switch.
    LogicController()->SetTransportYard(YardManager->CurrentYardController);
    LogicController()->SetTransportActive(CanShowTransport());
    LogicController()->TryShowSelectedTransport(*TransportMetaCollectionManager->SelectedTransport);
}

// What opens by itself

bool HomeState::CanOpenPopups(BaseGameState* previousState) const {
    // Callers on the home screen pass home itself as the state, while null gives no pop-ups. A
    // pending request also blocks them, which is why OnEnter stores it before calling the base.
    if (!previousState || _pendingAutoOpenAction != GameAction::None || DialogStateManager->IsActive()) return false;
    if (IsDailyContestSelection(previousState) || GameStateManager->IsLobby(previousState)) return false;
    // LogicController can be absent when this is asked, so it is tested before use.
    const bool isUnlockingYard =
        YardManager->CanProceedToNextYard() || (LogicController() && LogicController()->IsNewYardUnlocking());
    return !isUnlockingYard && !CharacterTutorialActive() && BaseHomeState::CanOpenPopups(previousState);
}

bool HomeState::TryAutoOpenTarget() {
    if (_pendingAutoOpenAction == GameAction::None) return false;
    // The id travels with the action just when there is one, so the target screen can tell no
    // choice from a chosen item.
    const Payload target = _pendingAutoOpenTargetId.empty() ? Payload() : Payload(_pendingAutoOpenTargetId);
    if (GameStateManager->FireAction(_pendingAutoOpenAction, target)) {
        _pendingAutoOpenAction = GameAction::None;
        _pendingAutoOpenTargetId.clear();
    }
    // True even if FireAction refused. The request then stays pending, OnUpdate does nothing else
    // in this frame, and the action is fired again in the next.
    return true;
}

// Used for a deep link that asks for a run. It waits for the same quiet moment as a pop-up, and
// for an ordinary yard with no animation running.
bool HomeState::CanPutPlayerToRunModeAutomatically() {
    return DeepLinkManager->CurrentPendingDeepLinkType == DeepLinkType::Runner && UiController() &&
           CanOpenPopups(this) && !YardManager->IsOnSpecialModeYard() && !DynamicStateAnimator::InAnimation() &&
           UiController()->IsUIInteractable();
}

bool HomeState::TryOpenPopupsWithFrequencyInSeconds(double seconds) {
    const TimeSpan now = Engine::Clock::Monotonic();
    if (now <= _nextHandlePopupsTime) return false;
    // Set before the attempt, so a failed one waits too. With 0.5, a try at second 20 allows the
    // next one after 20.5.
    _nextHandlePopupsTime = now + TimeSpan::FromSeconds(seconds);
    return CanOpenPopups(this) && AutoOpenManager->TryAutoOpenStates(Name(), Name());
}

bool HomeState::IsDailyContestSelection(const BaseGameState* state) const {
    return Engine::CastTo<const TimeTrialSelectionState>(state) || Engine::CastTo<const SurvivalSelectionState>(state);
}

void HomeState::TryToShowConsumableState() {
    // With a contest offer and its data at hand the consumable display is dropped, as
    // TryToStartDailyContestRun is about to start that run.
    if (DailyContestManager->CurrentOffer() && DailyContestManager->CurrentOfferData())
        DisplayConsumableState = false;
    else
        BaseHomeState::TryToShowConsumableState();
}

// Called on every frame and does nothing without a current offer. An owed run first moves the
// player to the race yard, and later frames then start it once dialogs and animations are over.
void HomeState::TryToStartDailyContestRun() {
    const auto offer = DailyContestManager->CurrentOffer();
    if (!offer) return;
    // A run kept from the launch before starts from the race yard, as it was bought there.
    if (DailyContestManager->OwesRun() && !_owedRunYardSought && !YardManager->IsOnRaceYard()) {
        // Makes the trip happen once. If the player leaves the race yard again, the run starts
        // from where they are instead of pulling them back.
        _owedRunYardSought = true;
        return GoToYardAndRefreshUi(YardManager->RaceYardIndex(), "auto-open");
    }
    // A run starts with no dialog open: one that the yard opens (a name to choose for the races) is answered first.
    if (DialogStateManager->CurrentState()) return;
    // The wait for animations holds for an owed run after its trip to the race yard; a newly
    // bought run starts without it.
    if (_owedRunYardSought && DailyContestManager->OwesRun() && DynamicStateAnimator::InAnimation()) return;
    // An entry's first run pays from the first prize; a retry kept from the launch before, from where it stood.
    const auto survival = std::dynamic_pointer_cast<SurvivalOfferData>(DailyContestManager->CurrentOfferData());
    if (survival && offer->NumberTotalRetries == 0) survival->ObtainedRewards.clear();
    PlayGame(offer->RunnerMode);
}

// New yards

void HomeState::GoToNewlyUnlockedYard() {
    // The UI is hidden and locked before the switch, so the player cannot act while the yard
    // changes.
    UiController()->SetUiVisible(false);
    SetUiInteractable(false);
    UpdateCharacterExclamationMarkVisibility();
    // Must come before GoToYard, since both use the current index. From yard 2 this passes 2 and
    // the move goes to 3; after the move it would pass 3.
    YardManager->UnlockNextYardCustomizations(YardManager->CurrentSelectedIndex);
    GoToYard(YardManager->CurrentSelectedIndex + 1);
    if (YardManager->IsCurrentYardUnlockedAndDownloaded()) LogicController()->ShowYardUnlockedDialogWithDelay();
    TutorialManager->SetTutorialDone(TutorialSecondaryStage::YardTutorial);
    TutorialHandHelper::HideHand();
}

void HomeState::TryToUnlockUiAndScene(bool canShowDialog) {
    // The animation needs the yard's content, so it is left out until that is downloaded. Saving
    // the index and updating the UI happen in either case.
    if (YardManager->IsCurrentYardUnlockedAndDownloaded()) LogicController()->StartYardUnlockedAnimation(canShowDialog);
    YardManager->SaveCurrentSelectedIndex();
    UpdateUi(false, false);
}

void HomeState::OnYardUnlocked(const YardData* yard) {
    // Compares addresses, so an unlock of some other yard leaves the screen alone. The download
    // handlers below filter in the same way.
    if (yard == &YardManager->CurrentYardData()) TryToUnlockUiAndScene(true);
}

void HomeState::OnBuyCompleteAction(const std::string&) {
    // The purchase is not looked at, so the current yard is checked again after any completed buy,
    // without the dialog.
    TryToUnlockUiAndScene(false);
}

void HomeState::OnYardDownloadStartedOrFailed(const YardData* yard, const DownloadData&) {
    if (yard == &YardManager->CurrentYardData()) UpdateLockedYardUi();
}

void HomeState::OnYardDownloadProgressUpdate(const YardData* yard, const DownloadData& data) {
    if (yard != &YardManager->CurrentYardData()) return;
    UpdateLockedYardUi();
    UiController()->LockedYardUi->SetDownloadProgress(data->Progress);
}

void HomeState::OnYardDownloadSucceeded(const YardData* yard, const DownloadData& data) {
    // The dialog is allowed just for a download in Manual mode; otherwise the yard opens without
    // it.
    if (yard == &YardManager->CurrentYardData()) TryToUnlockUiAndScene(data->LoadMode == AssetBundleLoadMode::Manual);
}

void HomeState::OnMiniStoreProductsChange() {
    UiController()->LockedYardUi->SetMiniStoresData(PriceOf(MiniStoresManager->MegaSalePurchasePack),
                                                    PriceOf(MiniStoresManager->AllYardsPurchasePack));
}

void HomeState::CheckAndSetCharacterAudioMute() {
    const bool isLocked = !YardManager->IsCurrentYardUnlockedAndDownloaded();
    // The mute is set when the locked state differs from the last one seen, so repeated calls from
    // switches and dialogs do not set it again.
    if (std::exchange(IMutedVoiceOnLockedYard, isLocked) != isLocked)
        GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(isLocked);
}

// Finds the screen through the factory and uses no member of the state. Without an active screen
// there is nothing to undo.
void HomeState::DisableGrayOutParameter() {
    const auto screen = ActiveComponentFactory::GetActiveComponent<HomeUiController>();
    if (!screen) return;
    screen->BuilderCamera->SetGrayoutParameter(false);
    BuilderCameraController::SetSceneGrayout(0);
}

// Tutorials

void HomeState::CheckAndShowTutorials(bool dialogExit) {
    CheckAndShowCharacterTutorial(dialogExit);
    // Where such accounts are not allowed the leaderboard tutorial is marked as done, ahead of the
    // hand for it further down.
    if (!ComplianceManager->IsThirdPartyUserAccountAllowed("leaderboards"))
        TutorialManager->SetTutorialDone(TutorialSecondaryStage::LeaderboardTutorial);

    // A lambda because the answer is needed twice and the block between can change it.
    const auto isVaultTutorialDue = [this] {
        return TutorialManager->IsTutorialVaultPickedUp() && !TutorialManager->IsVaultTutorialDone();
    };
    // A picked up vault tutorial with a balance of 0 has nothing left to spend, so the pick-up is
    // taken back and the hand hidden. The check below then sends no Show step.
    if (isVaultTutorialDue() && PurchaseHelper->GetVaultBalance() == 0) {
        TutorialManager->UnsetTutorialDone(TutorialSecondaryStage::TutorialVaultPickedUp);
        TutorialHandHelper::HideHand();
    }

    HomeUiController& screen = *UiController();
    const int runs = PersistenceManager->UserEntity()->NumberOfAllRuns;
    screen.ToggleTutorialButtons();
    UpdateArrowsVisibility();
    screen.ShowHandOnVaultButton(!YardManager->IsCurrentYardUnlockedAndDownloaded());
    screen.ShowHandOnYardArrow(runs);
    screen.ShowHandOnLeaderboardsButton(runs);

    if (isVaultTutorialDue()) VaultManager->AddEventVaultTutorialStep(TutorialState::Show, 1, Name());
    // Called at the end of a dialog, the manager may still count as active, so dialogExit
    // overrides that test.
    if (TutorialManager->CanShowGoTutorial() && (dialogExit || !DialogStateManager->IsActive()))
        screen.StartCountdownForGoPulsating();
}

void HomeState::CheckAndShowCharacterTutorial(bool dialogExit) {
    // An open dialog holds the tutorial back unless that dialog is just closing.
    // OnDialogStateEnter hides it again when one opens.
    if (!CharacterTutorialActive() || (!dialogExit && DialogStateManager->IsActive())) return;
    UiController()->ToggleCharacterTutorial(true);
    CharacterManager->EventCharacterTutorialStep(TutorialState::Show, 1);
}

void HomeState::OnSettingMissionButtonVisible() {
    MissionManager->SendBqEventMissionsTutorialStep(TutorialState::Show, 1);
}

void HomeState::OnShowingHandOnYardArrow() {
    YardManager->AddEventYardTutorialStep(TutorialState::Show, 1);
}

void HomeState::OnShowingHandOnLeaderboardsButton(bool tutorialDone) {
    // A finished tutorial is marked as done; otherwise the hand is reported as shown.
    if (tutorialDone)
        TutorialManager->SetTutorialDone(TutorialSecondaryStage::LeaderboardTutorial);
    else
        LeaderboardManager->AddEventLeaderboardTutorialStep(TutorialState::Show, 1, Name());
}

// Dialogs, the camera and the character

void HomeState::OnDialogStateEnter(BaseDialogState*, const Payload&) {
    TryPauseAndHideNotificationBannerShowing();
    UiController()->CancelCountdownForGoPulsating();
    if (CharacterTutorialActive()) UiController()->ToggleCharacterTutorial(false);
}

void HomeState::OnDialogStateExit(BaseDialogState* nextDialog, const Payload&) {
    RefreshUi();
    // A null next dialog means that the last one has closed, which lets the tutorials show
    // although the manager may still be active.
    CheckAndShowTutorials(!nextDialog);
    UpdateLockedYardUi();
    CheckAndSetCharacterAudioMute();
    if (YardManager->IsCurrentYardUnlockedAndDownloaded())
        LogicController()->EnableGoogleAdObject();
    else
        LogicController()->DisableGoogleAdObject();

    // With another dialog to follow or a state change under way, the banner and the chest would
    // appear under a screen that is about to change.
    if (nextDialog || StateManagerBase::Flags().StateChanging) return;
    TryShowNotificationBanner();
    // The video dialog can still be the current state during its own exit. False begins a new
    // offer and plays the fall just on the first show of the session.
    if (DialogStateManager->CurrentState() == DialogStateManager->RewardWatchVideoDialogState.Get())
        UpdateDeliveryPackageState(false);
}

void HomeState::OnApplicationPaused(bool paused) {
    // The parts are told about the return to the app, not about the pause.
    if (paused) return;
    ModeButtons.Each(&HomePart::OnResume, *this);
}

void HomeState::MovingYardCameraFinished() {
    const Ref<HomeController> home = LogicController();
    // The camera's event can arrive when the yard's controller is gone.
    if (!home) return;
    const bool isSpecial = YardManager->IsOnSpecialModeYard();
    CharacterManager->SelectedCharacterAnimationController()->SetAnimationPlayIdleActions(
        !isSpecial && !IsFirstStartOfFirstSession());

    home->PostponeGoAction = false;
    // A run asked for while the camera moved starts now, and the exchange keeps it from starting
    // again after the next move. The robber is not reset in that case, as the player is leaving
    // the yard.
    if (std::exchange(home->AutoFireGoAction, false)) return PlayGame(GetYardRunnerMode(), false);
    if (!isSpecial) home->ResetRobber();
    if (OnEnterWasCalled && YardManager->IsCurrentYardUnlocked()) CheckAndShowCharacterUpgradeAvailable(true, false);
}

void HomeState::HideCurrentYard() {
    YardManager->SetCurrentYardActive(false);
}

void HomeState::OnBuildSwipeEnd() {
    _canShowYardUi = true;
    // While a run waits for the camera the badges are left alone.
    if (!LogicController()->PostponeGoAction) UpdateNotifications();
}

void HomeState::ShowSelectedCharacterInHitArea() {
    // May be called with no home screen up, so the UI is tested first. OnRequestCharacterData
    // needs no such test, as the screen itself raises that event.
    if (const auto screen = UiController())
        screen->HomeSceneColliderHelper->CharacterData = CharacterManager->SelectedCharacter->CharacterData;
}

void HomeState::OnRequestCharacterData() {
    UiController()->HomeSceneColliderHelper->CharacterData = CharacterManager->SelectedCharacter->CharacterData;
}

} // namespace Korvalen::Brisklane
