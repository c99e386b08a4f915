#include "bots/agent/RunnerPathAgentController.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "playtest/Extensions.h"
#include "runner/GameController.h"

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

GameController& Game() {
    const Ref<GameController> game = GameController::Instance();
    if (!game) throw Engine::InvalidOperationError("There is no run controller");
    return *game;
}

/// A cheat, as the route agent's own switch would set it: the route agent drives the player on every block that
/// has a trained policy, at this strength, from the next frame on.
const Command RouteBot("route-bot", "smart|normal|dummy|off", [](Session&, Arguments& arguments) {
    const std::string strength = arguments.Word();
    GameController& game = Game();
    if (strength == "off") {
        game.RunnerPathAgentController->EnableRunnerPathBot = false;
        return;
    }
    static const std::pair<std::string_view, RunnerPathBotStrength> strengths[] = {
        {"smart", RunnerPathBotStrength::Smart},
        {"normal", RunnerPathBotStrength::Normal},
        {"dummy", RunnerPathBotStrength::Dummy},
    };
    for (const auto& [name, value] : strengths) {
        if (strength != name) continue;
        game.RunnerPathAgentController->EnableRunnerPathBot = true;
        game.RunnerPathAgentController->RunnerPathBotDifficulty = value;
        return;
    }
    throw Engine::ArgumentError("The route bot is smart, normal, dummy or off, not \"{}\"", strength);
});

/// `route-bot` reads the strength that is set, or `off`; `route-bot.steering` whether the agent drives the player now
/// (`yes` only on a block with a policy that is ready, and not since a boundary at which it could decide nothing, nor
/// while a hit has him wobbling or slipping, nor while he cannot move, has crashed or stands still, as after a stage's
/// finish), and `route-bot.decisions` how many moves it has chosen on the block.
const Value RouteBotValue("route-bot", [](std::string_view) -> Reading {
    const Ref<GameController> game = GameController::Instance();
    if (!game) return std::nullopt;
    if (!game->RunnerPathAgentController->EnableRunnerPathBot) return "off";
    std::string name = Engine::EnumName(game->RunnerPathAgentController->RunnerPathBotDifficulty);
    for (char& c : name) c = static_cast<char>(std::tolower(c));
    return name;
});

const Value RouteBotDetail("route-bot.", [](std::string_view key) -> Reading {
    const Ref<GameController> game = GameController::Instance();
    if (!game || !game->RunnerPathAgentController) return std::nullopt;
    const auto& agent = *game->RunnerPathAgentController;
    if (key == "steering") return agent.IsSteering() ? "yes" : "no";
    if (key == "decisions") return std::to_string(agent.DecisionCount());
    return std::nullopt;
});

} // namespace
} // namespace Korvalen::Playtest
