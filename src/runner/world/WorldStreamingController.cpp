/*
 * Moves the run from world to world and keeps its place, tallies and environment in step. Every
 * change of world goes through Reset, which makes the old world the previous one and starts the
 * new one at stage 0. Around it the order is fixed: tallies are closed while the old world is
 * still current, the stage index is settled after Reset, and only then is the environment applied,
 * as it is read for that index. A soft change is finished later, by OnSoftWorldUnload. Init has to
 * come before all else, since the run's state is reached through the game.
 */
#include "runner/world/WorldStreamingController.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/CharacterInstance.h"
#include "character/props/CharacterPropsController.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Time.h"
#include "events/RunnerReskinManager.h"
#include "runner/GameController.h"
#include "runner/RunMode.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/robber/RobberController.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockEntry.h"
#include "runner/world/controllers/DefaultWorldController.h"
#include "runner/world/environment/EnvironmentShaderController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr int MaxRaceTrackRedraws = 20;
/// Where the main world goes on after a boss fight.
constexpr int StageAfterBossFight = 4;
constexpr float SpeedBeforeHeadStart = 12;

void ResetEntry(const WorldStage& stage) {
    // Asking for the block may build those of the whole world.
    if (stage.LevelBlock()) stage.LevelBlock()->Reset();
}

/// Adds what a total has gained since `mark` to a tally, and moves the mark.
void Tally(int& tally, int total, int& mark) {
    // With a mark of 30 and a total of 50 this adds 20 and moves the mark to 50; a second call at
    // once adds 0.
    tally += total - std::exchange(mark, total);
}

} // namespace

void WorldStreamingController::Init(UniverseConfig* universe, const Ref<EnvironmentShaderController>& environment,
                                    const Ref<CharacterPathKinematics>& kinematics, bool addTransitionToMainWorld,
                                    GameController* game) {
    _universe = universe;
    _environment = environment;
    _kinematics = kinematics;
    _game = game;
    AddTransitionToMainWorld = addTransitionToMainWorld;
}

RunnerStateData& WorldStreamingController::Run() const {
    return *_game->RunnerStateData;
}

bool WorldStreamingController::IsInMainWorld() const {
    return CurrentWorldConfig == Run().MainWorld;
}

void WorldStreamingController::StartRun(WorldConfig* startWorld) {
    // Before Reset, which enters the start world in this list.
    _activeWorldConfigs.Clear();
    Reset(startWorld);

    _startWorldVisited = _introSequenceLoaded = _loadTransitionBlock = false;
    AddTransitionToMainWorld = IsCheckpointPending = false;
    _mainWorldRestoreStageIndex = _mainWorldRestoreLevelBlockIndex = _currentSideWorldStageIndex = 0;
    _runLength = -1;
    _combinedRunLength = 0;

    _timeOnWorldEnter = Engine::Time::Now();
    // Marks of 0 let the first tally take in all that the run has collected by then.
    _goldEarnedOnWorldEnter = _tokensEarnedOnWorldEnter = 0;
    SetTimeInPreviousWorld(startWorld->WorldName);
}

void WorldStreamingController::EndRun() {
    CloseWorldTallies();
    // Worlds that were left but not yet unloaded are still in the list, and hear of the end too.
    for (WorldConfig* world : _activeWorldConfigs) world->DefaultWorldController->OnRunEnd();
    _activeWorldConfigs.Clear();
}

// Leaves _combinedRunLength and the main world's saved place alone, because RestoreMainWorldStage
// reads them after this call.
void WorldStreamingController::Reset(WorldConfig* world) {
    PreviousWorldConfig = std::exchange(CurrentWorldConfig, &Need(world));
    CurrentStageIndex = 0;
    NumberOfLevelBlocksPerStage = 0;
    _wasCheckpointSpawnedForCurrentFloorIsLavaStage = false;
    Run().AnalyticsLastWorldName = world->WorldName;
    // The main world is entered again after a side world; a second entry would tell its controller
    // twice that the run ends.
    if (!_activeWorldConfigs.Contains(world)) _activeWorldConfigs.Add(world);

    ResetEntry(world->Stages.at(0));
    if (!world->StartWorldStages.empty()) ResetEntry(world->StartWorldStages[0]);
    // A tutorial that was broken off starts again with its first block.
    ResetEntry(world->TutorialStages);
}

WorldStage& WorldStreamingController::GetCurrentStage() const {
    return CurrentWorldConfig->Stages.at(CurrentStageIndex);
}

WorldStage& WorldStreamingController::GetCheckpointStage() const {
    // The checkpoints of the start stages come first in the list. After two start stages, stage 1
    // has checkpoint 3.
    const size_t skipped = _startWorldVisited ? CurrentWorldConfig->StartWorldStages.size() : 0;
    return CurrentWorldConfig->CheckpointStages.at(CurrentStageIndex + skipped);
}

int WorldStreamingController::GetWorldStageIndex(const WorldStage* stage) const {
    const auto& stages = CurrentWorldConfig->Stages;
    // Looked up first, since subtracting pointers has a meaning only within one array.
    return ContainsStage(stages, stage) ? static_cast<int>(stage - stages.data()) : -1;
}

void WorldStreamingController::GoToNextStage(int stagesToSkip) {
    const int wanted = CurrentStageIndex + stagesToSkip + 1;
    CurrentStageIndex = std::min(wanted, static_cast<int>(CurrentWorldConfig->Stages.size()) - 1);
    // On the last stage the wanted index lies past the end. The stage then goes on, with neither
    // its block nor its counters started again.
    if (CurrentStageIndex != wanted) return;

    ResetEntry(GetCurrentStage());
    // The block being handed out is already the first of the new stage.
    NumberOfLevelBlocksPerStage = 1;
    _runLength = GetCurrentStage().NumberOfLevels;
    _combinedRunLength += _runLength;
    _wasCheckpointSpawnedForCurrentFloorIsLavaStage = false;
}

void WorldStreamingController::SetStartStageIndex(int index) {
    CurrentStageIndex = index;
    ResetEntry(GetCurrentStage());
    if (index < std::ssize(CurrentWorldConfig->StartWorldStages))
        ResetEntry(CurrentWorldConfig->StartWorldStages[index]);
}

void WorldStreamingController::SetRandomRaceTrackIndex() {
    const int tracks = static_cast<int>(CurrentWorldConfig->Stages.size());
    _previousRaceTrackIndex = GetRandomRaceTrackIndex(tracks, _previousRaceTrackIndex);
    SetStartStageIndex(_previousRaceTrackIndex);
}

int WorldStreamingController::GetRandomRaceTrackIndex(int numberOfTracks, int blackListedIndex) {
    int index = Engine::Random::Range(0, numberOfTracks);
    // With a single track a new draw cannot differ from the last, so the limit is what ends the
    // loop. The same track can therefore come twice.
    for (int redraw = 0; redraw < MaxRaceTrackRedraws && index == blackListedIndex; ++redraw)
        index = Engine::Random::Range(0, numberOfTracks);
    return index;
}

int WorldStreamingController::GetStartWorldStageIndexForCurrentRun() const {
    const bool isLocked = Run().RunMode->StartsOnGivenStage() && Run().LockWorldStageForRun;
    // A locked run may sit at a stage that has no start stage of its own, and then takes the
    // first.
    return isLocked ? GetObstacleArenaStartWorldStageIndex() : CurrentStageIndex;
}

int WorldStreamingController::GetObstacleArenaStartWorldStageIndex() const {
    const bool isValid = CurrentStageIndex >= 0 && CurrentStageIndex < std::ssize(CurrentWorldConfig->StartWorldStages);
    return isValid ? CurrentStageIndex : 0;
}

void WorldStreamingController::SwitchToSideWorld(WorldConfig* sideWorld, int blocksRunThrough, int segmentsRunThrough,
                                                 float playerSpeed) {
    // Has to precede Reset, or the main world's time and currency would be booked under the side
    // world.
    CloseWorldTallies();
    _loadTransitionBlock = true;
    _mainWorldRestoreStageIndex = segmentsRunThrough;
    _mainWorldRestoreLevelBlockIndex = blocksRunThrough;
    Reset(sideWorld);

    // A threshold of 0 turns the fast stage off.
    const bool isFast = sideWorld->FastStageTresholdSpeed > 0 && playerSpeed >= sideWorld->FastStageTresholdSpeed;
    const bool hasFastStage =
        sideWorld->Stages.size() > 1 && !sideWorld->Stages[1].LevelBlock()->LevelBlockItems.IsEmpty();
    // Set before the call below, which reads both the speed and the environment of the current
    // stage.
    if (isFast && hasFastStage) CurrentStageIndex = 1;
    ApplyCurrentEnvironmentConfig(true, {playerSpeed, GetCurrentStage().PlayerSpeed}, *PreviousWorldConfig, *sideWorld);
}

void WorldStreamingController::ExitSideWorld() {
    // Nothing is left yet: the flag has a later GetNextWorldStage switch worlds. The index counts
    // the start stages first, so stage 1 after two start stages is 3, and it picks the way back.
    AddTransitionToMainWorld = true;
    _currentSideWorldStageIndex = CurrentStageIndex + static_cast<int>(CurrentWorldConfig->StartWorldStages.size());
}

void WorldStreamingController::SwitchToMainWorld(float playerSpeed) {
    if (IsInMainWorld()) {
        throw Engine::InvalidOperationError(
            "Trying to switch to main world but CurrentWorldConfig is already Main world!");
    }
    CloseWorldTallies();
    Reset(Run().MainWorld);
    RestoreMainWorldStage();
    // Blended, because the runner is still in the side world while the end of the track has
    // reached the main one.
    ApplyCurrentEnvironmentConfig(false, {playerSpeed, GetCurrentStage().PlayerSpeed}, *PreviousWorldConfig,
                                  *CurrentWorldConfig);
}

/// The blocks that were run in the side world count towards the main world's stages.
void WorldStreamingController::RestoreMainWorldStage() {
    const int lastStage = static_cast<int>(CurrentWorldConfig->Stages.size()) - 1;
    // Reset has just made the world that was left the previous one, so this holds only after it.
    const bool isFromBossFight = PreviousWorldConfig == _universe->BossFightWorld;
    CurrentStageIndex = std::min(isFromBossFight ? StageAfterBossFight : _mainWorldRestoreStageIndex, lastStage);
    NumberOfLevelBlocksPerStage = isFromBossFight ? 0 : _mainWorldRestoreLevelBlockIndex + _combinedRunLength;

    const int stageLength = GetCurrentStage().NumberOfLevels;
    if (stageLength < 1) return;
    // Every stage passed is taken to be as long as the restored one. From stage 2 with 3 blocks
    // run, 10 more in the side world and a length of 5, the 13 blocks give stage 4 and leave 3. A
    // length below 1 has returned above, as it cannot divide.
    CurrentStageIndex = std::min(CurrentStageIndex + NumberOfLevelBlocksPerStage / stageLength, lastStage);
    NumberOfLevelBlocksPerStage %= stageLength;
}

void WorldStreamingController::TriggerHeadStart() {
    CloseWorldTallies();
    Reset(Run().MainWorld);
    // The main world needs at least five stages, as the next line looks this one up with at().
    CurrentStageIndex = HeadStartStageIndex;
    ApplyCurrentEnvironmentConfig(true, {SpeedBeforeHeadStart, GetCurrentStage().PlayerSpeed}, *PreviousWorldConfig,
                                  *CurrentWorldConfig);
}

void WorldStreamingController::SetFloorIsLavaStage(const WorldStage* stage, int remainingRunLength) {
    // A stage of another world gives -1, which becomes the first stage.
    CurrentStageIndex = std::max(GetWorldStageIndex(stage), 0);
    ResetEntry(GetCurrentStage());
    RevertFloorIsLavaCheckpoint(remainingRunLength);
}

void WorldStreamingController::RevertFloorIsLavaCheckpoint(int remainingRunLength) {
    NumberOfLevelBlocksPerStage = 1;
    // Below 1 the length would count as unknown, and GetNextWorldStage would read the whole
    // stage's anew.
    _runLength = std::max(1, remainingRunLength);
    _wasCheckpointSpawnedForCurrentFloorIsLavaStage = false;
}

void WorldStreamingController::ApplyCurrentEnvironmentConfig(bool hardSwitch, Vector2 speeds, WorldConfig& fromWorld,
                                                             WorldConfig& toWorld) {
    const RunnerReskins reskin = RunnerReskinManager::GetCurrentActiveReskin();
    const EnvironmentConfig& environment = CurrentWorldConfig->GetEnvironmentConfig(reskin, CurrentStageIndex);
    const CameraFollowPlayerConfig& camera = Need(CurrentWorldConfig->CameraFollowPlayerConfig);
    if (hardSwitch) {
        _environment->TryToContinueBlending();
        _environment->ApplyEnvironmentConfig(environment, &toWorld);
        _game->CameraFollowPlayer->ApplyCameraFollowPlayerConfig(camera, speeds);
        _game->SwitchEnvironmentConfig();
        // Unload before load: after a head start from the main world both are the same world,
        // which has to end up loaded.
        fromWorld.DefaultWorldController->OnHardWorldUnLoad();
        toWorld.DefaultWorldController->OnHardWorldLoad();
        ApplyConfigOnWorldLoad(toWorld);
    } else {
        // The blend is placed where the generated track ends, so at least one block must exist.
        // The worlds' controllers are not told here but in OnSoftWorldUnload.
        const LaneMesh& lastLane = *_game->LastGeneratedLevelBlockBehaviour->LaneMeshes[0];
        _environment->StartCameraBlend(fromWorld.BlendingConfig, lastLane.LaneMeshData.EndPosition);
        _environment->StartBlendingToNewEnvironmentConfig(environment);
        _game->CameraFollowPlayer->StartBlendingToNewCameraConfig(camera, speeds, &fromWorld);
    }

    // A robber who is active in the old world keeps his place. Otherwise he is put one unit behind
    // its far plane: at 100 he starts 101 away, out of view.
    if (fromWorld.RobberActive) return;
    const float outOfSight = fromWorld.GetEnvironmentConfig(reskin).CameraFarClipPlane + 1;
    _game->RobberController->Reset(_kinematics->WorldSpacePosition, IntroType::None, outOfSight);
}

void WorldStreamingController::ApplyConfigOnWorldLoad(const WorldConfig& world) {
    if (!_game->CharacterManager) return;
    _game->TryActivateTransports(true);

    const CharacterInstance& character = *Run().ActiveCharacter;
    const Ref<CharacterPropsController> props = character.CharacterPropsController();
    // On a skateboard or bicycle the look-back setting stays as it was.
    if (props && (props->IsSkateboarding || props->IsBicycleAttached)) return;
    character.MainCharacterAnimationController->SetLookBackSupported(world.SupportLookBackAnimation);
}

void WorldStreamingController::OnSoftWorldBlendingGlowChange(WorldConfig& leftWorld, float glow) {
    leftWorld.DefaultWorldController->OnSoftWorldBlendingGlowChange(glow);
    CurrentWorldConfig->DefaultWorldController->OnSoftWorldBlendingGlowChange(glow);
}

void WorldStreamingController::OnSoftWorldUnload(WorldConfig& leftWorld) {
    leftWorld.DefaultWorldController->OnSoftWorldUnload();
    CurrentWorldConfig->DefaultWorldController->OnSoftWorldLoad();
    ApplyConfigOnWorldLoad(*CurrentWorldConfig);
    // From here on EndRun no longer reaches the world that was left.
    _activeWorldConfigs.Remove(&leftWorld);
}

void WorldStreamingController::OnHardWorldUnload(WorldConfig& leftWorld) {
    leftWorld.DefaultWorldController->OnHardWorldUnLoad();
    _activeWorldConfigs.Remove(&leftWorld);
}

// Books under the current world, so it is called before that changes. Both steps move their marks,
// and the next world starts from nothing.
void WorldStreamingController::CloseWorldTallies() {
    SetTimeInPreviousWorld(CurrentWorldConfig->WorldName);
    SetCurrencyCollectedInPreviousWorld(CurrentWorldConfig->WorldName);
}

void WorldStreamingController::SetTimeInPreviousWorld(const std::string& worldName) {
    const float now = Engine::Time::Now();
    // A world visited twice adds up: entered at 100 and closed at 130 it gains 30, and the mark
    // moves to 130.
    Run().AnalyticsWorldDurations[worldName] += Math::ToInt(now - std::exchange(_timeOnWorldEnter, now));
}

void WorldStreamingController::SetGoldCollectedInPreviousWorld(const std::string& worldName) {
    Tally(Run().AnalyticsGoldBarsEarnedWorld[worldName], Math::ToInt(Run().GoldBarsCollected), _goldEarnedOnWorldEnter);
}

void WorldStreamingController::SetTokensCollectedInPreviousWorld(const std::string& worldName) {
    Tally(Run().AnalyticsTokensEarnedWorld[worldName], Run().TokensCollected, _tokensEarnedOnWorldEnter);
}

void WorldStreamingController::SetCurrencyCollectedInPreviousWorld(const std::string& worldName) {
    SetGoldCollectedInPreviousWorld(worldName);
    SetTokensCollectedInPreviousWorld(worldName);
}

} // namespace Korvalen::Brisklane
