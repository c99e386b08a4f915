#pragma once

#include "flow/GameAction.h"
#include "flow/machine/StateManager.h"
#include "promo/ads/BannerPosition.h"

#include <optional>

namespace Korvalen::Engine {
class Component;
}

namespace Korvalen::Brisklane {
class BaseGameState;
}

namespace Korvalen::Enterprise {
class AdManager;
class BannerAdManager;
class ComplianceManager;
extern template class StateManager<Brisklane::BaseGameState, Brisklane::GameAction>;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskAdManager;
class BrskDialogStateManager;
class BrskGameStateManager;
class BrskMasterPopupManager;
class CharacterManager;
class StateControllerUiBehaviour;
class TutorialManager;

/// Base of every game state. A state that is entered becomes *visible* only once the state it replaces has hidden its
/// screen, and actions stay blocked until then.
///
/// A state gets its collaborators by declaring public `Dep` members (see Injection.h), and takes the constructor of
/// its base: `using BaseUiState::BaseUiState;`.
class BaseGameState : public Enterprise::StateManager<BaseGameState, GameAction>::State {
public:
    const Dep<BrskGameStateManager> GameStateManager;
    const Dep<BrskDialogStateManager> DialogStateManager;
    Dep<Enterprise::AdManager> AdManager;
    Dep<Enterprise::BannerAdManager> BannerAdManager;
    Dep<Brisklane::BrskAdManager> BrskAdManager;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<Brisklane::CharacterManager> CharacterManager;

    /// When not empty, the banner rules use it instead of the name.
    std::string OverridenName;
    /// The state's controllers while it is active.
    Ref<StateControllerUiBehaviour> RegisteredUiController;
    Ref<Engine::Component> RegisteredController;

    BaseGameState(BrskGameStateManager& gameStateManager, BrskDialogStateManager& dialogStateManager);

    /// The class name.
    const std::string& Name() const;
    /// The scene or overlay template that must be there before the state is entered.
    virtual std::optional<std::string> LoadLevelName() const = 0;
    /// Whether the screen is an overlay made from a template.
    virtual bool IsDynamic() const { return false; }
    virtual Enterprise::BannerPosition AdBannerPosition() const { return Enterprise::BannerPosition::Top; }
    /// Whether configuration changes may be delivered while the state is current.
    virtual bool CanLoadGrid() const { return false; }
    /// Whether this is the home screen, where the player is between runs: only there may a live event change.
    virtual bool IsHome() const { return false; }
    /// Whether entering it, after a run, lets the engine release what nothing uses any more.
    virtual bool ReleasesUnusedResourcesOnEnter() const { return false; }
    /// Whether it is over once left, so that a screen opened from it goes back home rather than to it.
    virtual bool IsOverOnceLeft() const { return false; }
    virtual bool AllowOfflineBannerClick() const { return true; }

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    virtual void OnVisibleEnter(BaseGameState* previousState, const Payload& data);
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAppResume() override;

    /// Switches the logic controller's object, or else the screen's.
    void SetControllersActive(bool active) const;
    void ForgetControllers();
    /// Leaves and re-enters the state.
    void DebugRefreshState();

protected:
    BaseGameState* CurrentState() const;
    BaseGameState* PreviousState() const;

    virtual std::string Tag() const { return Name(); }
    /// True for a state that calls `NotifyStateHidden` itself, after an exit animation.
    virtual bool ManualStateHide() const { return false; }
    virtual void NotifyStateHidden(const Payload& data = {});
    virtual bool CanOpenPopups(BaseGameState* previousState) const;
    virtual void DoAnalyticsScreenChange() {}
    virtual bool CanDeactivateScene(const std::string& sceneName) const;
    virtual bool IsNextStateDynamic() const;
    virtual void DeactivateScene();

    void OpenNextMasterPopupIfNeeded(BaseGameState* previousState);
    /// For an action that the state has no use for: a key is ignored, anything else throws.
    void RejectAction(GameAction action) const;
    /// Registers the live screen controller of this class and switches it on.
    void ShowScreen(const std::type_info& controllerType);
};

} // namespace Korvalen::Brisklane
