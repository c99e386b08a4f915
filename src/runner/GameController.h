#pragma once

#include "data/run/RunnerStateData.h"
#include "engine/core/Dep.h"
#include "flow/states/StateControllerBehaviour.h"
#include "foundation/util/timers/SimpleTimer.h"
#include "media/audio/AudioEventObject.h"
#include "runner/CheckpointRewardController.h"
#include "runner/RunManagers.h"
#include "runner/RunModeState.h"
#include "runner/RunnerTriggerType.h"
#include "runner/placeables/PlaceableList.h"
#include "runner/world/TransitionType.h"

#include <limits>
#include <map>

namespace Korvalen::Engine {
class Camera;
class Material;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AbstractSpecialModeWorldGenerator;
class BossFightController;
class BossFightTutorialController;
class CameraFollowPlayer;
class CharacterAnimationController;
class CharacterBoostController;
class CharacterPathKinematics;
class CharacterPropsController;
class CollidableObject;
class CollisionController;
class DestructibleObjectTracker;
class IRunnerHud;
class InfiniteSaveMeIAPManager;
class EnvironmentShaderController;
class FightInputController;
class FinishLineSequenceController;
class GameAudioEventManager;
class HealthController;
class HorizonController;
class IntroController;
class JetPackLevelBlockBehaviour;
class LevelBlockGeneratorFactory;
class LevelBlockWithLane;
class MainCharacterAnimationController;
class ProjectileController;
class RobberController;
class RunnerInputController;
class RunMode;
class RunnerPathAgentController;
class RunnerTutorialController;
class SideWorldSpawnConfig;
class SpecialModeGeneratorController;
class Subway;
class TemplatePoolManager;
class UniverseConfig;
class VfxController;
class WorldStage;
class WorldStreamingController;
enum class MissionDifficulty;
struct RunnerConfiguration;
struct SaveMeBoostersData;
struct SideWorldSpawnPointWithRange;

/// Where and how a run begins.
struct RunStart {
    /// The camera that the intro blends from; none starts in the chase view.
    Ref<Engine::Camera> BlendCamera;
    Vector3 CharacterPosition{0};
    Vector3 LanePosition{0};
    /// Starts this far from the first block's own start, instead of at `CharacterPosition`.
    std::optional<Vector3> CharacterOffset;
    Brisklane::TransportType TransportType{};
};

/// Owns a run from set-up to clean-up, and is reused for every run. Nothing in a run updates itself: this calls the
/// world, the placeables, the runner, the camera and the rest in one fixed order. Its bodies are split by topic.
class GameController : public StateControllerBehaviour, public RunManagers {
public:
    /// Set from the developer menu.
    struct DeveloperSwitches {
        bool CanLog = BuildConfig::IsDevel;
        bool CoonChaseDebug = false;
        bool BossFightDebug = false;
        bool TestShortCoonChase = false;
        bool NormalSideWorldDebug = false;
        bool ViewAdvancedSettings = false;
        std::string CurrentFtueABTestGroup = "FTUE: Grid";
    };

    static constexpr bool TestMode = false;

    // The parts of the runner scene
    Brisklane::UniverseConfig* UniverseConfig = nullptr;
    Ref<IRunnerHud> UiController;
    Ref<Brisklane::RunnerInputController> RunnerInputController;
    Ref<Brisklane::FightInputController> FightInputController;
    Ref<Brisklane::CharacterPathKinematics> CharacterPathKinematics;
    Ref<Brisklane::CharacterAnimationController> CharacterAnimationController;
    Ref<Brisklane::CharacterBoostController> CharacterBoostController;
    Ref<Brisklane::HealthController> HealthController;
    Ref<Brisklane::CameraFollowPlayer> CameraFollowPlayer;
    Ref<Brisklane::CollisionController> CollisionController;
    Ref<Brisklane::ProjectileController> ProjectileController;
    Ref<Brisklane::TemplatePoolManager> TemplatePoolManager;
    Ref<Brisklane::HorizonController> HorizonController;
    Ref<Brisklane::BossFightController> BossFightController;
    Ref<Brisklane::RobberController> RobberController;
    Ref<Brisklane::VfxController> VfxController;
    Ref<Brisklane::IntroController> IntroController;
    Ref<Brisklane::FinishLineSequenceController> FinishLineSequenceController;
    Ref<Engine::SceneObject> HeadStartEffect;
    Audio::AudioEventObject HeadStartAudio;

    // Made or found by the controller
    const std::unique_ptr<Brisklane::WorldStreamingController> WorldStreamingController;
    const std::unique_ptr<Brisklane::LevelBlockGeneratorFactory> LevelBlockGeneratorFactory;
    const std::unique_ptr<Brisklane::DestructibleObjectTracker> DestructibleObjectTracker;
    const std::unique_ptr<Brisklane::RunnerTutorialController> RunnerTutorialController;
    const std::unique_ptr<Brisklane::BossFightTutorialController> BossFightTutorialController;
    const std::unique_ptr<Brisklane::RunnerPathAgentController> RunnerPathAgentController;
    Brisklane::CheckpointRewardController CheckpointRewardController;
    Ref<Brisklane::EnvironmentShaderController> EnvironmentShaderController;
    Ref<Brisklane::GameAudioEventManager> GameAudioEventManager;

    /// Once per run.
    Event<> OnVanSequenceEnd;
    /// The previous block, which may be none, and the new one.
    Event<LevelBlockBehaviour*, LevelBlockBehaviour*> OnLevelBlockChanged;

    // The current run
    Dep<Brisklane::RunnerStateData> RunnerStateData;
    Dep<Brisklane::RunnerConfiguration> RunnerConfiguration;
    WorldConfig* StartWorld = nullptr;
    /// Where the lanes of the run start.
    Vector3 PositionOffset{0};
    /// The player's position at the start of the frame.
    Vector3 PreviousWorldSpacePosition{0};
    Ref<CollidableObject> LastCollidedObject;
    bool Paused = false;
    /// The pause is for the offer to continue.
    bool InSaveMe = false;
    bool InJetpack = false;
    bool VanSequenceEnded = false;

    GameController();
    ~GameController() override;

    static Ref<GameController> Instance();
    static DeveloperSwitches& Switches();

    Engine::Task<> Init();
    void StartRun(const RunStart& start, Brisklane::RunnerStateData& run, Brisklane::RunnerConfiguration& configuration,
                  const RunManagers& managers);
    void PreUpdate();
    void OnUpdate() override;

    RunnerMode Mode() const { return RunnerStateData->Mode; }
    /// The rules of the current run's kind.
    const Brisklane::RunMode& RunMode() const { return *RunnerStateData->RunMode; }
    /// What the current run's kind keeps while it runs; that of a kind that keeps nothing before the first run.
    RunModeState& ModeState() const { return *_modeState; }
    WorldConfig& CurrentWorld() const;
    bool IsInMainWorld() const;
    bool IsInBossFight() const;
    bool WasJustInBossFight() const;
    bool WasJustInSkateWorld() const;
    bool CanUseSelectedTransportInLevelBlock() const;
    bool CanUseSelectedTransportInWorld() const;
    bool IsTutorialSegment() const;
    /// The generator that matched this run's mode and world, or none.
    AbstractSpecialModeWorldGenerator* SpecialModeWorldGenerator() const { return _specialModeWorldGenerator; }
    bool ShouldUseSpecialModeWorldGenerator() const { return _specialModeWorldGenerator != nullptr; }

    MainCharacterAnimationController& CharacterAnimation() const;
    /// The runner's gear, none before a run.
    Ref<CharacterPropsController> CharacterProps() const;

    /// Calls `tell` with each mission of the run.
    void ForEachMission(const auto& tell) const {
        for (const auto& mission : RunnerStateData->CurrentMissions) {
            if (mission) tell(*mission);
        }
    }

    // GameController.Flow.cpp: crash, pause, continue and end
    void OnCrash();
    void OnCrashAnimationCompleted() { _modeState->EndCrashFreeze(); }
    void Pause(bool saveMe);
    void Resume(float timeScaling);
    void OnFocusChanged(bool focus);
    void PayToContinue(const Ref<CharacterInstance>& character);
    void TryGiveBoosters(const SaveMeBoostersData* boosters);
    void ClearObstaclesOnSaveMe();
    void EndRace();
    void EndRun();
    void OnRunEnd();
    void CleanupScene();

    // GameController.Events.cpp: triggers, the intro and power-ups
    void OnRunnerTriggerEnter(RunnerTriggerType type, CollidableObject* collider);
    void OnCheckpointTriggerEnter();
    void OnRaceFinish();
    void EndVanSequence();
    void OnIntroStart();
    void OnIntroEnd();
    void StartJetPack();
    void EndJetPack();
    void ActivateOverdrive();
    void DeactivateOverdrive();

    // GameController.Transports.cpp
    void TryActivateSkatingOnTransition(bool onWorldLoad);
    void TryActivateBicyclingOnTransition(bool onWorldLoad);
    /// Both of the above.
    void TryActivateTransports(bool onWorldLoad);
    void TryAttachStartWorldTransport();
    /// Puts on the gear that the world is run with, if it has any.
    void AttachGearOf(const WorldConfig& world);

    // Fixed tracks
    /// The length of a fixed track from its start to its finish line, or -1 for a run that has none.
    float GetTrackLength(RunnerMode mode) const;
    /// Throws for a kind of run whose track has no set length.
    float GetNumberOfLevelBlocksInTrack(RunnerMode mode) const;

    /// Plays the intro from its first frame, and the rest once the character's animation starts it.
    void StartIntro();

    // For the developer menu
    bool ForceTransition = false;
    bool DontSpawnPlaceables = false;
    void EmptyLevel() { DontSpawnPlaceables = !DontSpawnPlaceables; }
    void ActivateSaveMeIAP(InfiniteSaveMeIAPManager& offers);
    void ForceSwitchWorldDebug();
    void SetPlayerAtNextLevelBlockDebug();

    // The track: level blocks, side worlds and the floating origin
    LevelBlockWithLane* TutorialVanLevel = nullptr;
    Engine::Material* CheckerRoadMaterial = nullptr;
    float MaxPlayerPositionBeforeOffset = 4000;
    float LevelBlockRemoveDistance = 5;
    int LevelBlockBehaviourHashId = 0;
    int JetPackLevelBlockBehaviourHashId = 0;
    /// The block that the player is on; its first child is the next one.
    Ref<LevelBlockBehaviour> ActiveLevelBlockBehaviour;
    Ref<LevelBlockBehaviour> LastGeneratedLevelBlockBehaviour;
    Ref<LevelBlockBehaviour> CurrentSpawningLevelBlockBehaviour;
    NonReallocatingList<Ref<LevelBlockBehaviour>> LevelBlockBehavioursReadyForDeletion{5};
    NonReallocatingList<Ref<JetPackLevelBlockBehaviour>> JetPackSpawnedLevelBlockBehaviours{5};
    Ref<JetPackLevelBlockBehaviour> LastJetPackGenerated;
    Ref<JetPackLevelBlockBehaviour> CurrentJetPackSpawning;
    bool DidDespawnJetPackLevels = false;
    bool FirstJetpackCoinsGenerated = false;
    int LastLoadedLevelBlockIndex = 0;
    int LastTransitionLevelBlockIndex = 0;
    int LastCheckpointLevelBlockIndex = 0;
    /// The run's plan of where side worlds may be offered, by block index.
    const SideWorldSpawnConfig* CurrentTurnConfig = nullptr;
    std::map<int, const SideWorldSpawnPointWithRange*> TransitionSpawnPoints;
    int LastSpawnPointIndex = 0;
    LevelBlockWithLane* CurrentTransitionLevelBlock = nullptr;
    /// The world to switch to in the next frame.
    WorldConfig* SideWorld = nullptr;
    /// Where the last subway led.
    WorldConfig* LastLoadedSideWorld = nullptr;

    void SwitchToSideWorldOnNextUpdate(WorldConfig* sideWorld) { SideWorld = sideWorld; }
    /// First in every frame's world update.
    void TryToSwitchToSideWorld();
    /// Remembers the block under the runner, whose indices the new world takes over.
    void StartTransitionToSideWorld();
    /// The runner has entered `CurrentActiveSubway`; the switch follows at the bottom.
    void SideWorldTransition();
    /// Where a subway that spawns now leads. Throws when no side world is available.
    WorldConfig* SelectRandomSideWorldOnSubwaySpawn();
    void TryToOffsetTheGameTo000();
    void OffsetTo000();
    void CheckAndDeleteUnusedLevelBlocks();
    void CheckAndCreateNewLevelBlock();
    void GenerateLevelBlocksToZPosition(float z);
    Ref<LevelBlockBehaviour> GenerateNewLevelBlock(const Ref<LevelBlockBehaviour>& previous);
    void LoadInitialWorldLevelBlock();
    void SetPlayerAtNextLevelBlock(bool resetCurrentLane);
    void DespawnJetPackLevels();
    void RemoveAllLevelBlocks();
    /// Despawns a block and all that follow it.
    void DespawnLevelBlocks(Ref<LevelBlockBehaviour> first);
    void ResetTransitionCount() { LastTransitionLevelBlockIndex = LastLoadedLevelBlockIndex; }
    void SwitchEnvironmentConfig();
    /// Puts the first block of `continueStage` after the runner's block, in place of what followed it.
    void TryReplaceNextFloorIsLavaLevelBlock(WorldConfig& world, WorldStage& continueStage);
    /// Whether a block of `world`'s checkpoint stages lies on the chain from `block` on. Draws from those stages.
    bool CheckIfSpawnedCheckpoint(const LevelBlockBehaviour* block, WorldConfig& world);
    bool CheckIfCheckpoint(const LevelBlockBehaviour& block, WorldConfig& world);
    /// On the chain from `block` on: how many blocks belong to `stage`, and whether any belongs to another.
    static int CountStageLevelBlocks(const LevelBlockBehaviour* block, const WorldStage* stage);
    static bool CheckIfChangedStage(const LevelBlockBehaviour* block, const WorldStage* stage);

    // The placeables: spawning, tracking and clearing
    PlaceableList LowFarAwayObjects{250};
    PlaceableList HighFarAwayObjects{250};
    /// The low list, or the high one in flight.
    PlaceableList* ActiveFarAwayObjects = &LowFarAwayObjects;
    /// Close enough to collide with.
    PlaceableList NearObstacles{100};
    PlaceableList PlaceablesForUpdate{250};
    Ref<Subway> CurrentActiveSubway;
    float EndOfJetpackSegment = std::numeric_limits<float>::lowest();
    float ClearObstacleZBlockDistance = std::numeric_limits<float>::max();
    bool RampOnProlongued = false;

    void TryToSpawnPlaceables();
    void MoveObstaclesToNearObstaclesPool();
    void MoveObstaclesToBotNearObstaclesPool();
    void RemoveObstaclesFromTracking();
    void OnUpdatePlacables();
    /// Does nothing for a placeable with add-ons, which is in the list anyway.
    void AddToPlaceablesForUpdate(PlaceableObject& placeable);
    void ClearPlaceablesForUpdateExceptCheckpointsAndSubway();
    /// Where the road must be clear for a runner who comes down from a flight.
    float JetPackLandPositionWithOffset() const;
    void ClearObstacles(float clearDistance, LevelBlockBehaviour& levelBlockToClear, Engine::SceneObject* hit);
    void ClearObstacle(PlaceableObject* hitObject);
    void ClearObstaclesByDistance();
    void ClearObstaclesWithHelmet();
    void ClearObstaclesUponBoosterActivation() { ClearObstaclesByDistance(); }
    void ClearAllObstacles();
    /// Also keeps the blocks from spawning more.
    void ClearAllObstaclesInAllLevelBlocks();
    void ClearSubwayObstacle();
    void ClearLandingForJetpack(LevelBlockBehaviour& block);
    void ResetClearingMechanic();
    /// What stands on top of it, or none.
    Ref<PlaceableObject> GetPlaceableObjectOnObject(const PlaceableObject& below) const;
    bool IsLastCollidedPlaceable(const PlaceableObject& placeable) const;
    void DespawnWhere(PlaceableList& list, const std::function<bool(PlaceableObject&)>& condition);

protected:
    void OnCreated() override;
    void OnAppFocus(bool focused) override { OnFocusChanged(focused); }

private:
    // Set-up
    template <class Pooled>
    int CreateBlockPool(int laneMeshHashId = 0);
    void BindRun(Brisklane::RunnerStateData& run, Brisklane::RunnerConfiguration& configuration,
                 const RunManagers& managers);
    void PlanSideWorldTurns();
    void PrepareStartWorld(TransportType transportType);
    void StartPlayer(const RunStart& start);
    void ResetRunCounters();
    void StartTutorials();
    void StartStreaming();
    void StartEnvironment(Vector3 startPosition);
    void StartOpening(const RunStart& start);
    void StartRecording();
    void PlayIntro(bool firstFrameOnly);

    // The frame
    void UpdateTrack();
    void UpdateWorld(float deltaTime);
    void UpdatePlayer(float deltaTime);
    void UpdateRoadBend(float deltaTime);
    /// Before the run's camera draws: lets each block's road know how the camera sees it.
    void FitRoadToView();
    void CalculateScore(Vector3 previous, Vector3 current);

    void OnTutorialTrigger();
    void SendBqEventCompleteMission(MissionDifficulty difficulty);
    void StartBoarding();
    bool MustWaitForGear(const CharacterPropsController& props);
    bool AreTransportsForbidden() const;
    CharacterInstance& Character() const { return *RunnerStateData->ActiveCharacter; }
    Engine::Transform& CharacterTransform() const;

    // GameController.World.cpp
    Ref<LevelBlockBehaviour> SpawnLevelBlock(LevelBlockWithLane* block, const Ref<LevelBlockBehaviour>& previous,
                                             WorldStage& stage, WorldConfig& world);
    void SetActiveLevelBlock(const Ref<LevelBlockBehaviour>& block);
    void RecordSegmentEntered();
    void GenerateJetPackBlock(float z);
    Ref<JetPackLevelBlockBehaviour> GenerateNewJetPackLevelBlock(const Ref<JetPackLevelBlockBehaviour>& previous);
    void ReportBlocksAwaitingDeletion() const;

    // GameController.BlockChoice.cpp
    struct BlockRequest;
    std::pair<LevelBlockWithLane*, WorldStage*> ChooseLevelBlock(const Ref<LevelBlockBehaviour>& previous);
    bool ClaimCheckpoint();
    WorldStage& GetWorldStage(bool canSpawnCheckpoint, bool& isNormalStage);
    float GetChanceForTransition(bool isNormalStage);
    TransitionType GetTransitionType(const WorldStage& stage) const;
    LevelBlockWithLane* TryGetSpecialModeLevelBlock(WorldStage& stage) const;
    LevelBlockWithLane* GetNextLevelBlock(const BlockRequest& request);
    LevelBlockWithLane* TryGetTransition(const BlockRequest& request);
    LevelBlockWithLane* GetTransitionLevelBlock(const BlockRequest& request, TransitionSpawnType spawnType);
    LevelBlockWithLane* GetForcedTransitionLevelBlock(const BlockRequest& request);

    // GameController.SideWorlds.cpp
    void TryResetTemplatePools();
    void SwitchToSideWorld(WorldConfig& sideWorld);
    void RebuildStaticColliders();

    // GameController.Placeables.cpp and GameController.Clearing.cpp
    struct ClearArea;
    void TryToSpawnLevelBlockPlaceables(float maxViewDistance);
    void TryToSpawnJetPackLevelBlockPlaceables();
    void PromoteWithinReach(Vector3 position, Quaternion rotation);
    void DespawnAll(PlaceableList& list);
    void ClearObstaclesIn(std::initializer_list<PlaceableList*> lists, float clearDistance,
                          LevelBlockBehaviour& levelBlockToClear, Engine::SceneObject* hit);
    bool RemoveObstacle(const PlaceableObject& placeable, const ClearArea& area);
    void ClearHolesForJetPackLanding(LevelBlockBehaviour& block);
    void CloseHoles(LevelBlockBehaviour& block);
    void EnableRoadMeshesOnPropsWithRoad(const LevelBlockBehaviour& block);

    const std::unique_ptr<SpecialModeGeneratorController> _specialModeGeneratorController;
    std::unique_ptr<RunModeState> _modeState;
    AbstractSpecialModeWorldGenerator* _specialModeWorldGenerator = nullptr;
    /// The side world whose pools are loaded on demand.
    WorldConfig* _lastVisitedSideWorldConfig = nullptr;
    /// Scratch for the choice of a subway's world.
    std::vector<WorldConfig*> _randomPool;

    /// Run but not yet scored.
    float _accumulatedDistance = 0;
    SimpleTimer _delayedStartSkatingTimer;
    bool _continueSkatingInMainWorld = false;
    bool _hasCrashed = false;
    bool _destroyTempSelectedCharacter = false;
};

} // namespace Korvalen::Brisklane
