#pragma once

#include "engine/core/Dep.h"
#include "engine/core/time/DateTime.h"
#include "runner/RunModeState.h"

#include <map>
#include <vector>

namespace Korvalen::Brisklane {

class BotAnimationController;
class BotPathKinematics;
class GameController;
class MultiplayerBotPathKinematics;
class MultiplayerManager;
class LevelBlockBehaviour;
struct BotRun;
struct BotRuns;

/// What a race keeps while it runs: its bots, which recorded runs they replay, and how the player ranked against them.
/// The bots are the scene's, one of each part for every bot in the same order.
class RaceRunState final : public RunModeState {
public:
    explicit RaceRunState(GameController& game);
    ~RaceRunState() override;

    /// The race's state of the run that `game` has been given, or none when that run is of another kind.
    static RaceRunState* Find(const GameController& game);
    /// The same, for a run that must be a race. Throws otherwise.
    static RaceRunState& Of(const GameController& game);
    /// The player's ranking against the bots, over his last races: 0 first, 1 last.
    static float GetAverageRanking();
    /// The races won and lost in a row, which make the bots of the next race faster or slower. Each ends the other.
    static int GetWinStreak();
    static int GetLooseStreak();
    static void IncreaseWinStreak();
    static void IncreaseLooseStreak();

    const std::vector<Ref<Brisklane::MultiplayerBotPathKinematics>> MultiplayerBotPathKinematics;
    const std::vector<Ref<BotAnimationController>> MultiplayerBotAnimationControllers;
    /// The block that each bot runs on.
    std::map<const BotPathKinematics*, Ref<LevelBlockBehaviour>> BotLevelBlockBehaviours;
    /// By stage; an entry stays empty until a race on that stage needs it.
    std::vector<BotRuns*> LoadedBotRuns;
    /// The races' manager, which records the player's moves and knows the bots' players.
    const Dep<Brisklane::MultiplayerManager> MultiplayerManager;

    void StartBots(Vector3 characterStartPosition) override { BotStartRunning(characterStartPosition); }
    void OnFirstBlock() override { BotSetInitialPathMesh(); }
    void UpdateBots(float deltaTime) override;
    /// The bots that race the player, in the scene's order.
    std::span<const Ref<Brisklane::MultiplayerBotPathKinematics>> RaceBots() const {
        return MultiplayerBotPathKinematics;
    }
    void ForEachOpponent(const std::function<void(Vector3 position, Quaternion rotation)>& visit) const override;
    void EndRun() override { EndBotRuns(); }
    void KeepResult() override { SaveMultiplayerRankings(); }
    /// Keeps the player's ranking of a finished race, with which the next races' bots are drawn.
    void SaveMultiplayerRankings();
    void CleanupScene() override { UnloadBotRuns(); }

private:
    void InitRaceBots();
    void BotStartRunning(Vector3 characterStartPosition);
    void BotSetInitialPathMesh();
    void EndBotRuns();
    void UnloadBotRuns();
    /// The recorded run that bot `botIndex` replays on the stage, none for a stage without runs. `previousBotIndex`
    /// is the run that the bot before took, and becomes this one's.
    BotRun* GetBotRun(int stageIndex, int botIndex, int& previousBotIndex);
    float GetRunRanking(TimeSpan time, int stageIndex) const;

    GameController& _game;
};

} // namespace Korvalen::Brisklane
