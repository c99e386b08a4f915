/*
 * Moves a run into a side world, chooses which world that is, and rebuilds the track for a runner
 * who continues after lava. The subway path starts in SideWorldTransition, which remembers the
 * block it left from; TryToSwitchToSideWorld later consumes SideWorld and lets SwitchToSideWorld
 * change animations, template pools, streaming, robber and music. The lava path swaps the active
 * block's next block for a fresh one, and uses the chain helpers at the end to correct the
 * streaming controller's stage before the old blocks go.
 */
#include "runner/GameController.h"
#include "engine/core/Error.h"
#include "foundation/util/StaticRandom.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/obstacles/Subway.h"
#include "runner/robber/RobberController.h"
#include "runner/world/AnimationPreloadConfig.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockEntry.h"
#include "runner/world/controllers/DefaultWorldController.h"
#include "runner/world/pools/TemplatePoolManager.h"
#include "services/audio/GameAudioEventManager.h"

namespace Korvalen::Brisklane {

namespace {

/// Where a runner who continues on the lava stands on the new block.
constexpr float LavaContinueHeight = 2;

} // namespace

void GameController::TryToSwitchToSideWorld() {
    if (!SideWorld) return;
    // SideWorld must still be set here, as the pools of the world about to be entered are spared
    // by comparing with it. The exchange then empties it, so a second call does nothing.
    TryResetTemplatePools();
    SwitchToSideWorld(*std::exchange(SideWorld, nullptr));
}

void GameController::StartTransitionToSideWorld() {
    // Without an active block this is null, and SwitchToSideWorld then passes 0 for both the
    // blocks run through and the stage index.
    CurrentTransitionLevelBlock = ActiveLevelBlockBehaviour ? ActiveLevelBlockBehaviour->LevelBlock : nullptr;
}

void GameController::SideWorldTransition() {
    const Subway& subway = Need(CurrentActiveSubway.Get());
    CharacterPathKinematics->PrepareForSubwayDescend(subway.SubwayLength, subway.Position());
    StartTransitionToSideWorld();
    if (const auto hooks = CurrentWorld().DefaultWorldController) hooks->OnSubwayEnter();
}

/// Only one side world keeps its on-demand pools at a time.
void GameController::TryResetTemplatePools() {
    WorldConfig* visited = _lastVisitedSideWorldConfig;
    WorldConfig* active = ActiveLevelBlockBehaviour ? ActiveLevelBlockBehaviour->WorldConfig : nullptr;
    // Pools stay when the visited world is the next one or the one under the runner, and worlds
    // that do not load on demand are left alone.
    if (!visited || visited == SideWorld || visited == active || !visited->ShouldLoadTemplatePoolsOnDemand()) return;

    TemplatePoolManager->UnloadWorldTemplatePools(*visited);
    RebuildStaticColliders();
    _lastVisitedSideWorldConfig = active;
}

void GameController::RebuildStaticColliders() {
    // Cleaning has to come first, or it would also remove what was just added.
    CollisionController->CleanStaticColliderField();
    CollisionController->AddToStaticColliderField();
}

void GameController::SwitchToSideWorld(WorldConfig& sideWorld) {
    RunnerStateData->NumOfSegmentsRanInLastWorld = 0;
    const LevelBlockWithLane* transition = std::exchange(CurrentTransitionLevelBlock, nullptr);
    const int blocksRunThrough = transition ? transition->TransitionLevelBlockIndex : 0;
    const int stageIndex = transition ? transition->TransitionCurrentStageIndex : 0;

    // The boss fight goes on along the track that is already there.
    const bool isBossFight = &sideWorld == UniverseConfig->BossFightWorld;
    if (!isBossFight) RemoveAllLevelBlocks();
    OffsetTo000();
    ActiveFarAwayObjects = &LowFarAwayObjects;

    AnimationPreloadConfig& preload = AnimationPreloadConfig::Instance();
    const PropType propType = sideWorld.PreloadAnimationsForSpecifiedPropType;
    // Equal props skip both calls, which avoids unloading and reloading the same clips. Otherwise
    // the old prop is given up before the new one is recorded, since the recorded value names what
    // to unload.
    if (preload.CurrentSideWorldPropTypeLoadedAnimations != propType) {
        preload.TryUnloadAnimationsForPropType(preload.CurrentSideWorldPropTypeLoadedAnimations);
        preload.SetCurrentlyLoadedSideWorldPropType(propType);
        preload.TryPreloadAnimationsForPropType(propType);
    }

    if (sideWorld.ShouldLoadTemplatePoolsOnDemand()) {
        TemplatePoolManager->LoadWorldTemplatePools(sideWorld);
        RebuildStaticColliders();
        _lastVisitedSideWorldConfig = &sideWorld;
    }

    WorldStreamingController->SwitchToSideWorld(&sideWorld, blocksRunThrough, stageIndex,
                                                CharacterPathKinematics->CurrentSpeed);
    if (!isBossFight) LoadInitialWorldLevelBlock();

    RobberController->SwitchToSideWorld(&sideWorld);
    GameAudioEventManager->SetMusicState(MusicState::TransitionSubway);
}

WorldConfig* GameController::SelectRandomSideWorldOnSubwaySpawn() {
    const auto& available = RunnerStateData->AvailableSideWorldsForTransition;
    const int count = available.Count();
    if (count == 0) {
        throw Engine::InvalidOperationError("No unlocked side world on subway spawn! - should have a side world "
                                            "unlocked before spawning a subway!");
    }

    _randomPool.clear();
    for (WorldConfig* world : available) {
        // Leaving out the last side world avoids a repeat while others remain; the start world is
        // left out because it has its own chance below.
        if (world != LastLoadedSideWorld && world != StartWorld) _randomPool.push_back(world);
    }

    WorldConfig* answer = nullptr;
    if (StartWorld != RunnerStateData->MainWorld && RunnerStateData->MainWorld == UniverseConfig->MainWorld) {
        const auto& chances = UniverseConfig->LastWorldSpawnChance;
        // The list is indexed by the number of available worlds, and its last entry serves all
        // larger counts: with 5 chances, 3 worlds use index 2 and 8 worlds use index 4.
        const float chance = chances.at(std::min<size_t>(count - 1, chances.size() - 1));
        if ((StaticRandom::NextFloat() <= chance && LastLoadedSideWorld != StartWorld) || _randomPool.empty())
            answer = StartWorld;
    }
    // An empty pool falls back to the first available world, which can then repeat the last one.
    if (!answer) answer = _randomPool.empty() ? available[0] : StaticRandom::NextElement(_randomPool);

    LastLoadedSideWorld = answer;
    return answer;
}

void GameController::TryReplaceNextFloorIsLavaLevelBlock(WorldConfig& world, WorldStage& continueStage) {
    const Ref<LevelBlockBehaviour> active = ActiveLevelBlockBehaviour;
    ClearAllObstacles();

    LevelBlockWithLane* asset = AsBlockWithLane(Need(continueStage.LevelBlock()).GetLevelBlock(world.WorldName));
    const Ref<LevelBlockBehaviour> block = SpawnLevelBlock(asset, active, continueStage, world);
    LastGeneratedLevelBlockBehaviour = block;

    if (active->Children.IsEmpty()) {
        active->AddChild(block);
    } else {
        // The old chain is held here because the slot is overwritten next, and it is still needed
        // for the checks and the despawn.
        const Ref<LevelBlockBehaviour> replaced = active->Children[0];
        active->Children[0] = block;
        // Only an old chain that had reached a checkpoint needs a correction. If the active block
        // is on stage 4 and the chain ran 4, 4, 5, remaining is 2 and the stage is set back to 4.
        // If it ran 4, 4, the stage never changed and only the checkpoint is reverted, again with
        // 2.
        if (CheckIfSpawnedCheckpoint(replaced.Get(), Need(active->WorldConfig))) {
            const int remaining = CountStageLevelBlocks(replaced.Get(), active->WorldStage);
            if (CheckIfChangedStage(replaced.Get(), active->WorldStage)) {
                WorldStreamingController->SetFloorIsLavaStage(active->WorldStage, remaining);
            } else {
                WorldStreamingController->RevertFloorIsLavaCheckpoint(remaining);
            }
        }
        DespawnLevelBlocks(replaced);
    }

    SetPlayerAtNextLevelBlock(true);
    CurrentSpawningLevelBlockBehaviour = block;
    CharacterPathKinematics->PayToContinue({0, LavaContinueHeight, CharacterPathKinematics->CurrentLanePosition.z});
    CharacterPathKinematics->DidTouchLava = true;
}

bool GameController::CheckIfCheckpoint(const LevelBlockBehaviour& block, WorldConfig& world) {
    // The block is compared with one drawn from each checkpoint stage, which moves that stage's selection on; every
    // stage is drawn from, also after a match.
    bool isCheckpoint = false;
    for (WorldStage& stage : world.CheckpointStages) {
        if (stage.LevelBlock() && stage.LevelBlock()->GetLevelBlock(world.WorldName) == block.LevelBlock)
            isCheckpoint = true;
    }
    return isCheckpoint;
}

bool GameController::CheckIfSpawnedCheckpoint(const LevelBlockBehaviour* block, WorldConfig& world) {
    // Stops at the first match, so later blocks cause no more draws from the checkpoint stages.
    for (; block; block = block->Next().Get()) {
        if (CheckIfCheckpoint(*block, world)) return true;
    }
    return false;
}

int GameController::CountStageLevelBlocks(const LevelBlockBehaviour* block, const WorldStage* stage) {
    int count = 0;
    // Stages are compared by address, and a null block gives 0.
    for (; block; block = block->Next().Get()) count += block->WorldStage == stage;
    return count;
}

bool GameController::CheckIfChangedStage(const LevelBlockBehaviour* block, const WorldStage* stage) {
    for (; block; block = block->Next().Get()) {
        if (block->WorldStage != stage) return true;
    }
    return false;
}

} // namespace Korvalen::Brisklane
