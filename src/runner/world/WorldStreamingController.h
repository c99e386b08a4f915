#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"
#include "foundation/util/collections/NonReallocatingList.h"

namespace Korvalen::Brisklane {

class CharacterPathKinematics;
class EnvironmentShaderController;
class GameController;
class RunnerStateData;
class UniverseConfig;
class WorldConfig;
class WorldStage;

/// Keeps the run's place in worlds and stages, and answers which stage each new level block belongs to. That place is
/// the end of the generated track, some way ahead of the runner.
class WorldStreamingController {
public:
    static constexpr int HeadStartStageIndex = 4;

    WorldConfig* PreviousWorldConfig = nullptr;
    WorldConfig* CurrentWorldConfig = nullptr;
    int CurrentStageIndex = 0;
    /// Blocks handed out in the current stage.
    int NumberOfLevelBlocksPerStage = 0;
    /// The next block is the way back to the main world.
    bool AddTransitionToMainWorld = false;
    bool IsCheckpointPending = false;
    /// A developer's request to leave the side world.
    bool ForceWorldExit = false;

    void Init(UniverseConfig* universe, const Ref<EnvironmentShaderController>& environment,
              const Ref<CharacterPathKinematics>& kinematics, bool addTransitionToMainWorld, GameController* game);
    void StartRun(WorldConfig* startWorld);
    void EndRun();
    /// Enters a world at its first stage.
    void Reset(WorldConfig* world);

    WorldStage& GetNextWorldStage(bool loadCheckpointStage, int& numberOfLevelBlocksRunTrough,
                                  bool allowSpecialSegments, float playerSpeed, bool& isNormalStage);
    WorldStage& GetCurrentStage() const;
    WorldStage& GetCheckpointStage() const;
    /// -1 for a stage that is not among the current world's `Stages`.
    int GetWorldStageIndex(const WorldStage* stage) const;
    void GoToNextStage(int stagesToSkip);

    void SetStartStageIndex(int index);
    void SetRandomRaceTrackIndex();
    static int GetRandomRaceTrackIndex(int numberOfTracks, int blackListedIndex);
    int GetStartWorldStageIndexForCurrentRun() const;
    int GetObstacleArenaStartWorldStageIndex() const;

    /// The main world's place is kept for the way back: `segmentsRunThrough` is the index of the stage that its
    /// transition block was drawn in, `blocksRunThrough` the blocks of that stage run by then.
    void SwitchToSideWorld(WorldConfig* sideWorld, int blocksRunThrough, int segmentsRunThrough, float playerSpeed);
    void SwitchToMainWorld(float playerSpeed);
    void ExitSideWorld();
    void CancelTransitionToMainWorld() { AddTransitionToMainWorld = false; }
    void TriggerHeadStart();
    void SetFloorIsLavaStage(const WorldStage* stage, int remainingRunLength);
    void RevertFloorIsLavaCheckpoint(int remainingRunLength);

    /// Shows the current world's environment, at once or blended. `speeds` are the runner's before and after.
    void ApplyCurrentEnvironmentConfig(bool hardSwitch, Vector2 speeds, WorldConfig& fromWorld, WorldConfig& toWorld);
    void ApplyConfigOnWorldLoad(const WorldConfig& world);
    void OnSoftWorldBlendingGlowChange(WorldConfig& leftWorld, float glow);
    void OnSoftWorldUnload(WorldConfig& leftWorld);
    void OnHardWorldUnload(WorldConfig& leftWorld);

    void SetTimeInPreviousWorld(const std::string& worldName);
    void SetGoldCollectedInPreviousWorld(const std::string& worldName);
    void SetTokensCollectedInPreviousWorld(const std::string& worldName);
    void SetCurrencyCollectedInPreviousWorld(const std::string& worldName);

private:
    RunnerStateData& Run() const;
    bool IsInMainWorld() const;
    void CloseWorldTallies();

    WorldStage* TryGetOpeningStage(bool allowSpecialSegments, int& blockCount);
    WorldStage* TryGetSideWorldOpeningStage(bool isEntering, bool wantsCheckpoint, int& blockCount);
    WorldStage* TryGetCheckpointStage(bool isWanted);
    WorldStage* TryGetWayBackToMainWorld(float playerSpeed);
    WorldStage* TryGetStartWorldStage();
    void ApplyDeveloperSwitches();
    std::optional<int> PersonalizedStageLength(int speed) const;
    void TryToLeaveWorld(bool isPersonalEnd);
    int CountStagesToSkip() const;
    void RestoreMainWorldStage();

    Dep<GameController> _game;
    Dep<UniverseConfig> _universe;
    Ref<EnvironmentShaderController> _environment;
    Ref<CharacterPathKinematics> _kinematics;
    /// The worlds whose controllers have been told of this run.
    NonReallocatingList<WorldConfig*> _activeWorldConfigs{18};

    bool _startWorldVisited = false;
    bool _introSequenceLoaded = false;
    bool _loadTransitionBlock = false;
    bool _wasCheckpointSpawnedForCurrentFloorIsLavaStage = false;
    /// None before the first race of a launch, which may then be on any track.
    int _previousRaceTrackIndex = -1;
    int _mainWorldRestoreStageIndex = 0;
    int _mainWorldRestoreLevelBlockIndex = 0;
    int _currentSideWorldStageIndex = 0;
    /// The blocks of the current stage; -1 while that is not known.
    int _runLength = -1;
    /// The same for all stages begun in this visit of a world.
    int _combinedRunLength = 0;

    float _timeOnWorldEnter = 0;
    int _goldEarnedOnWorldEnter = 0;
    int _tokensEarnedOnWorldEnter = 0;
};

} // namespace Korvalen::Brisklane
