#pragma once

#include "runner/RunMode.h"

namespace Korvalen::Brisklane {

class BrskGameStateManager;
class ObstacleArenaManager;

/// A stage of the obstacle-arena tournament: the players come down by parachute, and the stage ends once enough of
/// them are out. The arena's controller and bots do the work; this says where the run calls them.
class ObstacleArenaRun : public RunMode {
public:
    ObstacleArenaRun() : RunMode(RunnerMode::ObstacleArena) {}

    /// Counts the player out of the tournament and goes to its stage map.
    static void Leave(ObstacleArenaManager& arena, BrskGameStateManager& gameStates);

    void Play(RunHome& home, bool restart) const override;
    WorldConfig* StartWorld(const RunnerManager& runs) const override;
    ArenaStageSetup EliminationSetup(const RunnerManager& runs) const override;
    IntroType Intro() const override { return IntroType::Short; }
    bool CountsAsRun() const override { return false; }
    void OnEnter(RunScreen& screen, const RunnerEntryData& entry) const override;
    void PrepareRecord(RunScreen& screen, RunnerStateData& run, const RunnerEntryData& entry) const override;

    std::unique_ptr<RunModeState> CreateState(GameController& game) const override;
    IntroType PlayerIntro(const RunnerStateData& run) const override { return IntroType::None; }
    void StartStreaming(GameController& game) const override;
    bool StartsOnGivenStage() const override { return true; }
    void StartOpening(GameController& game) const override;
    void StartCamera(GameController& game, const RunStart& start) const override;

    bool ForbidsTransports(const GameController& game) const override;
    bool StartsTransportsAfterIntro() const override { return false; }
    TransitionType NextTransition(const GameController& game, const WorldStage& stage) const override;
    bool IsTransitionForced(const GameController& game) const override;
    bool CountsTransitions() const override { return false; }
    void OnFinishLine(GameController& game) const override;
    bool TryEndFrame(RunScreen& screen, RunnerStateData& run) const override;

    void OnCrash(GameController& game) const override;
    bool SplashesOnFall() const override { return false; }
    bool ContinuesWithTickets() const override { return true; }
    bool UsesExtraLives() const override { return false; }
    bool ShowsSaveMeTutorial() const override { return false; }
    void ClearObstaclesOnSaveMe(GameController& game) const override;

    void EndRun(GameController& game) const override;
    void GiveUp(BrskGameStateManager& states, RunnerManager& runs) const override;
    RunHud Hud() const override { return {.OverdriveBurst = true, .ArenaPlayers = true}; }
    void OnExit(RunScreen& screen, const BaseGameState* nextState) const override;
    std::optional<Nickname> PlayerName(const RunnerManager& runs) const override;
    /// Moves the tournament on after a stage that the player won, or ends it.
    void Settle(RunnerManager& runs) const override;
    /// Leaves the run for the tournament's map, as `Leave` and the stage's end ask.
    bool TakeAction(RunScreen& screen, GameAction action, const Engine::Payload& data) const override;
};

} // namespace Korvalen::Brisklane
