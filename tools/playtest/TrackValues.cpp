#include "playtest/Extensions.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/PlaceableObject.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "runner/world/kit/TrackKit.h"
#include "runner/world/pools/TemplatePoolManager.h"
#include <fmt/ranges.h>
#include <map>

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

int PooledInstances(const GameController& game) {
    int total = 0;
    for (const auto& [hashId, pool] : game.TemplatePoolManager->Pools()) total += pool.TotalCount();
    return total;
}

/// What `track.grown` and `track.grew` count from: each pool's instances at the last `mark-pools`.
std::map<int, int>& PooledAtMark() {
    static std::map<int, int> pooled;
    return pooled;
}

std::map<int, int> PoolSizes(const GameController& game) {
    std::map<int, int> sizes;
    for (const auto& [hashId, pool] : game.TemplatePoolManager->Pools()) sizes[hashId] = pool.TotalCount();
    return sizes;
}

/// The pools that have more instances than at the mark, as "NAME +N (HAD)", for a failure to say what grew.
std::string Grew(const GameController& game) {
    std::vector<std::string> grown;
    for (const auto& [hashId, pool] : game.TemplatePoolManager->Pools()) {
        const auto marked = PooledAtMark().find(hashId);
        const int growth = pool.TotalCount() - (marked == PooledAtMark().end() ? 0 : marked->second);
        const std::string name = pool.TemplateSource ? pool.TemplateSource->ObjectName() : std::to_string(hashId);
        if (growth > 0) grown.push_back(fmt::format("{} +{} ({})", name, growth, pool.TotalCount() - growth));
    }
    return grown.empty() ? "none" : fmt::format("{}", fmt::join(grown, ", "));
}

/// The instances made since the mark beyond half as many again as each pool had then, and three more. Which
/// placeables meet in view is chance, so however long a run has gone, a pool still meets a new peak now and then, but
/// such peaks come ever more rarely, while a pool whose instances are not given back grows with the distance. A pool
/// that was empty at the mark is met for the first time (a flight's blocks, a rare segment), which is no growth.
int Outgrown(const GameController& game) {
    int outgrown = 0;
    for (const auto& [hashId, pool] : game.TemplatePoolManager->Pools()) {
        const auto marked = PooledAtMark().find(hashId);
        if (marked == PooledAtMark().end() || marked->second == 0) continue;
        outgrown += std::max(0, pool.TotalCount() - (marked->second + marked->second / 2 + 3));
    }
    return outgrown;
}

int PooledAtMarkTotal() {
    int total = 0;
    for (const auto& [hashId, count] : PooledAtMark()) total += count;
    return total;
}

/// How many placeables of the world's kit template NAME the track follows now.
Reading TrackedCount(const GameController& game, std::string_view name) {
    const auto& templates = Need(game.CurrentWorld().Kit).UsedTemplates();
    const auto found = templates.find(std::string(name));
    if (found == templates.end()) return std::nullopt;
    int count = 0;
    for (const PlaceableList* list : {&game.NearObstacles, &game.LowFarAwayObjects, &game.HighFarAwayObjects}) {
        for (const auto& placeable : *list) count += placeable && placeable->HashId == found->second->HashId;
    }
    return std::to_string(count);
}

/// The block under the runner, how far he is from the origin, the road ahead of him, all pooled instances, how many
/// of them were made since `mark-pools`, in which pools (`track.grew`) and beyond the headroom of each
/// (`track.outgrown`), and `track.count.NAME`, the placeables of the kit's template NAME.
const Value Track("track.", [](std::string_view key) -> Reading {
    const Ref<GameController> game = GameController::Instance();
    if (!game || !game->ActiveLevelBlockBehaviour) return std::nullopt;

    const float z = game->CharacterPathKinematics->WorldSpacePosition.z;
    if (key == "block") return game->ActiveLevelBlockBehaviour->LevelBlock->Name;
    if (key == "z") return fmt::format("{:.1f}", z);
    if (key == "ahead") return fmt::format("{:.1f}", game->LastGeneratedLevelBlockBehaviour->EndZ() - z);
    if (key == "pooled") return std::to_string(PooledInstances(*game));
    if (key == "grown") return std::to_string(PooledInstances(*game) - PooledAtMarkTotal());
    if (key == "grew") return Grew(*game);
    if (key == "outgrown") return std::to_string(Outgrown(*game));
    if (key.starts_with("count.")) return TrackedCount(*game, key.substr(6));
    throw Engine::ArgumentError("There is no key track.{}", key);
});

/// Starts `track.grown` from the pooled instances there are now.
const Command MarkPools("mark-pools", "",
                        [](Session&, Arguments&) { PooledAtMark() = PoolSizes(*GameController::Instance()); });

/// Lets the runner through everything, for tests of long runs; "invulnerable off" makes him mortal again.
const Command Invulnerable("invulnerable", "[off]", [](Session&, Arguments& arguments) {
    const bool off = !arguments.IsEmpty() && arguments.Word() == "off";
    GameController::Instance()->CharacterPathKinematics->GodMode = !off;
});

/// A cheat for tests that need one layout whatever the track: it takes the obstacles off the road around the runner,
/// leaving the houses and the gold, and puts one obstacle of the world's kit there, this far ahead of him and, with
/// "up HEIGHT", this high above the road.
constexpr float ClearBehind = 10, ClearAhead = 40;

const Command Place("place", "NAME LANE AHEAD [up HEIGHT]", [](Session&, Arguments& arguments) {
    const Ref<GameController> game = GameController::Instance();
    if (!game || !game->ActiveLevelBlockBehaviour) throw Engine::InvalidOperationError("There is no run");
    const auto height = static_cast<float>(arguments.TrailingNumber("up", 0));
    const std::string name = arguments.Word();
    const int lane = static_cast<int>(arguments.Number());
    const auto ahead = static_cast<float>(arguments.Number());

    const WorldConfig& world = game->CurrentWorld();
    const auto& templates = Need(world.Kit).UsedTemplates();
    const auto found = templates.find(name);
    if (found == templates.end()) throw Engine::ArgumentError("{} has no obstacle {}", world.WorldName, name);
    if (lane < 0 || lane >= world.NumberOfLanes)
        throw Engine::ArgumentError("{} has no lane {}", world.WorldName, lane);

    const CharacterPathKinematics& runner = *game->CharacterPathKinematics;
    const float from = runner.WorldSpacePosition.z - ClearBehind, to = from + ClearBehind + ahead + ClearAhead;
    for (auto block = game->ActiveLevelBlockBehaviour; block; block = block->Next())
        block->StopSpawningObstacles(from, to);
    for (PlaceableList* list : {&game->NearObstacles, &game->LowFarAwayObjects, &game->HighFarAwayObjects}) {
        for (int i = list->Count() - 1; i >= 0; --i) {
            PlaceableObject& placeable = *(*list)[i];
            const float z = placeable.Position().z;
            if (!LevelBlockBehaviour::IsObstaclePlaceable(&placeable) || z < from || z > to) continue;
            list->RemoveAt(i);
            game->TemplatePoolManager->Despawn(placeable);
        }
    }

    const Vector3 where = runner.CurrentLanePosition +
                          Vector3(runner.LaneWidth * static_cast<float>(lane - runner.CurrentLane), 0, ahead);
    const auto placeable = game->TemplatePoolManager->Spawn<PlaceableObject>(found->second->HashId);
    placeable->Owner().SetActive(true);
    placeable->GetTransform().SetPositionAndRotation({where.x, height, where.z}, Math::Identity);
    game->LowFarAwayObjects.Add(placeable);
    placeable->OnPlaced(PlaceableObject::PlaceableLocation::Low);
});

} // namespace
} // namespace Korvalen::Playtest
