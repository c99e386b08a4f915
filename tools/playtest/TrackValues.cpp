#include "playtest/Extensions.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "runner/world/pools/TemplatePoolManager.h"

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

/// The block under the runner, how far he is from the origin, the road ahead of him, and all pooled instances.
const Value Track("track.", [](std::string_view key) -> Reading {
    const Ref<GameController> game = GameController::Instance();
    if (!game || !game->ActiveLevelBlockBehaviour) return std::nullopt;

    const float z = game->CharacterPathKinematics->WorldSpacePosition.z;
    if (key == "block") return game->ActiveLevelBlockBehaviour->LevelBlock->Name;
    if (key == "z") return fmt::format("{:.1f}", z);
    if (key == "ahead") return fmt::format("{:.1f}", game->LastGeneratedLevelBlockBehaviour->EndZ() - z);
    if (key == "pooled") {
        int total = 0;
        for (const auto& [hashId, pool] : game->TemplatePoolManager->Pools()) total += pool.TotalCount();
        return std::to_string(total);
    }
    throw Engine::ArgumentError("There is no key track.{}", key);
});

/// Lets the runner through everything, for tests of long runs.
const Command Invulnerable("invulnerable", "", [](Session&, Arguments&) {
    GameController::Instance()->CharacterPathKinematics->GodMode = true;
});

} // namespace
} // namespace Korvalen::Playtest
