/*
 * Declares the state for the result of an endless run, which fills in the hooks of the shared
 * result logic and adds the vault, builder, leaderboard and tutorial handling of this mode.
 */
#pragma once

#include "states/gameover/BaseGameOverState.h"

namespace Korvalen::Engine {
class SceneObject;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {
class GameCenterManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BaseDialogState;
class GameOverUiController;
class LeaderboardManager;
class TransportMetaCollectionManager;
class YardManager;
struct ProgressBarControllerInitData;

/// The result of an endless run. Every visit gets a fresh screen.
class GameOverState : public BaseGameOverState {
public:
    // The types are qualified because the members take the same names: inside the class a bare
    // `YardManager` means the member.
    Dep<Brisklane::YardManager> YardManager;
    Dep<Enterprise::GameCenterManager> GameCenterManager;
    Dep<Brisklane::LeaderboardManager> LeaderboardManager;
    Dep<Brisklane::TransportMetaCollectionManager> TransportMetaCollectionManager;

    GameOverState(BrskGameStateManager& gameStateManager, BrskDialogStateManager& dialogStateManager);

    // Empty while no screen is registered. `OnUpdate` checks for that; the other users rely on
    // running between enter and exit.
    Ref<GameOverUiController> UiController() const;
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;
    bool ReleasesUnusedResourcesOnEnter() const override { return true; }
    bool IsOverOnceLeft() const override { return true; }

    bool CanShowLeaderboards() const;
    static bool ShouldOpenRankingsDirectly();
    // Stricter than `CanShowLeaderboards`: whatever can be opened can also be shown, but not the
    // other way round.
    bool CanOpenLeaderboards() const;
    // Keeps the space key from skipping the opening tutorials by starting the next run.
    bool CanUseKeyboardControlsToRestartRace() const { return AreOpeningTutorialsDone(); }

protected:
    int NumberOfEarnedGoldBars() const override;
    std::string DoubleGoldBarsAnalyticsItemId() const override { return "run"; }
    void DoEnterAnalytics() override;
    void DoExitAnalytics(BaseGameState* nextState) override;
    void CloseGameOverAndRestartRun() override;

private:
    // Needs the registered screen, so it runs after the base class has entered.
    void DoGameOverEnter();
    std::optional<ProgressBarControllerInitData> GetProgressBarControllerInitData() const;
    void PrepareTutorials();
    bool IsTutorialVaultWaiting() const;
    void UpdateVaultState();

    void PlayCharacterGameOverAnimation();
    void OnCharacterShow();
    void ResetTransport();

    void OpenBuilder();
    void OpenShop();
    void OpenLeaderboards();
    void ShowingHandOnVaultButton();
    void ShowingHandOnLeaderboardsButton(bool isTutorialDone);
    // Called for the exit of any dialog, so it has to pick out the one that matters.
    void OnDialogStateExit(BaseDialogState* nextDialog, const Payload& data);
    std::string GetExitType(const BaseGameState* nextState) const;
    void TrySendAppsFlyerEvents() const;

    // Created first in `OnEnter` and destroyed last in `OnExit`; null between visits.
    Ref<Engine::SceneObject> _instantiatedScene;
    /// As it was when the run ended, for analytics.
    std::optional<std::string> _vaultState;
};

} // namespace Korvalen::Brisklane
