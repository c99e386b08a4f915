#include "data/run/RunnerConfiguration.h"
#include "engine/assets/Assets.h"
#include "engine/core/Cast.h"
#include "engine/render/Camera.h"
#include "playtest/Extensions.h"
#include "runner/GameController.h"
#include "runner/camera/CameraFollowPlayer.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/obstacles/Subway.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStage.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockEntry.h"
#include "runner/world/generation/LevelBlockGeneratorFactory.h"

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

/// The name of the world that the runner is in.
const Value World("world", [](std::string_view) -> Reading {
    const Ref<GameController> game = GameController::Instance();
    if (!game || !game->ActiveLevelBlockBehaviour) return std::nullopt;
    return game->ActiveLevelBlockBehaviour->WorldConfig->WorldName;
});

/// Whether the runner is on the way down a subway, or up out of one.
const Value Subway("subway.", [](std::string_view key) -> Reading {
    const Ref<GameController> game = GameController::Instance();
    if (!game || !game->CharacterPathKinematics) return std::nullopt;
    const CharacterPathKinematics& runner = *game->CharacterPathKinematics;
    if (key == "descending") return runner.DescendIntoSubway ? "yes" : "no";
    if (key == "ascending") return runner.AscendFromSubway ? "yes" : "no";
    throw Engine::ArgumentError("There is no key subway.{}", key);
});

/// The run camera's field of view, in whole degrees.
const Value CameraFov("camera.fov", [](std::string_view) -> Reading {
    const Ref<GameController> game = GameController::Instance();
    if (!game || !game->CameraFollowPlayer || !game->CameraFollowPlayer->Camera) return std::nullopt;
    return std::to_string(Math::ToInt(game->CameraFollowPlayer->Camera->FieldOfView));
});

/// A cheat: the subways of this run lead to the side or special world of that name, as if it were the only one
/// unlocked. The obstacle arena's road is reached like a side world.
const Command LeadTo("lead-to", "WORLD", [](Session&, Arguments& arguments) {
    const std::string name = arguments.Word();
    const Ref<GameController> game = GameController::Instance();
    if (!game || !game->RunnerStateData) throw Failure("There is no run.");

    const UniverseConfig& universe = *game->UniverseConfig;
    for (const auto* worlds : {&universe.SideWorlds, &universe.SpecialWorlds}) {
        for (WorldConfig* world : *worlds) {
            if (!world || world->WorldName != name) continue;
            auto& available = game->RunnerStateData->AvailableSideWorldsForTransition;
            available.Clear();
            available.Add(world);
            // A special world is reached through its own entrance, which then comes every time; a side world only
            // through a subway, which then always comes instead.
            const bool isSpecial = worlds == &universe.SpecialWorlds;
            if (isSpecial) game->LevelBlockGeneratorFactory->SpecialSideWorldSelector.Initialize({world}, {});
            game->RunnerConfiguration->SpecialWorldEntranceSpawnChance = isSpecial ? 1 : 0;
            return;
        }
    }
    if (WorldConfig* arena = universe.ObstacleArenaWorld; arena && arena->WorldName == name) {
        auto& available = game->RunnerStateData->AvailableSideWorldsForTransition;
        available.Clear();
        available.Add(arena);
        game->RunnerConfiguration->SpecialWorldEntranceSpawnChance = 0;
        return;
    }
    throw Failure(fmt::format("There is no side or special world {}.", name));
});

/// The nearest subway ahead of the runner that leads somewhere, or none.
const Brisklane::Subway* NextSubway(const GameController& game) {
    const float z = game.CharacterPathKinematics->WorldSpacePosition.z;
    const Brisklane::Subway* nearest = nullptr;
    for (const PlaceableList* list : {&game.NearObstacles, &game.LowFarAwayObjects}) {
        for (const auto& placeable : *list) {
            const auto* subway = Engine::CastTo<const Brisklane::Subway>(placeable.Get());
            if (!subway || !subway->SideWorld || subway->Position().z < z) continue;
            if (!nearest || subway->Position().z < nearest->Position().z) nearest = subway;
        }
    }
    return nearest;
}

/// Asks for a way off the main street and steers into its lane as a player would, until the runner goes down a
/// subway; one that he passes by, in a flight say, is asked for again.
const Command TakeSubway("take-subway", "S", [](Session& session, Arguments& arguments) {
    const double end = session.Elapsed() + arguments.Number();
    while (session.Elapsed() < end) {
        GameController& game = *GameController::Instance();
        const CharacterPathKinematics& runner = *game.CharacterPathKinematics;
        if (runner.DescendIntoSubway) return;

        const Brisklane::Subway* subway = NextSubway(game);
        if (!subway) game.ForceTransition = true;
        const float x = subway ? subway->Position().x : 0;
        const int lane = x < 0 ? 0 : x > 0 ? 2 : 1;
        if (subway && !runner.ChangingLane && runner.CanMove && lane != runner.CurrentLane)
            session.Swipe(lane < runner.CurrentLane ? Direction::Left : Direction::Right);
        else
            session.Frame();
    }
    throw Failure("The runner went down no subway.");
});

/// A cheat: the next block that may be a way out of the main street is one.
const Command Transition("transition", "",
                         [](Session&, Arguments&) { GameController::Instance()->ForceTransition = true; });

/// A cheat for tests of the main street, given before their run: this game has no special worlds, and so no entrance
/// to one, the main street has no gates to the rare worlds, and the run draws its chances just as it did before there
/// were any.
const Command MainStreet("main-street", "", [](Session&, Arguments&) {
    UniverseConfig& universe = Need(Engine::Assets::Load<UniverseConfig>("Data/UniverseConfig"));
    universe.SpecialWorlds.clear();
    for (WorldStage& stage : Need(universe.MainWorld).Stages) {
        if (!stage.LevelBlock()) continue;
        stage.LevelBlock()->BossFightTransitionLevelBlockItems.SelectionItems.clear();
        stage.LevelBlock()->CoonChaseTransitionLevelBlockItems.SelectionItems.clear();
    }
});

/// Ends `invulnerable`.
const Command Vulnerable("vulnerable", "", [](Session&, Arguments&) {
    GameController::Instance()->CharacterPathKinematics->GodMode = false;
});

} // namespace
} // namespace Korvalen::Playtest
