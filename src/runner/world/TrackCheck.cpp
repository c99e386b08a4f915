#include "runner/world/TrackCheck.h"

#include "bots/policy/GlobalRunnerPathTrainingConfig.h"
#include "bots/policy/RunnerPathBlockPolicy.h"
#include "engine/core/Cast.h"
#include "runner/placeables/ObstacleGroup.h"
#include "runner/placeables/obstacles/FloatingFloorObstacle.h"
#include "runner/placeables/obstacles/Subway.h"
#include "runner/placeables/obstacles/moving/TriggeredMoveObstacle.h"
#include "runner/placeables/obstacles/moving/TriggeredObstacle.h"
#include "runner/world/CheckpointConfig.h"
#include "runner/world/SideWorldSpawnConfig.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/blocks/LaneMeshGenerator.h"
#include "runner/world/blocks/LevelBlockEntry.h"
#include "runner/world/generation/LevelBlockGenerator.h"
#include "runner/world/kit/TrackKit.h"
#include "runner/world/pools/TemplatePoolsConfig.h"

#include "engine/assets/TypeInfo.h"

#include <cmath>
#include <limits>
#include <set>

namespace Korvalen::Brisklane {

namespace {

using Engine::ContentError;

/// A far list holds 250 placeables, and in a flight it is filled for 240 units ahead.
constexpr float MaxPlaceablesPerUnit = 1;
constexpr int RewardsHeldBackByTutorials = 4;

/// Some blocks depend on events, chance or the player's skill.
bool IsAlwaysOffered(const LevelBlockItem& item) {
    const auto* block = Engine::CastTo<const LevelBlockWithLane>(item.ItemValue);
    if (!block) return item.ItemValue != nullptr;
    return item.RandomWeight > 0 && !block->OnlyEnableForUnskilledUsers &&
           !SpecialSegmentLevelBlockGenerator::IsSpecialSegment(*block);
}

LaneMeshData LaneOf(const WorldConfig& world, const LevelBlockWithLane& block) {
    LaneMeshData lane;
    lane.Allocate();
    LaneMeshGenerator::GenerateNewMesh(block, *world.ExtrudeMeshData, lane, {}, true);
    return lane;
}

float LengthOf(const WorldConfig& world, const LevelBlockWithLane& block) {
    const LaneMeshData lane = LaneOf(world, block);
    return lane.EndPosition.z - lane.StartPosition.z;
}

void CheckBlock(const WorldConfig& world, const LevelBlockWithLane& block) {
    const LaneMeshData lane = LaneOf(world, block);
    LaneMeshGenerator::RequireRoom(block, (lane.NumberOfVertices + 1) * block.LaneCount(),
                                   (lane.NumberOfIndices + 1) * block.LaneCount());

    const float length = lane.EndPosition.z - lane.StartPosition.z;
    if (static_cast<float>(block.Placeables2.size()) > length * MaxPlaceablesPerUnit)
        throw ContentError("{} is too crowded: {} placeables in {} units", block.Name, block.Placeables2.size(),
                           length);
}

/// A policy trained on another layout, speed or state space would steer into what is there now; and the arena's
/// bots refuse a table built for another number of lanes than the world's, and run without one.
void CheckRoutePolicy(const WorldConfig& world, const WorldStage& stage, const LevelBlockWithLane& block) {
    const auto& training = Engine::Assets::Require<GlobalRunnerPathTrainingConfig>("Data/RunnerPathTraining");
    if (block.PathPolicy && !block.RunnerPathLayoutSignature.empty() &&
        block.PathPolicy->LevelBlockTrainingSignature != training.TrainingSignatureOf(block.RunnerPathLayoutSignature))
        throw ContentError("The route policy of {} at speed {} is stale; retrain it with tools/scripts/train-routes.sh "
                           "{}_{}",
                           block.Name, stage.PlayerSpeed, block.Name, Math::RoundToInt(stage.PlayerSpeed));
    std::string error;
    if (block.PathPolicy && block.PathPolicy->SerializedOABotRuntimeTableVersion != 0 &&
        !block.PathPolicy->TryPrepareOABotRuntimeUse(std::max(world.NumberOfLanes, 1), error))
        throw ContentError("The route policy of {} at speed {} in {}: {}", block.Name, stage.PlayerSpeed,
                           world.WorldName, error);
}

/// A triggered obstacle has arrived when the runner does: its trigger stands at least its glide's time at the stage's
/// speed, and a little more, before it. Training poses it where it ends, so that is where the runner must meet it.
void CheckTriggerLeads(const WorldStage& stage, const LevelBlockWithLane& block) {
    constexpr float Spare = 2;
    for (const auto& proxy : block.Placeables2) {
        std::optional<float> seconds;
        Vector3 trigger{0};
        if (const auto* timed = Engine::CastTo<const TimedTriggeredObstacleProxyReference>(proxy.get())) {
            seconds = timed->Time;
            trigger = timed->TriggerPosition;
        } else if (const auto* mover = Engine::CastTo<const TriggeredMoveObstacleProxyReference>(proxy.get());
                   mover && !Engine::CastTo<const FloatingFloorObstacleProxyReference>(mover)) {
            // A floating floor's tiles drop on their own delays; it does not glide into place.
            seconds = std::max(mover->MoveDuration, TriggeredMoveObstacle::MinMoveDuration);
            trigger = mover->TriggerPosition;
        }
        if (!seconds) continue;
        const float lead = proxy->Position.z - trigger.z;
        const float needed = *seconds * stage.PlayerSpeed + Spare;
        if (lead < needed)
            throw ContentError("{} at speed {}: a trigger stands {} before its obstacle, and needs {}", block.Name,
                               stage.PlayerSpeed, lead, needed);
    }
}

void CheckTransitions(const WorldConfig& mainWorld, TransitionType type) {
    for (const WorldStage& stage : mainWorld.Stages) {
        if (stage.LevelBlock()->GetTransitionLevelBlockList(type).IsEmpty()) {
            throw ContentError("{} has no {} transition at speed {}", mainWorld.WorldName, Engine::EnumName(type),
                               stage.PlayerSpeed);
        }
    }
}

void CheckTurns(const SideWorldSpawnConfig& turns) {
    int previousEnd = -1;
    for (const SideWorldSpawnPointWithRange& point : turns.SideWorldsSpawnPoints) {
        if (point.StartSpawn <= previousEnd || point.EndSpawn < point.StartSpawn)
            throw ContentError("The spawn points of a turn plan must follow each other without overlapping");
        previousEnd = point.EndSpawn;
    }
}

bool HasPools(const PlaceableObjectProxyReference& proxy, const std::set<int>& pooled) {
    if (const auto* point = Engine::CastTo<const SpawnPointProxyReference>(&proxy)) {
        for (const SpawnPointProxyItemData& item : point->Items) {
            if (!pooled.contains(item.SpawnHashID)) return false;
        }
    }
    if (const auto* group = Engine::CastTo<const ObstacleGroupProxyReference>(&proxy)) {
        for (const auto& member : group->CollidableProxy) {
            if (!HasPools(*member, pooled)) return false;
        }
    }
    return pooled.contains(proxy.HashId);
}

void AddPoolIds(std::set<int>& ids, const TemplatePoolsConfig& config) {
    for (const TemplatePool& pool : config.AllPools()) ids.insert(pool.TemplateSource->HashId);
}

std::vector<LevelBlockWithLane*> BlocksOf(WorldConfig& world) {
    std::vector<LevelBlockWithLane*> blocks;
    for (const WorldStage* stage : world.AllStages()) {
        if (stage->LevelBlock()) std::ranges::copy(stage->LevelBlock()->AllBlocks(), std::back_inserter(blocks));
    }
    return blocks;
}

/// How far into the way up the runner is once his camera has come out of the subway, or none for a way up without one.
std::optional<float> EndOfAscent(const WorldConfig& world, const LevelBlockWithLane& wayUp) {
    for (const auto& proxy : wayUp.Placeables2) {
        for (const auto& [name, placeable] : Need(world.Kit).UsedTemplates()) {
            const auto* subway = Engine::CastTo<const Subway>(placeable.Get());
            if (subway && placeable->HashId == proxy->HashId)
                return proxy->Position.z + subway->SubwayExitSegmentLength;
        }
    }
    return std::nullopt;
}

float ShortestBlock(const WorldConfig& world, const WorldStage& stage) {
    float shortest = std::numeric_limits<float>::max();
    for (const LevelBlockWithLane* block : stage.LevelBlock()->AllBlocks())
        shortest = std::min(shortest, LengthOf(world, *block));
    return shortest;
}

/// Kinds of placeable that no block names: those of modes and events that the game does not have, and those that no
/// world's content uses yet. A kind that gets its content leaves the list.
constexpr std::string_view PlacedElsewhere[] = {
    // Put on the road by spawn points as the run goes
    "MissionItemPickup", "TokenPickup",
    // Races, extraction and the floor-is-lava event
    "SpeedBooster", "SpinningPickup", "OverdrivePickup",
    // No world's content yet
    "AudioTrigger", "HoleFace", "PropShark", "PropShip", "PropWithPromo", "PropWithPromoAndLights", "PropWithRoad",
    "RoadProp", "RedCar", "RollingSnowball", "WaterStream"};

/// Every kind of placeable that the game can make stands in a block of some world, itself or by a kind derived from
/// it, unless it is placed elsewhere.
void CheckEveryPlaceablePlaced(const UniverseConfig& universe) {
    std::vector<const Engine::TypeInfo*> placed;
    std::vector<WorldConfig*> worlds = universe.SecondaryWorlds();
    worlds.push_back(universe.MainWorld);
    for (const WorldConfig* world : worlds) {
        if (!world || !world->Kit) continue;
        for (const auto& [name, placeable] : world->Kit->UsedTemplates()) {
            const PlaceableObject& kind = *placeable;
            placed.push_back(&Engine::TypeInfo::Of(typeid(kind)));
        }
    }
    std::vector<std::string> missing;
    for (const Engine::TypeInfo* type : Engine::TypeInfo::All()) {
        if (!type->CreateObject || !type->IsA(typeid(PlaceableObject))) continue;
        if (std::ranges::find(PlacedElsewhere, type->Name) != std::end(PlacedElsewhere)) continue;
        if (std::ranges::none_of(placed, [&](const Engine::TypeInfo* kind) { return kind->IsA(*type->Type); }))
            missing.push_back(type->Name);
    }
    std::ranges::sort(missing);
    if (!missing.empty()) throw ContentError("No world places {}", fmt::join(missing, ", "));
}

} // namespace

void TrackCheck::World(WorldConfig& world) {
    if (world.Stages.empty() || std::ranges::count(world.Stages, nullptr, &WorldStage::LevelBlock))
        throw ContentError("{} needs stages, each with blocks", world.WorldName);
    if (!world.CheckpointStages.empty() &&
        world.CheckpointStages.size() < world.StartWorldStages.size() + world.Stages.size())
        throw ContentError("{} needs a checkpoint stage for each start stage and each stage", world.WorldName);

    for (const WorldStage* stage : world.AllStages()) {
        if (stage->LevelBlock() &&
            std::ranges::none_of(stage->LevelBlock()->LevelBlockItems.SelectionItems, IsAlwaysOffered)) {
            throw ContentError("A stage of {} at speed {} has no block that is always offered", world.WorldName,
                               stage->PlayerSpeed);
        }
    }
    for (const LevelBlockWithLane* block : BlocksOf(world)) CheckBlock(world, *block);
    for (const WorldStage* stage : world.AllStages()) {
        if (!stage->LevelBlock()) continue;
        for (const LevelBlockWithLane* block : stage->LevelBlock()->AllBlocks()) {
            CheckTriggerLeads(*stage, *block);
            CheckRoutePolicy(world, *stage, *block);
        }
    }
}

// The way back is generated as soon as it comes within the view distance, and its tunnel's blend can only start once
// the camera is out of the subway; so a visit, at its shortest, must keep it out of view until then.
void TrackCheck::WayUp(const WorldConfig& world, bool isLeftAfterEachStage) {
    if (!world.SmallTransitionStage.LevelBlock()) return;
    for (const LevelBlockWithLane* wayUp : world.SmallTransitionStage.LevelBlock()->AllBlocks()) {
        const std::optional<float> ascent = EndOfAscent(world, *wayUp);
        if (!ascent) continue;
        float visit = LengthOf(world, *wayUp);
        for (const WorldStage& stage : world.Stages) {
            const float shortest = static_cast<float>(stage.NumberOfLevels) * ShortestBlock(world, stage);
            visit = isLeftAfterEachStage ? LengthOf(world, *wayUp) + shortest : visit + shortest;
            const bool isLast = &stage == &world.Stages.back();
            const float inView = visit - world.MaxViewDistance;
            if ((isLeftAfterEachStage || isLast) && inView <= *ascent) {
                throw ContentError("{} is too short at speed {}: its way back would come into view {} units into "
                                   "the visit, before the camera is out of the subway at {}",
                                   world.WorldName, stage.PlayerSpeed, inView, *ascent);
            }
        }
    }
}

void TrackCheck::OneLengthPerStage(const WorldConfig& world) {
    for (const WorldStage& stage : world.Stages) {
        if (!stage.LevelBlock()) continue;
        const std::vector<LevelBlockWithLane*> blocks = stage.LevelBlock()->AllBlocks();
        if (blocks.empty()) continue;
        const float length = LengthOf(world, *blocks.front());
        for (const LevelBlockWithLane* block : blocks) {
            if (const float other = LengthOf(world, *block); std::abs(other - length) > 0.01f)
                throw ContentError("{} at speed {}: {} is {} long and {} is {}, but a track's blocks must be of one "
                                   "length",
                                   world.WorldName, stage.PlayerSpeed, blocks.front()->Name, length, block->Name,
                                   other);
        }
    }
}

void TrackCheck::Universe(UniverseConfig& universe) {
    WorldConfig& main = *universe.MainWorld;
    if (!main.VanStage.LevelBlock() || !main.TutorialStages.LevelBlock() || !main.JetPackStage())
        throw ContentError("The main world needs a van stage, a tutorial and a jetpack stage");
    if (std::ssize(main.Stages) <= WorldStreamingController::HeadStartStageIndex)
        throw ContentError("The main world lacks the stage that a head start leads to");
    if (std::ssize(universe.CheckpointConfig->CheckpointRewards) <= RewardsHeldBackByTutorials)
        throw ContentError("No checkpoint reward is left for a player in the tutorials");

    if (std::ranges::any_of(universe.SideWorlds, [&](const WorldConfig* world) { return world != &main; }))
        CheckTransitions(main, TransitionType::NormalSideWorld);
    if (!universe.SpecialWorlds.empty()) CheckTransitions(main, TransitionType::SpecialSideWorld);
    for (const SideWorldSpawnConfig* turns : universe.TurnsConfig) CheckTurns(*turns);
    for (const auto* worlds : {&universe.SideWorlds, &universe.SpecialWorlds}) {
        for (const WorldConfig* world : *worlds) {
            if (world != &main && Need(world).BigTransitionStages.empty())
                throw ContentError("{} has no way back to the main world", world->WorldName);
            if (world != &main && !world->SmallTransitionStage.LevelBlock())
                throw ContentError("{} has no way up from the subway", world->WorldName);
            if (world != &main) WayUp(*world, true);
        }
    }
    if (universe.RacoonChaseWorld) WayUp(*universe.RacoonChaseWorld, false);
    // A yard's runs start in its world.
    for (const WorldConfig* world : universe.SideWorlds) {
        if (!Need(world).VanStage.LevelBlock())
            throw ContentError("{} starts runs but has no van stage", world->WorldName);
    }
    // Their track's length, its splits and the progress shown are a block's length times a number of blocks.
    for (const WorldConfig* world : universe.FixedTrackWorlds()) OneLengthPerStage(*world);
    CheckEveryPlaceablePlaced(universe);
}

void TrackCheck::Pools(const UniverseConfig& universe, const TemplatePoolsConfig& globalPools) {
    std::set<int> globalIds;
    AddPoolIds(globalIds, globalPools);

    std::vector<WorldConfig*> worlds = universe.SecondaryWorlds();
    worlds.push_back(universe.MainWorld);
    for (WorldConfig* world : worlds) {
        std::set<int> pooled = globalIds;
        if (Need(world).ShouldLoadTemplatePoolsOnDemand())
            AddPoolIds(pooled, Need(world->WorldTemplatePoolsConfigRef.Load<WorldTemplatePoolsConfig>()));
        for (const LevelBlockWithLane* block : BlocksOf(*world)) {
            for (const auto& proxy : block->Placeables2) {
                if (!HasPools(*proxy, pooled)) throw ContentError("A placeable of {} has no pool", block->Name);
            }
        }
    }
}

} // namespace Korvalen::Brisklane
