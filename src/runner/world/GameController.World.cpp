/*
 * Keeps the road around the runner: builds blocks ahead up to the view distance, makes the next
 * block active when the runner crosses into it, and gives passed blocks back to their pool. Ground
 * blocks are walked from the active one through Next(); a block that is left moves to the list
 * awaiting deletion, so work on the whole road covers both. Flight blocks have their own list and
 * last-generated pointer. Now and then everything is shifted back so that the runner stands at z
 * 0. The initial block must be loaded first, because generation and stepping dereference the last
 * generated and active blocks.
 */
#include "runner/GameController.h"
#include "data/run/GameTime.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "events/RunnerReskinManager.h"
#include "foundation/logging/KvLog.h"
#include "modes/missions/BaseMissionController.h"
#include "runner/boosts/CharacterBoostController.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/PlaceableObject.h"
#include "runner/placeables/projectiles/ProjectileController.h"
#include "runner/robber/RobberController.h"
#include "runner/sequences/IntroController.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockEntry.h"
#include "runner/world/blocks/RoadView.h"
#include "runner/world/environment/EnvironmentShaderController.h"
#include "runner/world/environment/HorizonController.h"
#include "runner/world/generation/LevelBlockGeneratorFactory.h"
#include "runner/world/generation/SpecialModeGeneratorController.h"
#include "runner/world/pools/TemplatePoolManager.h"
#include <fmt/ranges.h>

namespace Korvalen::Brisklane {

namespace {

// The count is tested before a deletion, so a third waiting block sets off the report.
constexpr int MaxLevelBlocksForDeletion = 2;
constexpr float TopStageSpeed = 24;
/// From the end of the climb to the first gold in the sky.
constexpr float FirstJetPackBlockDistance = 40;

// Shifts the positions that the kinematics keep, the previous one included: left behind, its
// distance to the current position would grow by the whole shift.
void OffsetRunner(CharacterPathKinematics& runner, Vector3 offset) {
    for (Vector3* position :
         {&runner.CurrentLanePosition, &runner.TargetLanePosition, &runner.WorldSpacePosition,
          &runner.JetPackLandPosition, &runner.JetPackFlyEndPosition, &runner.PreviousWorldSpacePosition,
          &runner.GroundWorldSpacePosition, &runner.HoleFixPosition}) {
        *position += offset;
    }
    // Only z is handed on, which loses nothing as long as the offset has no x or y, as in
    // OffsetTo000.
    runner.OffsetRunnerPathDeterministicZ(offset.z);
}

} // namespace

// Takes the view once and applies it to passed blocks too, since they stay spawned until they are
// LevelBlockRemoveDistance behind the runner.
void GameController::FitRoadToView() {
    const RoadView view = RoadView::Of(*CameraFollowPlayer->Camera);
    for (const auto& block : LevelBlockBehavioursReadyForDeletion) block->FitRoadToView(view);
    for (auto block = ActiveLevelBlockBehaviour; block; block = block->Next()) block->FitRoadToView(view);
}

// The limit is tested on the lane position, but the shift is measured from the world position, so
// it is the latter whose z becomes 0.
void GameController::TryToOffsetTheGameTo000() {
    if (CharacterPathKinematics->CurrentLanePosition.z > MaxPlayerPositionBeforeOffset) OffsetTo000();
}

// Moves the world by one offset in a single call, so that distances stay the same. With the runner
// at z 1000 the offset is -1000: the runner goes to 0 and a landing at 1040 to 40. Anything new
// that stores a world z must be shifted here as well, or it ends up ahead by the whole offset.
void GameController::OffsetTo000() {
    // Copied before OffsetRunner changes the position it comes from; the later calls need the same
    // value.
    const Vector3 offset{0, 0, -CharacterPathKinematics->WorldSpacePosition.z};
    PreviousWorldSpacePosition += offset;
    OffsetRunner(*CharacterPathKinematics, offset);
    EnvironmentShaderController->ActiveBlendPosition += offset;
    RobberController->Offset(offset);
    IntroController->Offset(offset);

    for (const auto& block : LevelBlockBehavioursReadyForDeletion) block->OffsetLaneMeshes(offset);
    for (auto block = ActiveLevelBlockBehaviour; block; block = block->Next()) block->OffsetLaneMeshes(offset);
    for (const auto& block : JetPackSpawnedLevelBlockBehaviours) block->OffsetPosition(offset);
    for (const PlaceableList* list : {&HighFarAwayObjects, &LowFarAwayObjects, &NearObstacles}) {
        for (const auto& placeable : *list) placeable->OffsetWorld(offset);
    }
    // A flight may be under way, with its landing already found.
    EndOfJetpackSegment += offset.z;
    ClearObstacleZBlockDistance += offset.z;

    ProjectileController->OffsetWorld(offset);
    Engine::ParticleSystem::ShiftWorld(offset);
    if (_specialModeWorldGenerator) _specialModeWorldGenerator->OnZPositionReset(offset.z);
}

// Despawns at most one sky block and one ground block per call. Blocks are appended in the order
// they are generated or left, so index 0 is the rearmost and the only one that needs a test. With
// the runner at 500 and a remove distance of 50, a block goes once its end is below 450.
void GameController::CheckAndDeleteUnusedLevelBlocks() {
    const float behind = CharacterPathKinematics->WorldSpacePosition.z - LevelBlockRemoveDistance;

    auto& skyBlocks = JetPackSpawnedLevelBlockBehaviours;
    if (!skyBlocks.IsEmpty() && skyBlocks[0]->LastEndPosition.z < behind) {
        TemplatePoolManager->Despawn(*skyBlocks[0]);
        skyBlocks.RemoveAt(0);
    }

    auto& waiting = LevelBlockBehavioursReadyForDeletion;
    if (waiting.Count() > MaxLevelBlocksForDeletion) ReportBlocksAwaitingDeletion();
    if (!waiting.IsEmpty() && waiting[0]->EndZ() < behind) {
        TemplatePoolManager->Despawn(*waiting[0]);
        waiting.RemoveAt(0);
    }
}

void GameController::ReportBlocksAwaitingDeletion() const {
    std::vector<std::string> names;
    for (const auto& block : LevelBlockBehavioursReadyForDeletion) names.push_back(block->LevelBlock->Name);
    const Engine::InvalidOperationError leak(
        "ReadyForDeletion exceeded max len of {} - possible leak. Had the following blocks: {}",
        MaxLevelBlocksForDeletion, fmt::join(names, ", "));
    // Where this throws, the caller is left before it despawns anything; otherwise the error is
    // only reported and deletion goes on.
    if constexpr (BuildConfig::IsProdOrDevel) throw leak;
    KvLog::Report.NotifyException(leak);
}

void GameController::CheckAndCreateNewLevelBlock() {
    GenerateLevelBlocksToZPosition(CharacterPathKinematics->WorldSpacePosition.z + CurrentWorld().MaxViewDistance);
}

// Adds blocks until the last one reaches z. For z 300, a road ending at 260 and blocks 50 long,
// one block is added and the road ends at 310. Each new block must end farther on than the one
// before, or the loop would not finish.
void GameController::GenerateLevelBlocksToZPosition(float z) {
    while (z > LastGeneratedLevelBlockBehaviour->EndZ())
        LastGeneratedLevelBlockBehaviour = GenerateNewLevelBlock(LastGeneratedLevelBlockBehaviour);
}

// Picks an asset with its stage, spawns it and attaches it to the previous block, which is null
// only for the first block of a road.
Ref<LevelBlockBehaviour> GameController::GenerateNewLevelBlock(const Ref<LevelBlockBehaviour>& previous) {
    const auto [asset, stage] = ChooseLevelBlock(previous);
    const Ref<LevelBlockBehaviour> block = SpawnLevelBlock(asset, previous, *stage, CurrentWorld());
    if (previous) previous->AddChild(block);
    // Set only while empty, so it stays on the earliest block instead of following each new one.
    if (!CurrentSpawningLevelBlockBehaviour) CurrentSpawningLevelBlockBehaviour = block;
    if (_specialModeWorldGenerator) _specialModeWorldGenerator->PostLevelBlockGenerated(asset);
    return block;
}

Ref<LevelBlockBehaviour> GameController::SpawnLevelBlock(LevelBlockWithLane* asset,
                                                         const Ref<LevelBlockBehaviour>& previous, WorldStage& stage,
                                                         WorldConfig& world) {
    const auto block = TemplatePoolManager->Spawn<LevelBlockBehaviour>(LevelBlockBehaviourHashId);
    // The block comes from a pool, so Init runs on every spawn to give it this asset, stage and
    // world. The first block of a road gets a null previous pointer.
    block->Init(asset, *TemplatePoolManager, previous.Get(), &stage, &world, this, PositionOffset,
                LastLoadedLevelBlockIndex);
    return block;
}

// Both copies of the active block are updated before the event is raised, so listeners that read
// either one already find the new block. At the start of a road the previous block is null.
void GameController::SetActiveLevelBlock(const Ref<LevelBlockBehaviour>& block) {
    const Ref<LevelBlockBehaviour> previous = std::exchange(ActiveLevelBlockBehaviour, block);
    RunnerStateData->ActiveLevelBlockBehaviour = block;
    OnLevelBlockChanged.Raise(previous.Get(), block.Get());
}

void GameController::LoadInitialWorldLevelBlock() {
    // Assigned before the road is extended, because GenerateLevelBlocksToZPosition reads the end
    // of this block straight away.
    LastGeneratedLevelBlockBehaviour = GenerateNewLevelBlock(nullptr);
    SetActiveLevelBlock(LastGeneratedLevelBlockBehaviour);
    RunnerStateData->CurrentSegmentId = ActiveLevelBlockBehaviour->LevelBlock->Name;

    // Measured from 0 rather than from the runner, unlike the check made during the run.
    GenerateLevelBlocksToZPosition(CurrentWorld().MaxViewDistance);
    CharacterPathKinematics->SetInitialPathMesh(ActiveLevelBlockBehaviour);
    _modeState->OnFirstBlock();
}

// Moves the runner on by exactly one block. The next block must already be generated; if it is
// not, this throws before any state has changed, with the timing values that show how long the
// step was.
void GameController::SetPlayerAtNextLevelBlock(bool resetCurrentLane) {
    const Ref<LevelBlockBehaviour> left = ActiveLevelBlockBehaviour;
    const Ref<LevelBlockBehaviour> entered = left->Next();
    if (!entered) {
        throw Engine::OutOfRangeError(
            "Step to long! NonScaledDeltaTime: {} DeltaTime: {} Current speed: {} TimeScale: {} Current level block {}",
            GameTime::NonScaledDeltaTime(), GameTime::DeltaTime(), CharacterPathKinematics->CurrentSpeed,
            GameTime::TimeScaling(), left->LevelBlock->Name);
    }

    // The generator hears of the exit while the old block is still active, and of the entry only
    // after the switch and the run's records are complete.
    if (_specialModeWorldGenerator) _specialModeWorldGenerator->OnLevelBlockExited(left->LevelBlock);
    SetActiveLevelBlock(entered);
    CharacterPathKinematics->SetNextPathMesh(entered, resetCurrentLane);
    entered->LevelBlock->PlayAudioOnEnter();
    LevelBlockBehavioursReadyForDeletion.Add(left);
    // Must follow SetActiveLevelBlock, because it reads the speed and name of the block just
    // entered from the active block.
    RecordSegmentEntered();
    if (_specialModeWorldGenerator) _specialModeWorldGenerator->OnLevelBlockEntered(entered->LevelBlock);
}

void GameController::RecordSegmentEntered() {
    auto& run = *RunnerStateData;
    ++run.NumOfSegmentsSuccessfullyRan;
    ++run.NumOfSegmentsRanInLastWorld;
    // An exact comparison: a stage at 23.9 or 25 does not count.
    if (ActiveLevelBlockBehaviour->WorldStage->PlayerSpeed == TopStageSpeed) ++run.NumOf24LevelBlocksOffered;

    // Set before the next call, which adds the current id to the passed segments.
    run.CurrentSegmentId = ActiveLevelBlockBehaviour->LevelBlock->Name;
    run.AddCurrentSegmentIdToPassedSegments();
    run.AddCurrentSegmentDetailedData(ActiveLevelBlockBehaviour);
    ForEachMission([&](BaseMissionController& mission) { mission.NewSegmentRan(&CurrentWorld() == run.MainWorld); });
}

// Works like the ground version, but the empty case is handled in the loop: with no last block,
// one is generated whatever z is.
void GameController::GenerateJetPackBlock(float z) {
    while (!LastJetPackGenerated || z > LastJetPackGenerated->LastEndPosition.z) {
        LastJetPackGenerated = GenerateNewJetPackLevelBlock(LastJetPackGenerated);
        JetPackSpawnedLevelBlockBehaviours.Add(LastJetPackGenerated);
    }
}

Ref<JetPackLevelBlockBehaviour>
GameController::GenerateNewJetPackLevelBlock(const Ref<JetPackLevelBlockBehaviour>& previous) {
    WorldConfig& world = Need(LevelBlockGeneratorFactory->GetJetPackStage());
    const WorldStage* stage = world.JetPackStage();
    if (!stage) throw Engine::InvalidOperationError("No jetpack stage defined for {}", world.WorldName);
    LevelBlockWithLane* asset = AsBlockWithLane(Need(stage->LevelBlock()).GetLevelBlock(world.WorldName));

    const auto& runner = *CharacterPathKinematics;
    Vector3 start{0, CharacterBoostController->JetPackHeight, runner.WorldSpacePosition.z};
    // The exchange sets the flag as it reads it, so the extra distance goes to the first block
    // only; later ones start from the runner's own z.
    if (!std::exchange(FirstJetpackCoinsGenerated, true))
        start.z += runner.RunningSpeed / CharacterBoostController->JetPackFlyUpTime + FirstJetPackBlockDistance;

    const auto block = TemplatePoolManager->Spawn<JetPackLevelBlockBehaviour>(JetPackLevelBlockBehaviourHashId);
    block->Init(asset, *TemplatePoolManager, this, previous ? previous->LastEndPosition : Math::Zero, start);
    if (previous) previous->AddChild(block);
    if (!CurrentJetPackSpawning) CurrentJetPackSpawning = block;
    return block;
}

// The flag lets the cleanup run once: further calls return at once until it is reset elsewhere.
void GameController::DespawnJetPackLevels() {
    if (std::exchange(DidDespawnJetPackLevels, true)) return;

    for (const auto& block : JetPackSpawnedLevelBlockBehaviours) TemplatePoolManager->Despawn(*block);
    JetPackSpawnedLevelBlockBehaviours.Clear();
    CurrentJetPackSpawning = LastJetPackGenerated = nullptr;
    DespawnAll(HighFarAwayObjects);
}

// Clears the road in two parts, passed blocks from their list and the rest by walking on from the
// active block, and then the placeables and the flight.
void GameController::RemoveAllLevelBlocks() {
    for (const auto& block : LevelBlockBehavioursReadyForDeletion) TemplatePoolManager->Despawn(*block);
    LevelBlockBehavioursReadyForDeletion.Clear();
    DespawnLevelBlocks(ActiveLevelBlockBehaviour);
    // A block back in its pool has no level block: the placeables that go back after it must not find it current.
    ActiveLevelBlockBehaviour = LastGeneratedLevelBlockBehaviour = CurrentSpawningLevelBlockBehaviour = nullptr;

    DespawnAll(LowFarAwayObjects);
    DespawnJetPackLevels();
    DespawnAll(NearObstacles);
    // Repeated here because DespawnJetPackLevels may return at its flag without clearing these.
    CurrentJetPackSpawning = LastJetPackGenerated = nullptr;
}

void GameController::DespawnLevelBlocks(Ref<LevelBlockBehaviour> first) {
    for (auto block = std::move(first); block; block = block->Next()) TemplatePoolManager->Despawn(*block);
}

void GameController::SwitchEnvironmentConfig() {
    const WorldConfig& world = CurrentWorld();
    const RunnerReskins reskin = RunnerReskinManager::GetCurrentActiveReskin();
    EnvironmentShaderController->SwitchToNewHorizonTemplate();
    // The config is read after the switch above, so the horizon gets the one the shader controller
    // holds by then. The key depends on both the active reskin and the current stage.
    HorizonController->SetEnvironmentConfig(
        EnvironmentShaderController->EnvironmentConfig, world,
        world.GetEnvironmentConfigKey(reskin, WorldStreamingController->CurrentStageIndex));
}

} // namespace Korvalen::Brisklane
