#pragma once

#include "data/run/RunnerEntryData.h"
#include "flow/states/BaseGameState.h"
#include "flow/states/CommonGameState.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "ui/run/RunnerHudParts.h"
#include "ui/run/RunnerUiController.h"

namespace Korvalen::Enterprise {
class MainExecutor;
}

namespace Korvalen::Brisklane {

class AchievementManager;
class BaseDialogState;
class BrskPersistenceManager;
class DailyContestManager;
class DiggingEventManager;
class ExtractionModeManager;
class FloorIsLavaManager;
class GameCenterActivitiesManager;
class MissionManager;
class PurchaseHelper;
class RunEvents;
class RunnerAnalytics;
class RunnerReskinManager;
class TokenEventManager;
class TransportMetaCollectionManager;
class YardManager;
enum class MoveActions;

/// The game state in which a run is played. It starts the run, drives it and the HUD each frame, pauses it under
/// dialogs, turns its end into the next state, and settles it exactly once. Enter it with a `RunnerEntryData`.
class RunnerState : public CommonGameState<GameController, RunnerUiController>, public RunScreen {
public:
    using CommonGameState::CommonGameState;

    Dep<Brisklane::AchievementManager> AchievementManager;
    Dep<Brisklane::BrskMasterPopupManager> BrskMasterPopupManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Brisklane::CharacterSelectionManager> CharacterSelectionManager;
    Dep<Brisklane::DailyContestManager> DailyContestManager;
    Dep<Brisklane::DiggingEventManager> DiggingEventManager;
    Dep<Brisklane::ExtractionModeManager> ExtractionModeManager;
    Dep<Brisklane::FloorIsLavaManager> FloorIsLavaManager;
    Dep<GameAudioEventManager> GameAudioEventMng;
    Dep<Brisklane::GameCenterActivitiesManager> GameCenterActivitiesManager;
    Dep<Enterprise::MainExecutor> MainExecutor;
    Dep<Brisklane::MissionManager> MissionManager;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Brisklane::RunEvents> RunEvents;
    Dep<Brisklane::RunnerAnalytics> RunnerAnalytics;
    Dep<Brisklane::RunnerManager> RunnerManager;
    Dep<Brisklane::RunnerReskinManager> RunnerReskinManager;
    Dep<Brisklane::SaveMeManager> SaveMeManager;
    Dep<Brisklane::TokenEventManager> TokenEventManager;
    Dep<Brisklane::TransportMetaCollectionManager> TransportMetaCollectionManager;
    Dep<Brisklane::YardManager> YardManager;

    /// The current run has been settled.
    bool GameCompleted = false;
    /// The modes' parts of the HUD, which their joins add.
    RunnerHudParts HudParts;
    /// Every run, once it has been started and before the HUD is set up for it.
    Event<RunnerState&> OnRunStarted;
    /// Every run, once it has been settled and the player's record saved.
    Event<RunnerState&> OnRunSaved;

    // What the kinds' rules ask of the run's screen
    Ref<GameController> Game() const override { return LogicController(); }
    IRunnerHud& Hud() const override { return *UiController(); }
    BrskGameStateManager& States() const override { return *GameStateManager; }
    BrskDialogStateManager& Dialogs() const override { return *DialogStateManager; }
    Brisklane::RunnerManager& Runs() const override { return *RunnerManager; }
    void EndRunAndChangeState(BaseGameState* nextState) override;

    bool AllowOfflineBannerClick() const override { return false; }
    Enterprise::BannerPosition AdBannerPosition() const override;

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;
    void OnAppPause() override;

    /// Settles the run, unless that has been done.
    void TryToEndGame();
    /// The state that follows a run of the current mode.
    BaseGameState* GameOverState() const;
    BaseDialogState* GamePauseDialogState() const;

protected:
    std::string Tag() const override { return "RunnerState"; }
    bool CanOpenPopups(BaseGameState* previousState) const override { return false; }

private:
    RunnerStateData& Run() const;
    CharacterPathKinematics& Player() const;
    bool IsPathTrainingRun() const;

    void CloseLeftOverDialog();
    void DoGameReset(const RunnerEntryData& entry);
    void PrepareRecord(const RunnerEntryData& entry);
    RunStart MakeRunStart(const RunnerEntryData& entry) const;
    RunManagers Managers() const;
    void SetUpHud();
    void PlayMusic();
    void ApplyStartConsumables(const RunnerEntryData& entry);
    void ShowOpeningHints();
    bool NeedsTutorialHand() const;

    bool TryToStartCrashOrEndSequence();
    void ConsumeTrainingCrash();
    void RecordFirstCrashTimingIfNeeded();
    void ShowPauseScreen();
    void OpenPauseDialogAfterAppPause();
    void ContinueAfterSaveMe(const Payload& data);
    void OfferSaveMe();
    void BuyHeadStart();
    void TriggerOverdrive();
    bool TryMoveCharacter(MoveActions move);
    void TryShowInterstitialOrGameOver();
    void EndGameCenterActivity();
    void ReportAds();

    void OnDialogStateEnter(BaseDialogState* previousDialog, const Payload& data);
    void OnDialogStateExit(BaseDialogState* nextDialog, const Payload& data);
    void OnLevelBlockChanged(LevelBlockBehaviour* previous, LevelBlockBehaviour* next);
    void OnVanSequenceEnd();
};

} // namespace Korvalen::Brisklane
