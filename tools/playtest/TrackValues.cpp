#include "playtest/Extensions.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/PlaceableObject.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "runner/world/kit/TrackKit.h"
#include "runner/world/pools/TemplatePoolManager.h"

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

int PooledInstances(const GameController& game) {
    int total = 0;
    for (const auto& [hashId, pool] : game.TemplatePoolManager->Pools()) total += pool.TotalCount();
    return total;
}

/// What `track.grown` counts from.
int& PooledAtMark() {
    static int pooled = 0;
    return pooled;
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
/// of them were made since `mark-pools`, and `track.count.NAME`, the placeables of the kit's template NAME.
const Value Track("track.", [](std::string_view key) -> Reading {
    const Ref<GameController> game = GameController::Instance();
    if (!game || !game->ActiveLevelBlockBehaviour) return std::nullopt;

    const float z = game->CharacterPathKinematics->WorldSpacePosition.z;
    if (key == "block") return game->ActiveLevelBlockBehaviour->LevelBlock->Name;
    if (key == "z") return fmt::format("{:.1f}", z);
    if (key == "ahead") return fmt::format("{:.1f}", game->LastGeneratedLevelBlockBehaviour->EndZ() - z);
    if (key == "pooled") return std::to_string(PooledInstances(*game));
    if (key == "grown") return std::to_string(PooledInstances(*game) - PooledAtMark());
    if (key.starts_with("count.")) return TrackedCount(*game, key.substr(6));
    throw Engine::ArgumentError("There is no key track.{}", key);
});

/// Starts `track.grown` from the pooled instances there are now.
const Command MarkPools("mark-pools", "",
                        [](Session&, Arguments&) { PooledAtMark() = PooledInstances(*GameController::Instance()); });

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
