#include "data/run/IRunnerHud.h"
#include "data/run/RunnerStateData.h"
#include "playtest/Extensions.h"
#include "runner/GameController.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/bossfight/BossFightController.h"
#include "runner/world/bossfight/TruckPlane.h"
#include "runner/world/generation/RareEventSelector.h"

#include <cmath>

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

/// The rare worlds come by chance and seldom; the developer menu's switches call them at once.
const Command RareWorld("rare-world", "boss|chase|off", [](Session&, Arguments& arguments) {
    const std::string world = arguments.Word();
    if (world != "boss" && world != "chase" && world != "off")
        throw Engine::ArgumentError("There is no rare world {}", world);
    GameController::Switches().BossFightDebug = world == "boss";
    GameController::Switches().CoonChaseDebug = world == "chase";
    // The rare worlds take turns; the chase is next after the boss fight.
    if (world == "chase") RareEventSelector::SetLastRareEvent("bossfightworld");
});

std::string StageName(const std::optional<BossFightStage>& stage) {
    if (!stage) return "none";
    return *stage == BossFightStage::Truck ? "truck" : "plane";
}

/// boss.stage, boss.health, boss.rig, boss.door, boss.won, boss.bombs-dropped, boss.bombs-shot, boss.landing;
/// fight.active and fight.stars.
Reading ReadBoss(std::string_view key) {
    const Ref<GameController> game = GameController::Instance();
    if (!game || !game->RunnerStateData) return std::nullopt;
    const BossFightController& fight = *game->BossFightController;
    const BossFightData& data = game->RunnerStateData->BossFightData;
    if (key == "stage") return StageName(data.CurrentStage);
    if (key == "health") return fmt::format("{:.2f}", fight.CurrentHealth);
    if (key == "rig") return std::string(Engine::EnumName(fight.TruckPlane->CurrentState));
    if (key == "won") return data.DidWinPlaneStage ? "yes" : "no";
    if (key == "truck-won") return data.DidWinTruckStage ? "yes" : "no";
    if (key == "door") return fight.TruckPlane->IsBackDoorOpened ? "open" : "shut";
    if (key == "bombs-dropped") return std::to_string(data.BossFightBombsSpawned);
    if (key == "bombs-shot") return std::to_string(data.BossFightBombsShot);
    if (key == "landing") return fight.IsPlayerLandingWithJetpack() ? "yes" : "no";
    if (key == "world") return std::string(game->CurrentWorld().WorldName);
    throw Engine::ArgumentError("There is no key boss.{}", key);
}

Reading ReadFight(std::string_view key) {
    const Ref<GameController> game = GameController::Instance();
    if (!game || !game->RunnerStateData || !game->UiController) return std::nullopt;
    if (key == "active") return game->UiController->RobberFightHud().IsRacoonChaseFightInProgress() ? "yes" : "no";
    if (key == "stars") return std::to_string(static_cast<int>(game->RunnerStateData->RobberFightStarsReached));
    if (key == "hits") return std::to_string(game->RunnerStateData->FightHitCount);
    throw Engine::ArgumentError("There is no key fight.{}", key);
}

/// `chase.minutes`: the whole minutes since a run that met a rare world (the robber chase or the boss fight) last
/// ended, as the current or last run counted them at its start, which decides whether the next rare world is due.
const Value ChaseMinutes("chase.minutes", [](std::string_view) -> Reading {
    const Ref<GameController> game = GameController::Instance();
    if (!game || !game->RunnerStateData) return std::nullopt;
    return fmt::format("{:.0f}", std::floor(game->RunnerStateData->TimeSinceLastCoonChaseFinish));
});

const Value Boss("boss.", &ReadBoss,
                 {"stage", "health", "rig", "won", "truck-won", "door", "bombs-dropped", "bombs-shot", "landing",
                  "world"});
const Value Fight("fight.", &ReadFight, {"active", "stars", "hits"});

} // namespace
} // namespace Korvalen::Playtest
