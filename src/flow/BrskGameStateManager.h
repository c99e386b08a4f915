#pragma once

#include "engine/core/time/Stopwatch.h"
#include "flow/GameAction.h"
#include "flow/GameStates.h"
#include "flow/machine/GameStateManager.h"
#include "flow/states/BaseGameState.h"

namespace Korvalen::Engine {
class Camera;
class RectTransform;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {
class AntiAddictionManager;
class IAppSession;
class PerformanceTracker;
extern template class GameStateManager<Brisklane::BaseGameState, Brisklane::GameAction>;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class AnalyticsHelper;
class BaseDialogState;
class Services;
class YardManager;

/// The game's one game-state machine. It owns every game state, brings in each one's scene or overlay, and reports
/// the changes to analytics and the crash log.
class BrskGameStateManager : public Enterprise::GameStateManager<BaseGameState, GameAction>, public GameStates {
public:
    enum class StateLoadType { None, Level, Template };

    Dep<Brisklane::BrskDialogStateManager> BrskDialogStateManager;
    Dep<Brisklane::AnalyticsHelper> AnalyticsHelper;
    Dep<Brisklane::BrskAdManager> BrskAdManager;
    Dep<Brisklane::BrskMasterPopupManager> BrskMasterPopupManager;
    Dep<Brisklane::YardManager> YardManager;
    Dep<Enterprise::AntiAddictionManager> AntiAddictionManager;
    Dep<Enterprise::IAppSession> AppSession;
    Dep<Enterprise::BannerAdManager> BannerAdManager;
    Dep<Enterprise::ComplianceManager> ComplianceManager;
    Dep<Enterprise::PerformanceTracker> PerformanceTracker;
    /// What `Init` hands to the states.
    Dep<const Brisklane::Services> Services;
    Ref<Engine::Transform> MainTransform;
    std::function<void()> OnNullStateEnter;

    /// The class name of the dialog that was open when the last action was fired.
    std::optional<std::string> DialogStateThatTriggeredAction;
    /// The last action that reached a state.
    GameAction LastActionFired = GameAction::None;

    explicit BrskGameStateManager(Brisklane::BrskDialogStateManager& dialogStateManager);
    ~BrskGameStateManager() override;
    static Dep<BrskGameStateManager> Instance();

    void Init() override;
    /// Takes in a screen that a mode's join made (app/joins/): the machine owns it, injects it with the others and
    /// lists it in `JoinedStates`.
    void Adopt(std::unique_ptr<BaseGameState> state, std::function<void()> injectServices, JoinedState joined);

    /// Where dialogs go, on the screen that is current or being entered.
    Ref<Engine::RectTransform> DialogRoot() const;
    Ref<Engine::Camera> CanvasCamera() const;
    bool AlreadyProcessingAction() const { return ActionProcessing; }

    bool FireAction(GameAction action, Payload data = {}) override;
    bool OnBackPress() override;
    /// The state in `slot` as the machine holds it, for code that does not include the slot's class, or none for an
    /// empty slot (see `IsState`).
    template <class State>
    Dep<BaseGameState> InSlot(const Dep<State>& slot) const {
        return OwnedStateAt(static_cast<const void*>(slot.Get()));
    }
    bool ChangeState(Dep<BaseGameState> newState, Payload data = {}) override;
    /// A change to none is never made: it sends the app to the background instead.
    bool BlockStateChange(BaseGameState* newState) override;
    /// Why the change would be refused, or "".
    std::string CheckCanChangeState(Dep<BaseGameState> state);
    bool TryForceChangeState(Dep<BaseGameState> state, Payload data = {}) {
        return ChangeState(state, std::move(data));
    }
    void ForceOpenIap();

    /// Instantiates the overlay that a change is waiting for, and completes the change.
    void LoadDynamicTemplateIfNeeded(bool force);
    /// A state's screen has gone, so the next one counts as visible.
    void OnStateHidden(BaseGameState& state, const Payload& data);
    /// Switches off the screen that an overlay now covers.
    void DeactivateWaitingStates();

    void OnOfflineBannerAdPressed();
    /// Heads for a state from which the pending deep link can be followed.
    void OnDeepLinkChanged();

    void DoAnalyticsScreenEnter(BaseGameState* previousState, const Payload& data);
    void DoAnalyticsLastScreenEnterSession();
    /// The open dialog's class name, or else the state's.
    static std::optional<std::string> NameOfPreviousScreen(const BaseGameState* previousState);

private:
    template <class Concrete>
    void Create(Dep<Concrete>& state);
    BaseGameState* OwnedStateAt(const void* whole) const;
    void CreateStates();
    void InitStates();

    Enterprise::Pair<BaseGameState*, Payload> GetEntryStateAndData() override;
    bool CanLoadLevel() const override;
    std::string LoadLevelName() const override;
    StateLoadType LoadType() const;
    void StartStateChange() override;
    void OnStateChanged() override;
    void HandleFireAction(GameAction action, const Payload& data) override;
    void ToNullState() override;

    void ReportScreenEnter(const BaseGameState* previousState);
    void DoAnalyticsScreenExit(BaseDialogState* nextDialog, const Payload& data);
    void StartStopwatchOnScreenPreEnter(BaseGameState* previousState, const Payload& data);
    void CheckAASTransition(BaseGameState* previousState, const Payload& data);

    struct OwnedState {
        std::unique_ptr<BaseGameState> State;
        std::function<void()> InjectServices;
    };

    std::vector<OwnedState> _states;
    Engine::Stopwatch StopwatchScreenLoadingTime;
    bool _dynamicTemplateWaiting = false;
};

} // namespace Korvalen::Brisklane
