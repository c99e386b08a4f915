/*
 * Runs the changes from screen to screen and reports them to analytics, performance tracking and
 * the log. Actions and triggers from outside may lead to `ChangeState`, which can refuse; the base
 * class then carries the change through, with the loading and the finish adapted here. A state is
 * loaded as a level or, if dynamic, from a template on a later call. A stopwatch runs from a
 * screen's pre-entry to its report. An open dialog matters throughout: it can hold the screen,
 * stand in as the previous one or take over the report.
 */
#include "flow/BrskGameStateManager.h"

#include "app/Main.h"
#include "backend/timing/AppSession.h"
#include "dialogs/video/WatchVideoDialogState.h"
#include "engine/core/Cast.h"
#include "engine/core/ClassName.h"
#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "engine/core/Static.h"
#include "flow/dialogs/BaseDialogState.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/dialogs/PostLoadingDialogState.h"
#include "flow/states/BaseDynamicState.h"
#include "flow/states/BaseGameState.h"
#include "flow/states/StateControllerBehaviour.h"
#include "foundation/game/PerformanceChecker.h"
#include "foundation/logging/KvLog.h"
#include "foundation/util/Assert.h"
#include "foundation/util/AssetReference.h"
#include "foundation/util/BuildConfig.h"
#include "hubmap/core/HubMapManager.h"
#include "meta/collection/YardManager.h"
#include "platform/native/AndroidPluginManager.h"
#include "platform/native/AntiAddictionManager.h"
#include "platform/native/ComplianceManager.h"
#include "platform/performance/PerformanceTracker.h"
#include "promo/ads/BannerAdManager.h"
#include "services/ads/BrskAdManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "states/home/HomeState.h"
#include "states/home/characters/CharacterSelectionState.h"
#include "states/home/yard/YardUpgradeState.h"
#include "states/promo/HubMapState.h"
#include "states/run/RunnerState.h"
#include "states/settings/SettingsState.h"
#include "states/shop/ShopState.h"

#include <algorithm>

namespace Korvalen::Brisklane {
namespace {

Ref<BrskGameStateManager>& TheInstance() {
    return Engine::Static<Ref<BrskGameStateManager>>();
}

// The caller names the classes to test for, and testing stops at the first match.
template <class... Candidates, class State>
bool IsAnyOf(const State* state) {
    return (Engine::CastTo<const Candidates>(state) || ...);
}

void LeaveTheForeground() {
    // Outside that group the task goes to the background and isn't ended. `true` lets that work
    // even if the activity isn't the root of its task.
    if (!Main::IsInGooglePlayPcGroup()) return AndroidPluginManager::Instance().ActivityCall("moveTaskToBack", {true});
    Main::Instance()->QuitApp();
}

} // namespace

BrskGameStateManager::BrskGameStateManager(Brisklane::BrskDialogStateManager& dialogStateManager)
    : BrskDialogStateManager(&dialogStateManager) {
    DialogStateManager = &dialogStateManager;
    CreateStates();
    Assert::State(!TheInstance(), "Instance already created!");
    TheInstance() = this;
}

BrskGameStateManager::~BrskGameStateManager() = default;

Dep<BrskGameStateManager> BrskGameStateManager::Instance() {
    return TheInstance().Get();
}

void BrskGameStateManager::Init() {
    GameStateManager::Init();
    InitStates();
    // Until a first change runs, `DialogRoot` and `CanvasCamera` already have the entry state to
    // ask.
    _nextState = _inclusiveCurrentState = _entryState;

    OnStateEnter.Add(this, &BrskGameStateManager::DoAnalyticsScreenEnter);
    OnStateEnter.Add(this, &BrskGameStateManager::CheckAASTransition);
    OnStatePreEnter.Add(this, &BrskGameStateManager::StartStopwatchOnScreenPreEnter);
    BrskDialogStateManager->OnStateExit.Add(this, &BrskGameStateManager::DoAnalyticsScreenExit);
    AppSession->RegisterAndTriggerOnNewSessionEvent(
        Guarded(this, [this](int) { DoAnalyticsLastScreenEnterSession(); }));
}

Pair<BaseGameState*, Payload> BrskGameStateManager::GetEntryStateAndData() {
    // The hub map is the entry only when preferences can't be collected yet and the hub may open
    // by itself; the other three combinations lead home. `CanAutoOpenHub` isn't asked when the
    // preferences are ready.
    if (ComplianceManager->PreferenceCollectionReady() || !HubMapManager::CanAutoOpenHub())
        return {HomeState.Get(), this};
    return {HubMapState.Get(), HubMapEntryPoint::ColdSessionStart};
}

Ref<Engine::RectTransform> BrskGameStateManager::DialogRoot() const {
    // Expects the state's UI controller to be registered, where `CanvasCamera` answers null
    // without one.
    return Need(_inclusiveCurrentState).RegisteredUiController->DialogRoot;
}

Ref<Engine::Camera> BrskGameStateManager::CanvasCamera() const {
    const auto& screen = Need(_inclusiveCurrentState).RegisteredUiController;
    return screen ? screen->CanvasCamera : nullptr;
}

// Actions

bool BrskGameStateManager::FireAction(GameAction action, Payload data) {
    // Noted before the action is handled, because handling may close the dialog. With no state
    // passed in, the name is empty unless a dialog is open.
    DialogStateThatTriggeredAction = NameOfPreviousScreen(nullptr);
    // Until the end of the frame that finished a change, `StateChanging` stays set, though the new state is current.
    if (Flags().IsActionBlocked && !Flags().IsUpdateBlocked && !Flags().StateChangingInternal && !ActionProcessing) {
        // An overlay may take the action over, which counts as handled. `data` is passed unmoved,
        // since the base class still needs it if the overlay declines.
        if (auto* overlay = Engine::CastTo<OverlayState>(_currentState);
            overlay && overlay->HoldUntilArrived(action, data))
            return true;
    }
    return GameStateManager::FireAction(action, std::move(data));
}

void BrskGameStateManager::HandleFireAction(GameAction action, const Payload& data) {
    // Set first, so that a screen entered because of this action is reported with it.
    LastActionFired = action;
    GameStateManager::HandleFireAction(action, data);
}

bool BrskGameStateManager::OnBackPress() {
    return FireAction(GameAction::BackButton);
}

// Changes

bool BrskGameStateManager::ChangeState(Dep<BaseGameState> newState, Payload data) {
    // A screen that offered a rewarded video stays until the video's answer is taken, so that what it pays goes to
    // the offer watched for and not to whatever screen came next. A screen that leaves by itself asks again later.
    const auto* video = Engine::CastTo<const WatchVideoDialogState>(BrskDialogStateManager->CurrentState());
    // Going to null or to the screen already shown isn't held up. `false` tells the caller that
    // nothing was started.
    if (newState && newState.Get() != _currentState && video && video->HoldsScreen()) return false;
    if (newState && _currentState) {
        std::string breadcrumb = fmt::format("Change State -> {} to {}", _currentState->Name(), newState->Name());
        if (newState == RunnerState.Get()) breadcrumb += ". Yard -> " + YardManager->CurrentYardId();
        KvLog::Report.LeaveBreadcrumb(breadcrumb);
    }
    PerformanceTracker->ScreenWillChange(newState ? newState->Name() : "null");
    return GameStateManager::ChangeState(newState, std::move(data));
}

// A null target means leaving the app. That is done here and the change is then blocked, so the
// current screen stays in place for the player's return.
bool BrskGameStateManager::BlockStateChange(BaseGameState* newState) {
    if (newState) return GameStateManager::BlockStateChange(newState);
    LeaveTheForeground();
    return true;
}

// An empty text means that the change may go ahead. Asking with a null state isn't a mere
// question: `BlockStateChange` then leaves the foreground.
std::string BrskGameStateManager::CheckCanChangeState(Dep<BaseGameState> state) {
    return BlockStateChange(state.Get()) ? "State change blocked!" : "";
}

void BrskGameStateManager::ForceOpenIap() {
    ChangeState(ShopState);
}

void BrskGameStateManager::ToNullState() {
    if (OnNullStateEnter) OnNullStateEnter();
}

bool BrskGameStateManager::CanLoadLevel() const {
    return Need(_nextState).LoadLevelName().has_value();
}

std::string BrskGameStateManager::LoadLevelName() const {
    return Need(_nextState).LoadLevelName().value_or("");
}

// A state without a level name loads nothing. With one, `IsDynamic` picks a template over a level.
// `CanLoadLevel` goes first because it also checks that there is a next state.
BrskGameStateManager::StateLoadType BrskGameStateManager::LoadType() const {
    if (!CanLoadLevel()) return StateLoadType::None;
    return _nextState->IsDynamic() ? StateLoadType::Template : StateLoadType::Level;
}

// A template isn't loaded here: the change is only marked as started, and
// `LoadDynamicTemplateIfNeeded` finishes it.
void BrskGameStateManager::StartStateChange() {
    if (LoadType() != StateLoadType::Template) return GameStateManager::StartStateChange();
    MarkChangeStarted();
    _dynamicTemplateWaiting = true;
}

void BrskGameStateManager::LoadDynamicTemplateIfNeeded(bool force) {
    // The flag is cleared on each call, forced or not, so one request loads once: with the flag
    // set the first call gets `true` and goes on, the next gets `false` and returns.
    if (!std::exchange(_dynamicTemplateWaiting, false) && !force) return;
    Engine::Instantiate(&Engine::Assets::Require<Engine::SceneObject>("TemplatedScenes/" + LoadLevelName()));
    OnStateChanged();
}

void BrskGameStateManager::OnStateChanged() {
    // Read from `_nextState`, since the base class makes it the current one only further down.
    const std::string& screen = Need(_nextState).Name();
    PerformanceTracker->TrackScreenTransition(screen,
                                              static_cast<float>(StopwatchScreenLoadingTime.ElapsedMilliseconds()));
    PerformanceTracker->ScreenDidChange(screen);
    GameStateManager::OnStateChanged();

    if (Need(_currentState).ReleasesUnusedResourcesOnEnter()) ResourceManager::UnloadUnusedResources();
}

void BrskGameStateManager::OnStateHidden(BaseGameState& state, const Payload& data) {
    // If another state is current already, it can be told at once that it is in full view.
    if (&state != _currentState) return Need(_currentState).OnVisibleEnter(&state, data);
    if (!Flags().StateChanging) {
        throw Engine::NotSupportedError(
            "Tried to notify of a hidden state outside a scheduled state change. This is not supported. "
            "NotifyStateHidden can only be called after OnExit(). Current state: {} - NextState: {} - Data: {}.",
            state.Name(), _nextState ? _nextState->Name() : "", data.ToString());
    }
    // The hidden state is still the current one, so its successor is told when it enters.
    OnStateEnter.Add(_nextState, &BaseGameState::OnVisibleEnter);
}

void BrskGameStateManager::DeactivateWaitingStates() {
    // Acts in one case out of four: a screen that isn't dynamic, followed by one that is.
    if (!_previousState || _previousState->IsDynamic() || !Need(_currentState).IsDynamic()) return;
    // Comes before `ForgetControllers`, after which there would be no controllers to switch off.
    _previousState->SetControllersActive(false);
    _previousState->ForgetControllers();
}

// Triggers from outside

void BrskGameStateManager::OnOfflineBannerAdPressed() {
    if (Flags().StateChanging || !Need(_currentState).AllowOfflineBannerClick()) return;
    if (BrskAdManager->UpdateBanners || !BannerAdManager->BannerEnabled() || BrskDialogStateManager->IsActive()) return;
    // Set before the change, so that the shop can find it on entry.
    BrskDialogStateManager->OfflineBannerPressed = true;
    ChangeState(ShopState);
}

void BrskGameStateManager::OnDeepLinkChanged() {
    if (Flags().StateChanging) return;
    if (const BaseDialogState* dialog = BrskDialogStateManager->CurrentState()) {
        // A link doesn't interrupt these dialogs; the screen is left as it is.
        if (IsAnyOf<PostLoadingDialogState, WatchVideoDialogState>(dialog)) return;
        BrskDialogStateManager->CloseDialogOnMainStateExit();
    }
    if (_currentState == ShopState.Get() && _previousState == CharacterSelectionState.Get()) return;

    // A kind's lobby closes itself as the character choice does.
    const bool closesByItself =
        IsAnyOf<Brisklane::CharacterSelectionState, YardUpgradeState>(_currentState) || IsLobby(_currentState);
    // Sent as an action instead of a change of state, so the screen goes through its own way of
    // closing.
    if (closesByItself) return _currentState->OnAction(GameAction::Close, {});
    if (_currentState == HomeState.Get())
        BrskDialogStateManager->CloseCurrentDialogIfPresent();
    else
        ChangeState(HomeState);
}

// Analytics

std::optional<std::string> BrskGameStateManager::NameOfPreviousScreen(const BaseGameState* previousState) {
    // An open dialog counts as the previous screen, ahead of the state passed in. With null passed
    // in, the answer is the dialog's class name or nothing. Qualified because the member hides the
    // class's name.
    if (const BaseDialogState* dialog = Brisklane::BrskDialogStateManager::Instance()->CurrentState())
        return Engine::ClassNameOf(*dialog);
    return previousState ? std::optional(previousState->Name()) : std::nullopt;
}

void BrskGameStateManager::StartStopwatchOnScreenPreEnter(BaseGameState*, const Payload&) {
    StopwatchScreenLoadingTime.Restart();
}

void BrskGameStateManager::DoAnalyticsScreenEnter(BaseGameState* previousState, const Payload&) {
    // Such a dialog reports itself.
    const BaseDialogState* dialog = BrskDialogStateManager->CurrentState();
    if (!dialog || !dialog->TrackScreenEnter()) ReportScreenEnter(previousState);
}

void BrskGameStateManager::DoAnalyticsScreenExit(BaseDialogState* nextDialog, const Payload&) {
    // With the last dialog gone the screen below is in view again and counts as entered, though no
    // state came before it.
    if (!nextDialog || nextDialog->TrackScreenEnter()) ReportScreenEnter(nullptr);
}

void BrskGameStateManager::ReportScreenEnter(const BaseGameState* previousState) {
    if (!_currentState) return;
    // Stopped before it is read, so that analytics and the performance notes below get the same
    // time.
    StopwatchScreenLoadingTime.Stop();
    AnalyticsHelper->DoScreenEnterAnalytics(NameOfPreviousScreen(previousState), _currentState->Name(),
                                            Engine::EnumName(LastActionFired),
                                            StopwatchScreenLoadingTime.ElapsedMilliseconds());

    if (!BuildConfig::IsProdOrDevel) return;
    const std::string elapsed = StopwatchScreenLoadingTime.Elapsed().ToString();
    if (_currentState == SettingsState.Get())
        PerformanceChecker::AddOtherData("Settings state time (Dynamic) - " + elapsed);
    if (_currentState == ShopState.Get()) PerformanceChecker::AddOtherData("Vault state time (Scene) - " + elapsed);
}

void BrskGameStateManager::DoAnalyticsLastScreenEnterSession() {
    AnalyticsHelper->DoLastSessionScreenAnalytics();
}

void BrskGameStateManager::CheckAASTransition(BaseGameState* previousState, const Payload&) {
    // An interstitial lies over a screen and isn't counted as a move. With no dialog open the name
    // is empty and doesn't equal the text.
    if (!_currentState || NameOfPreviousScreen(nullptr) == "InterstitialDialogState") return;
    AntiAddictionManager->OnTransition(NameOfPreviousScreen(previousState).value_or(""), _currentState->Name());
}

} // namespace Korvalen::Brisklane
