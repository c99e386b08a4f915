/*
 * Picks the next level block and the stage it belongs to. ChooseLevelBlock settles the stage, the
 * chance of a transition and the possible chain from the previous block once, stores them in a
 * BlockRequest, and then draws until a block is accepted as valid. Within a draw the order of
 * preference is the tutorial's van block, a transition, a successor of the previous block, and
 * last a special or ordinary block of the stage. Some helpers also move the controller's
 * checkpoint and transition records while choosing, so calling them has lasting effects.
 */
#include "runner/GameController.h"
#include "foundation/util/StaticRandom.h"
#include "runner/RunMode.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/SideWorldSpawnConfig.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockEntry.h"
#include "runner/world/generation/LevelBlockGeneratorFactory.h"
#include "runner/world/generation/SpecialModeGeneratorController.h"

namespace Korvalen::Brisklane {

namespace {

/// Below any random draw.
constexpr float NoTransition = -1;

/// The main world is the first yard's world too, but no subway leads there.
bool IsAnySideWorldAvailable(const RunnerStateData& run) {
    return std::ranges::any_of(run.AvailableSideWorldsForTransition,
                               [&](const WorldConfig* world) { return world != run.MainWorld; });
}

} // namespace

/// What stays the same while blocks are drawn and refused.
struct GameController::BlockRequest {
    WorldStage& Stage;
    WorldConfig& World;
    // False on the main world's start stages and wherever the streaming controller says so. No
    // transition is drawn then, and only a checkpoint stage may continue a chain.
    bool IsNormalStage = true;
    /// The block before, if it has successors and the stage has not changed since.
    LevelBlockWithLane* Continued = nullptr;
    TransitionType Transition = TransitionType::NormalSideWorld;
    // Compared with <= against a draw, so a chance of 0 could still win; the negative NoTransition
    // rules that out.
    float ChanceForTransition = NoTransition;
};

std::pair<LevelBlockWithLane*, WorldStage*> GameController::ChooseLevelBlock(const Ref<LevelBlockBehaviour>& previous) {
    // Read before GetWorldStage, which may move the index on; the comparison further down depends
    // on the old value.
    const int previousStageIndex = WorldStreamingController->CurrentStageIndex;
    bool isNormalStage = true;
    WorldStage& stage = GetWorldStage(ClaimCheckpoint(), isNormalStage);
    if (IsInMainWorld() && ContainsStage(CurrentWorld().StartWorldStages, &stage)) isNormalStage = false;

    BlockRequest request{stage, CurrentWorld(), isNormalStage};
    const bool hasSuccessors = previous && previous->LevelBlock && !previous->LevelBlock->Sucessors.empty();
    if (hasSuccessors && WorldStreamingController->CurrentStageIndex == previousStageIndex)
        request.Continued = previous->LevelBlock;
    request.ChanceForTransition = GetChanceForTransition(isNormalStage);
    request.Transition = GetTransitionType(stage);
    // SelectRandomSideWorldOnSubwaySpawn throws when the list of side worlds is empty, so this
    // kind of transition is not drawn unless one is available.
    if (request.Transition == TransitionType::NormalSideWorld && !IsAnySideWorldAvailable(*RunnerStateData))
        request.ChanceForTransition = NoTransition;

    // A block from the special mode is taken as it is: the validity test applies only to blocks
    // drawn in the loop.
    LevelBlockWithLane* block = TryGetSpecialModeLevelBlock(stage);
    while (!block) {
        block = GetNextLevelBlock(request);
        if (!LevelBlockGeneratorFactory->IsLevelBlockValid(*block)) block = nullptr;
    }
    return {block, &stage};
}

/// A checkpoint does not count as a block, so each block index may claim only one.
bool GameController::ClaimCheckpoint() {
    if (!CheckpointRewardController.CanSpawnCheckpoint()) return false;
    // The exchange stores the current index and compares the old one with it. With 8 stored and 12
    // as the last loaded index it returns true and stores 12; a second call at 12 returns false.
    return std::exchange(LastCheckpointLevelBlockIndex, LastLoadedLevelBlockIndex) != LastLoadedLevelBlockIndex;
}

WorldStage& GameController::GetWorldStage(bool canSpawnCheckpoint, bool& isNormalStage) {
    // A mode that makes its own stages leaves isNormalStage as the caller set it.
    if (_specialModeWorldGenerator && _specialModeWorldGenerator->CustomWorldStageGeneration())
        return Need(_specialModeWorldGenerator->GetNextWorldStage());
    return WorldStreamingController->GetNextWorldStage(canSpawnCheckpoint, LastLoadedLevelBlockIndex, true,
                                                       CharacterPathKinematics->RunningSpeed, isNormalStage);
}

float GameController::GetChanceForTransition(bool isNormalStage) {
    const bool isOnMainRoad = &CurrentWorld() == RunnerStateData->MainWorld &&
                              !CharacterPathKinematics->IsInJetPack() && !CharacterPathKinematics->IsInSubway();
    if (!isOnMainRoad || !isNormalStage || !RunMode().IsEndless()) return NoTransition;
    if (Switches().CoonChaseDebug || Switches().BossFightDebug) return 1;

    // Up to LastSpawnPointIndex only the listed block indices can give a transition; after it the
    // repeating window takes over.
    if (LastLoadedLevelBlockIndex <= LastSpawnPointIndex) {
        const auto point = TransitionSpawnPoints.find(LastLoadedLevelBlockIndex);
        return point == TransitionSpawnPoints.end() ? NoTransition : point->second->SpawnChance / 100;
    }

    const SideWorldSpawnPointWithRange& window = Need(CurrentTurnConfig).RepetableSideWorldSpawnPoint;
    // With a window of 10 to 20 and the last transition at 50, blocks 60 to 70 get the chance. At
    // 71 the count is reset, but blocksSince keeps its 21, so that block gets none.
    const int blocksSince = LastLoadedLevelBlockIndex - LastTransitionLevelBlockIndex;
    if (blocksSince > window.EndSpawn) ResetTransitionCount();
    return window.StartSpawn <= blocksSince && blocksSince <= window.EndSpawn ? window.SpawnChance / 100 : NoTransition;
}

TransitionType GameController::GetTransitionType(const WorldStage& stage) const {
    return RunMode().NextTransition(*this, stage);
}

LevelBlockWithLane* GameController::TryGetSpecialModeLevelBlock(WorldStage& stage) const {
    const bool isCustom = _specialModeWorldGenerator && _specialModeWorldGenerator->CustomLevelBlockGeneration();
    return isCustom ? _specialModeWorldGenerator->GetNextLevelBlock(stage) : nullptr;
}

LevelBlockWithLane* GameController::GetNextLevelBlock(const BlockRequest& request) {
    const std::string& worldName = request.World.WorldName;
    LevelBlockEntry* entry = request.Stage.LevelBlock();
    if (!entry) {
        throw Engine::ArgumentError("worldStage.LevelBlock is null. on world {} on stage {}", worldName,
                                    request.Stage.PlayerSpeed);
    }
    if (!RunnerStateData->IsGameTutorialDone && &request.Stage == &RunnerStateData->MainWorld->VanStage)
        return &Need(TutorialVanLevel);
    if (LevelBlockWithLane* transition = TryGetTransition(request)) return transition;

    const bool isCheckpoint = ContainsStage(request.World.CheckpointStages, &request.Stage);
    // A stage that is neither normal nor a checkpoint ignores the chain and draws from its own
    // entry.
    const bool isSuccessor = request.Continued && (request.IsNormalStage || isCheckpoint);
    // A checkpoint waits for a chain of blocks to end.
    if (isCheckpoint) WorldStreamingController->IsCheckpointPending = isSuccessor;
    if (isSuccessor) return request.Continued->DrawSuccessor();

    const bool isSpecial =
        StaticRandom::NextFloat() <= RunnerStateData->SpecialSegmentsSpawnProbability && entry->HasSpecialLevelBlocks();
    return AsBlockWithLane(isSpecial ? entry->GetSpecialLevelBlock(worldName) : entry->GetLevelBlock(worldName));
}

LevelBlockWithLane* GameController::TryGetTransition(const BlockRequest& request) {
    const bool isForced = ForceTransition || RunMode().IsTransitionForced(*this);
    // A drawn transition never breaks a chain of successors, while a forced one does.
    const bool isDrawn =
        StaticRandom::NextFloat() <= request.ChanceForTransition && !request.Continued && request.IsNormalStage;
    if (!isForced && !isDrawn) return nullptr;

    LevelBlockWithLane* block =
        GetTransitionLevelBlock(request, isForced ? TransitionSpawnType::Forced : TransitionSpawnType::Normal);
    // Returning before the bookkeeping keeps ForceTransition set, so a later block can try again.
    if (!block) return nullptr;

    _modeState->OnTransitionChosen();
    if (RunMode().CountsTransitions()) {
        ForceTransition = false;
        ResetTransitionCount();
    }
    return block;
}

LevelBlockWithLane* GameController::GetTransitionLevelBlock(const BlockRequest& request,
                                                            TransitionSpawnType spawnType) {
    LevelBlockWithLane* block = spawnType == TransitionSpawnType::Forced
                                    ? GetForcedTransitionLevelBlock(request)
                                    : request.Stage.LevelBlock()->GetTransitionLevelBlock(
                                          request.World.WorldName, request.Stage.PlayerSpeed, request.Transition);
    if (!block) return nullptr;

    // SwitchToSideWorld reads these two numbers back from the block, to tell the streaming
    // controller how far the stages had come when the runner left.
    block->TransitionLevelBlockIndex = WorldStreamingController->NumberOfLevelBlocksPerStage;
    block->TransitionCurrentStageIndex = WorldStreamingController->CurrentStageIndex;
    return block;
}

LevelBlockWithLane* GameController::GetForcedTransitionLevelBlock(const BlockRequest& request) {
    LevelBlockEntry& entry = *request.Stage.LevelBlock();
    // A finish line is not tied to a world. Other forced transitions need the main world and a
    // non-empty list; otherwise the answer is null and the caller goes on to an ordinary choice.
    if (request.Transition == TransitionType::FinishLine) {
        RunnerStateData->RaceData.SkippedRace = true;
        return entry.GetFinishLineLevelBlock(request.World.WorldName);
    }
    if (&request.World != RunnerStateData->MainWorld || entry.GetTransitionLevelBlockList(request.Transition).IsEmpty())
        return nullptr;
    return entry.GetTransitionLevelBlock(request.World.WorldName, request.Stage.PlayerSpeed, request.Transition);
}

} // namespace Korvalen::Brisklane
