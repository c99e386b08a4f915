#pragma once

#include "flow/states/BaseUiState.h"
#include "ui/home/settings/SettingsPages.h"

namespace Korvalen::Enterprise {
class GameCenterManager;
class GameCenterPlayerIdProvider;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BaseDialogState;
class BrskBackendHelper;
class BrskPersistenceManager;
class GameAudioEventManager;
class SharedEventsManager;

/// The page for music, sound and the game-service account, through which a saved game can be restored.
class GameSettingsState : public BaseUiState<GameSettingsUiController> {
public:
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<GameAudioEventManager> GameAudioEventMng;
    Dep<BrskBackendHelper> BackendHelper;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Enterprise::GameCenterManager> GameCenterManager;
    Dep<Enterprise::GameCenterPlayerIdProvider> GameCenterPlayerIdProvider;
    Dep<Enterprise::ComplianceManager> ComplianceManager;

    using BaseUiState::BaseUiState;

    std::optional<std::string> LoadLevelName() const override { return "GameSettings"; }
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;

private:
    void InitData();
    void RefreshUi();
    void ToggleSetting(const CheckmarkCellData& row);
    void ActionGameCenter(const Payload& offersRestore);
    void GameCenterSignInChange(bool isSignedIn);
    void SendStateToBackendAndRefresh();
    void OnDialogStateExit(BaseDialogState* nextDialog, const Payload& data);

    GameSettingsData Data;
    /// As it was on entry.
    GameSettingsData PreviousData;
    /// The player signed in or out here, so the next sign-in sends the saved game to the backend.
    bool CanAutoConnectToBackEnd = false;
};

} // namespace Korvalen::Brisklane
