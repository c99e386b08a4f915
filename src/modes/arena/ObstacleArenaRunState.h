#pragma once

#include "engine/core/Dep.h"
#include "runner/RunModeState.h"

#include <string>

namespace Korvalen::Engine {
class SceneObject;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class CharacterPathKinematics;
class GameController;
class ObstacleArenaController;
class ObstacleArenaManager;
class ObstacleArenaRunEndSequenceController;
class OutroController;
enum class ObstacleArenaStage;

enum class ObstacleArenaRunEndPhase { None, StageEnded, RunEndAnimationPlaying, ProgressionTriggered };

/// What a stage of the arena keeps while it runs: the bots that come down with the player, the count of the players
/// still in, the freeze of a crash and the stage's end. The players come down together, one of them is out every
/// interval, and the stage ends once only as many are left as go through to the next one.
class ObstacleArenaRunState final : public RunModeState {
public:
    explicit ObstacleArenaRunState(GameController& game);
    ~ObstacleArenaRunState() override;

    /// The arena's state of the run that `game` has been given, or none when that run is of another kind.
    static ObstacleArenaRunState* Find(const GameController& game);
    /// The same, for a run that must be one of the arena's. Throws otherwise.
    static ObstacleArenaRunState& Of(const GameController& game);

    // The scene's parts of the arena
    const Ref<Brisklane::ObstacleArenaController> ObstacleArenaController;
    const Ref<Brisklane::ObstacleArenaRunEndSequenceController> ObstacleArenaRunEndSequenceController;
    /// The closing scene of a stage.
    const Ref<Brisklane::OutroController> OutroController;
    /// Where the bots are put.
    const Ref<Engine::SceneObject> ObstacleArenaBotsHolder;
    /// The tournament that the stage is part of.
    const Dep<Brisklane::ObstacleArenaManager> ObstacleArenaManager;

    /// The run stands still, but the crashing character plays on.
    bool ObstacleArenaCrashFreezeActive = false;
    bool ObstacleArenaBotsEnabled = false;
    ObstacleArenaRunEndPhase ObstacleArenaRunEndState = ObstacleArenaRunEndPhase::None;

    void StartRun() override;
    void StartPlayers() override { StartObstacleArenaBots(); }
    void StartSequences() override;
    void UpdateTrack() override { ApplyRunnerPathTimedObstacleWorldPose(); }
    void UpdateBots(float deltaTime) override;
    void UpdateSequences(float deltaTime) override;
    void UpdateWorld(float deltaTime) override;
    void OnTransitionChosen() override { ObstacleArenaRunEndState = ObstacleArenaRunEndPhase::None; }
    bool IsCrashFreezeActive() const override { return ObstacleArenaCrashFreezeActive; }
    void EndCrashFreeze() override { ObstacleArenaCrashFreezeActive = false; }
    void OnRunEndAnimationExit() override { OnObstacleArenaRunEndAnimationExit(); }
    void OnBotOutroAnimationEnd() override { OnObstacleArenaBotOutroAnimationEnd(); }
    /// The player's run-end animation has ended: the stage is over and the tournament's map follows.
    void OnObstacleArenaRunEndAnimationExit();
    void OnObstacleArenaBotOutroAnimationEnd();
    void EndRun() override;

    /// Reads whether the stage has bots, and readies them.
    void PrepareObstacleArena();
    void StartObstacleArenaAirDrop();
    void OnObstacleArenaBotCrashed();
    void StartObstacleArenaRunEndSequenceIfNeeded();
    void DetachSelectedTransportForObstacleArena();
    /// Clears the rest of the runner's block of what stands in the way, for a continue.
    void ClearObstacleArenaCrashObstacles();

    // The template pools' report on a stage and on the tournament
    static void BeginObstacleArenaPoolTelemetry(GameController& game, ObstacleArenaStage stage);
    static void ReportObstacleArenaStagePoolTelemetry(GameController& game, bool completedSuccessfully,
                                                      const std::string& worldName);
    static void ReportObstacleArenaTournamentPoolTelemetry(GameController& game, const std::string& outcome);

private:
    void StartObstacleArenaBots();
    void TryUpdateEliminatedPlayerNumberForObstacleArena();
    void DecrementObstacleArenaAlivePlayersCount();
    void EndObstacleArenaStage();
    void ClearAllObstaclesForObstacleArenaFinish();
    void ApplyRunnerPathTimedObstacleWorldPose();
    void HandlePlayerAirDropFinished(Brisklane::CharacterPathKinematics* kinematics);
    void EquipSelectedTransportOnObstacleArenaAirDropLanding(Brisklane::CharacterPathKinematics& kinematics);

    GameController& _game;
    float _obstacleArenaEliminatedPlayerUpdateTimer = 0;
};

} // namespace Korvalen::Brisklane
