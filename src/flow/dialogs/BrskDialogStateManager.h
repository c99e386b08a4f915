#pragma once

#include "engine/core/time/Stopwatch.h"
#include "flow/dialogs/BaseDialogState.h"
#include "flow/dialogs/DialogStates.h"
#include "flow/machine/DialogStateManager.h"

#include <vector>

namespace Korvalen::Enterprise {
class PerformanceTracker;
extern template class DialogStateManager<Brisklane::BaseDialogState, Brisklane::DialogAction>;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class AnalyticsHelper;
class BaseGameState;
class BrskGameStateManager;
class Services;
class SharedEventsManager;

/// A dialog that waits for its turn, with the data to open it with.
struct DialogStateWrapper {
    Dep<BaseDialogState> DialogState;
    Payload Data;
};

/// The game's one dialog machine. It owns every dialog state, keeps at most one open, queues reward dialogs until a
/// screen has room for them, and reports the changes to analytics and the crash log.
class BrskDialogStateManager : public Enterprise::DialogStateManager<BaseDialogState, DialogAction>,
                               public DialogStates {
public:
    /// Seconds for which a dialog's buttons ignore touches after they appear.
    static constexpr float MinDialogActionTime = 0.5f;

    Dep<Brisklane::BrskGameStateManager> BrskGameStateManager;
    Dep<Brisklane::AnalyticsHelper> AnalyticsHelper;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<Enterprise::PerformanceTracker> PerformanceTracker;
    /// What `Init` hands to the states.
    Dep<const Brisklane::Services> Services;

    /// Raised, with the dialog that closed, when none is open any more.
    Event<BaseDialogState*> OnDialogFullyClosed;
    std::vector<DialogStateWrapper> PendingRewardDialogs;
    /// Set by a dialog while its exit animation plays; every change clears it.
    bool BlockDialogActions = false;
    /// No dialog opens between a tap on the offline banner and the shop that it leads to.
    bool OfflineBannerPressed = false;
    DialogAction LastActionFired = DialogAction::None;

    BrskDialogStateManager();
    ~BrskDialogStateManager() override;
    static Dep<BrskDialogStateManager> Instance();

    void Init();
    /// Takes in a dialog that a mode's join made (app/joins/): the machine owns it, injects it with the others and
    /// lists it in `JoinedDialogs`, with what `joined` says it is to a kind of run.
    void Adopt(std::unique_ptr<BaseDialogState> dialog, std::function<void()> injectServices, JoinedDialog joined = {});
    bool AlreadyProcessingAction() const { return ActionProcessing; }

    bool FireAction(DialogAction action, Payload data = {}) override;
    bool OnBackPress() override;
    void OnUpdate() override;
    bool OpenDialog(Dep<BaseDialogState> dialogState, Payload data = {}) override;
    /// The dialog in `slot` as the machine holds it, for code that does not include the slot's class, or none for an
    /// empty slot (see `IsState`).
    template <class Dialog>
    Dep<BaseDialogState> InSlot(const Dep<Dialog>& slot) const {
        return OwnedDialogAt(static_cast<const void*>(slot.Get()));
    }
    bool ChangeState(Dep<BaseDialogState> newState, Payload data = {}) override;
    bool BlockStateChange(BaseDialogState* newState) override;
    /// Why the dialog may not open now, or "".
    std::string CheckCanChangeState(Dep<BaseDialogState> dialogState);
    /// Changes without asking either dialog.
    bool TryForceChangeState(Dep<BaseDialogState> dialogState, Payload data = {}) {
        return ChangeState(dialogState, std::move(data));
    }

    /// Queues a reward dialog, normally with a `RewardData`. Opens nothing.
    void AutoOpenRewardDialog(Payload data);
    /// Opens the newest dialog of the queue that can open now; false when none did.
    bool CheckAndOpenDialogStates(std::vector<DialogStateWrapper>& queue);
    void ClearAllRewardDialogs() { PendingRewardDialogs.clear(); }

    void EventScreenCannotEnter(const std::string& missingCurrencyId);
    void EventScreenCannotExit(const std::string& missingCurrencyId, bool isOfferTaken);

private:
    template <class State>
    void Create(Dep<State>& state);
    void CreateStates();
    /// Each queued reward has a dialog of its own, so that it can follow another reward.
    BaseDialogState& CreateRewardDialog();
    bool IsInUse(const BaseDialogState* dialog) const;

    void HandleFireAction(DialogAction action, const Payload& data) override;
    void ToNullState() override;
    void OnNativeDialogCancel();

    void RememberWhereShown(BaseDialogState* previousState, const Payload& data);
    /// Closes the open dialog once the game has left the screen that showed it, which takes it away with it: no part
    /// of it could be seen or tapped any more.
    void CloseIfItsScreenIsGone();
    void DoAnalyticsScreenEnter(BaseDialogState* previousState, const Payload& data);
    void StartStopwatchOnScreenPreEnter(BaseDialogState* previousState, const Payload& data);
    std::optional<std::string> NameOfPreviousScreen(const BaseDialogState* previousState) const;

    /// The dialog whose whole object starts at `whole`.
    BaseDialogState* OwnedDialogAt(const void* whole) const;

    struct OwnedState {
        std::unique_ptr<BaseDialogState> State;
        std::function<void()> InjectServices;
    };

    /// The dialog root of the screen under the open dialog, and the game state that it belongs to.
    Ref<Engine::RectTransform> _shownOn;
    const BaseGameState* _shownOver = nullptr;
    std::vector<OwnedState> _states;
    std::vector<std::unique_ptr<BaseDialogState>> _queuedRewardDialogs;
    Engine::Stopwatch StopwatchScreenLoadingTime;
};

} // namespace Korvalen::Brisklane
