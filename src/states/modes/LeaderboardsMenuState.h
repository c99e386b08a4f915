#pragma once

#include "engine/core/Event.h"
#include "flow/states/BaseUiState.h"
#include "ui/home/leaderboards/LeaderboardsMenuUiController.h"

namespace Korvalen::Enterprise {
class ComplianceManager;
class GameCenterManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class Character3DManager;
class GameAudioEventManager;

/// The hub of the score boards: the game service's leaderboard and achievements, and the race rankings once races are
/// open. A tap on a service entry while signed out is remembered, and that page opens by itself once signed in.
class LeaderboardsMenuState : public BaseUiState<LeaderboardsMenuUiController> {
public:
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Enterprise::ComplianceManager> ComplianceManager;
    Dep<Enterprise::GameCenterManager> GameCenterManager;
    Dep<GameAudioEventManager> GameAudioEventMng;

    /// As the hub opens, once the game service's buttons are set: the boards that the modes keep show or hide theirs.
    Event<LeaderboardsMenuState&> OnMenuOpened;

    bool AutoOpenLeaderboards = false;
    bool AutoOpenAchievements = false;

    using BaseUiState::BaseUiState;

    std::optional<std::string> LoadLevelName() const override { return "LeaderboardsMenu"; }
    bool ManualStateHide() const override { return true; }
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;

    void HandleBackButtonAction() { Exit(); }
    void HandleCloseAction() { Exit(); }
    void Exit();

private:
    void UpdateGameCenter();
    void OpenGameCenter();
    void OpenAchievements();
    bool OpenLeaderboardDialog();
    void OnGameCenterUserSignIn(bool signedIn) { UpdateGameCenter(); }
    void OnSceneDeactivated();
    void MuteVoices(bool mute);

    std::pair<BaseGameState*, Payload> _backStateAndData;
};

} // namespace Korvalen::Brisklane
