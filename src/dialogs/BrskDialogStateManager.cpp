/*
 * Runs the game's dialogs on top of a general dialog state machine, adding rules for opening,
 * screen tracking and a queue of rewards. ChangeState wraps the base's change in performance
 * tracking. Handlers added in Init time the entry, send analytics and remember the screen a dialog
 * is shown over; OnUpdate uses that memory to close a dialog whose screen has gone. Queued dialogs
 * wait until the game state machine is active, the post-loading dialog was closed and no change is
 * under way.
 */
#include "flow/dialogs/BrskDialogStateManager.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Cast.h"
#include "engine/core/Static.h"
#include "engine/scene/SceneObject.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/CommonDialogState.h"
#include "flow/dialogs/DialogStateSupport.h"
#include "flow/dialogs/PostLoadingDialogState.h"
#include "flow/states/StateControllerBehaviour.h"
#include "foundation/logging/KvLog.h"
#include "platform/native/NativePlatformContext.h"
#include "platform/native/plugins/ScreenPlugins.h"
#include "platform/performance/PerformanceTracker.h"
#include "player/currency/BrskCurrencyManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/SharedEventsManager.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

Ref<BrskDialogStateManager>& TheInstance() {
    return Engine::Static<Ref<BrskDialogStateManager>>();
}

std::string NameOrNull(const BaseDialogState* dialog) {
    return dialog ? dialog->Name() : "null";
}

/// Raises a flag until the end of the scope, however that is left.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    // Lowers to false rather than to the earlier value, so two scopes on one flag must not nest.
    ~RaisedFlag() { _flag = false; }

private:
    bool& _flag;
};

/// What the game proposes to a player who is short of a currency.
const char* RemedyFor(const std::string& missingCurrencyId) {
    return missingCurrencyId == BrskCurrencyManager::GoldBarCurrencyId ? "dynamite" : "vault";
}

} // namespace

// A second instance is refused. The instance is published after the states are made, so Instance()
// has nothing to give while CreateStates runs.
BrskDialogStateManager::BrskDialogStateManager() {
    if (TheInstance()) throw Engine::InvalidOperationError("Instance already created!");
    CreateStates();
    TheInstance() = this;
}

BrskDialogStateManager::~BrskDialogStateManager() = default;

Dep<BrskDialogStateManager> BrskDialogStateManager::Instance() {
    return TheInstance().Get();
}

void BrskDialogStateManager::Init() {
    for (const OwnedState& state : _states) state.InjectServices();
    OnStateEnter.Add(this, &BrskDialogStateManager::RememberWhereShown);
    OnStateEnter.Add(this, &BrskDialogStateManager::DoAnalyticsScreenEnter);
    OnStatePreEnter.Add(this, &BrskDialogStateManager::StartStopwatchOnScreenPreEnter);
    NativePlatformContext::DialogsPlugin()->OnNativeDialogCanceled.Add(this,
                                                                       &BrskDialogStateManager::OnNativeDialogCancel);
}

// Finds the owned dialog whose complete object starts at this address. The cast to const void*
// yields the start of the most derived object, which can differ from the base pointer when a class
// has several bases. A null or unknown address gives null.
BaseDialogState* BrskDialogStateManager::OwnedDialogAt(const void* whole) const {
    const auto owned = std::ranges::find_if(
        _states, [whole](const OwnedState& state) { return dynamic_cast<const void*>(state.State.get()) == whole; });
    return whole && owned != _states.end() ? owned->State.get() : nullptr;
}

// A blocked action returns false without reaching the base. A successful ChangeState lifts the
// block.
bool BrskDialogStateManager::FireAction(DialogAction action, Payload data) {
    return !BlockDialogActions && DialogStateManager::FireAction(action, std::move(data));
}

void BrskDialogStateManager::HandleFireAction(DialogAction action, const Payload& data) {
    // Recorded before the base acts, because handling may enter another dialog, whose analytics
    // report this action.
    LastActionFired = action;
    DialogStateManager::HandleFireAction(action, data);
}

void BrskDialogStateManager::OnUpdate() {
    CloseIfItsScreenIsGone();
    DialogStateManager::OnUpdate();
}

void BrskDialogStateManager::RememberWhereShown(BaseDialogState*, const Payload&) {
    // Only dialogs drawn on a screen: a native dialog or a loading cover has none of its own.
    const bool isOnScreen = Engine::CastTo<const TemplateDialogState>(CurrentState()) ||
                            Engine::CastTo<const DialogStateSupport>(CurrentState());
    const BaseGameState* screen = BrskGameStateManager->InclusiveCurrentState();
    const bool hasRoot = screen && screen->RegisteredUiController && screen->RegisteredUiController->DialogRoot;
    _shownOver = isOnScreen && hasRoot ? screen : nullptr;
    _shownOn = _shownOver ? _shownOver->RegisteredUiController->DialogRoot : nullptr;
}

// Closes a dialog left behind by its screen. It stays while that screen is current, and also under
// another screen as long as the root it was drawn on is still active.
void BrskDialogStateManager::CloseIfItsScreenIsGone() {
    if (!_shownOver || !IsActive() || Flags().StateChanging) return;
    if (BrskGameStateManager->CurrentState() == _shownOver) return;
    if (_shownOn && _shownOn->Owner().IsActiveInHierarchy()) return;
    KvLog::Report.LeaveBreadcrumb(fmt::format("{} closed with the screen under it", CurrentState()->Name()));
    // Cleared first, so later updates do not ask for the same close again.
    _shownOver = nullptr;
    CloseCurrentDialogIfPresent();
}

bool BrskDialogStateManager::OnBackPress() {
    return FireAction(DialogAction::BackButton);
}

bool BrskDialogStateManager::OpenDialog(Dep<BaseDialogState> dialogState, Payload data) {
    if (OfflineBannerPressed || Flags().StateChanging) return false;
    return DialogStateManager::OpenDialog(dialogState, std::move(data));
}

bool BrskDialogStateManager::ChangeState(Dep<BaseDialogState> newState, Payload data) {
    KvLog::Report.LeaveBreadcrumb(
        fmt::format("Change Dialog State -> {} to {}", NameOrNull(CurrentState()), NameOrNull(newState.Get())));
    // Changing to no dialog leads back to the game screen, so that screen's name is the
    // destination.
    const std::string destination = newState ? newState->Name() : NameOfPreviousScreen(nullptr).value_or("null");
    PerformanceTracker->ScreenWillChange(destination);
    if (!DialogStateManager::ChangeState(newState, std::move(data))) return false;

    BlockDialogActions = false;
    PerformanceTracker->TrackScreenTransition(destination,
                                              static_cast<float>(StopwatchScreenLoadingTime.ElapsedMilliseconds()));
    PerformanceTracker->ScreenDidChange(destination);
    return true;
}

bool BrskDialogStateManager::BlockStateChange(BaseDialogState* newState) {
    return newState && Flags().StateChangingInternal;
}

// An empty text means yes, anything else is the reason for refusal. The open dialog's veto comes
// before the new dialog's own conditions. dialogState must not be null.
std::string BrskDialogStateManager::CheckCanChangeState(Dep<BaseDialogState> dialogState) {
    if (IsActive() && CurrentState()->BlockOtherDialogs(dialogState.Get()))
        return "Blocked by " + CurrentState()->Name();
    if (!dialogState->CanOpen()) return fmt::format("The conditions for opening {} are not met", dialogState->Tag());
    return "";
}

void BrskDialogStateManager::ToNullState() {
    OnDialogFullyClosed.Raise(PreviousState());
}

void BrskDialogStateManager::AutoOpenRewardDialog(Payload data) {
    // An open dialog may be waiting to return to an earlier one, so those are only dropped while none is open.
    if (!IsActive()) std::erase_if(_queuedRewardDialogs, [this](const auto& dialog) { return !IsInUse(dialog.get()); });
    PendingRewardDialogs.push_back({&CreateRewardDialog(), std::move(data)});
}

// The previous dialog, the one about to close and those waiting in the reward queue are still
// pointed at, so they must not be dropped.
bool BrskDialogStateManager::IsInUse(const BaseDialogState* dialog) const {
    const auto isIt = [dialog](const DialogStateWrapper& entry) { return entry.DialogState == dialog; };
    return dialog == PreviousState() || dialog == PendingDialogClose || std::ranges::any_of(PendingRewardDialogs, isIt);
}

// Opens at most one dialog per call, trying the queue from its end, so the reward added last comes
// first: three entries are tried as 2, 1, 0. A refused entry stays queued and the one before it is
// tried.
bool BrskDialogStateManager::CheckAndOpenDialogStates(std::vector<DialogStateWrapper>& queue) {
    if (!BrskGameStateManager->IsActive() || !PostLoadingDialogState->WasClosed()) return false;
    if (Flags().StateChanging || Flags().ActionTriggeredInUpdate) return false;

    const RaisedFlag opening(OnActionExecuting);
    for (size_t index = queue.size(); index-- > 0;) {
        // A copy, because the dialog may change the queue as it opens.
        const DialogStateWrapper entry = queue[index];
        if (!OpenDialog(entry.DialogState, entry.Data)) continue;
        // Opening may have changed the queue, so the entry is erased just when the same dialog
        // still sits at this index. Without AutoClear it stays queued.
        const bool isStillThere = index < queue.size() && queue[index].DialogState == entry.DialogState.Get();
        if (isStillThere && entry.DialogState->AutoClear()) queue.erase(queue.begin() + index);
        return true;
    }
    return false;
}

void BrskDialogStateManager::StartStopwatchOnScreenPreEnter(BaseDialogState*, const Payload&) {
    StopwatchScreenLoadingTime.Restart();
}

// Stops the watch restarted on pre-enter, so the reported time runs from there to the entry.
void BrskDialogStateManager::DoAnalyticsScreenEnter(BaseDialogState* previousState, const Payload&) {
    if (!IsActive() || !CurrentState()->TrackScreenEnter() || !AnalyticsHelper) return;
    StopwatchScreenLoadingTime.Stop();
    AnalyticsHelper->DoScreenEnterAnalytics(NameOfPreviousScreen(previousState), CurrentState()->Name(),
                                            Engine::EnumName(LastActionFired),
                                            StopwatchScreenLoadingTime.ElapsedMilliseconds());
}

// The game screen takes precedence, so a dialog opened from another dialog still reports the
// screen beneath. The previous dialog counts when there is no game state; with neither there is no
// name.
std::optional<std::string> BrskDialogStateManager::NameOfPreviousScreen(const BaseDialogState* previousState) const {
    if (const BaseGameState* gameState = BrskGameStateManager->CurrentState()) return gameState->Name();
    return previousState ? std::optional(previousState->Name()) : std::nullopt;
}

void BrskDialogStateManager::EventScreenCannotEnter(const std::string& missingCurrencyId) {
    SharedEventsManager->AddEventScreenEnterExit("screen-cannot", true, missingCurrencyId, RemedyFor(missingCurrencyId),
                                                 {}, {}, {}, {});
}

// Pairs with the enter event: same name, currency and remedy, but false in place of true, plus the
// player's answer.
void BrskDialogStateManager::EventScreenCannotExit(const std::string& missingCurrencyId, bool isOfferTaken) {
    SharedEventsManager->AddEventScreenEnterExit("screen-cannot", false, missingCurrencyId,
                                                 RemedyFor(missingCurrencyId), {}, {},
                                                 isOfferTaken ? "accepted" : "canceled", {});
}

} // namespace Korvalen::Brisklane
