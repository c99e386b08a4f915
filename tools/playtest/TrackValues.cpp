#include "playtest/Extensions.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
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

/// The block under the runner, how far he is from the origin, the road ahead of him, all pooled instances, and how many
/// of them were made since `mark-pools`.
const Value Track("track.", [](std::string_view key) -> Reading {
    const Ref<GameController> game = GameController::Instance();
    if (!game || !game->ActiveLevelBlockBehaviour) return std::nullopt;

    const float z = game->CharacterPathKinematics->WorldSpacePosition.z;
    if (key == "block") return game->ActiveLevelBlockBehaviour->LevelBlock->Name;
    if (key == "z") return fmt::format("{:.1f}", z);
    if (key == "ahead") return fmt::format("{:.1f}", game->LastGeneratedLevelBlockBehaviour->EndZ() - z);
    if (key == "pooled") return std::to_string(PooledInstances(*game));
    if (key == "grown") return std::to_string(PooledInstances(*game) - PooledAtMark());
    throw Engine::ArgumentError("There is no key track.{}", key);
});

/// Starts `track.grown` from the pooled instances there are now.
const Command MarkPools("mark-pools", "",
                        [](Session&, Arguments&) { PooledAtMark() = PooledInstances(*GameController::Instance()); });

/// Lets the runner through everything, for tests of long runs.
const Command Invulnerable("invulnerable", "", [](Session&, Arguments&) {
    GameController::Instance()->CharacterPathKinematics->GodMode = true;
});

} // namespace
} // namespace Korvalen::Playtest
