// The rivals of an arena stage, as a player would see them, and what they have done.
#include "app/Main.h"
#include "bots/arena/ObstacleArenaBotPathKinematics.h"
#include "bots/policy/GlobalRunnerPathTrainingConfig.h"
#include "bots/race/BotAnimationController.h"
#include "character/model/CharacterInstance.h"
#include "character/props/CharacterPropsController.h"
#include "engine/core/Enum.h"
#include "flow/BrskGameStateManager.h"
#include "meta/collection/Character3DManager.h"
#include "modes/arena/ObstacleArenaController.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "playtest/Extensions.h"
#include "playtest/Joined.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/session/RunnerManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

ObstacleArenaManager* Tournament() {
    return JoinedManager<ObstacleArenaManager>();
}

const char* YesNo(bool value) {
    return value ? "yes" : "no";
}

const char* StrengthName(RunnerPathBotStrength strength) {
    switch (strength) {
    case RunnerPathBotStrength::Normal: return "normal";
    case RunnerPathBotStrength::Dummy: return "dummy";
    default: return "smart";
    }
}

std::string TransportName(const CharacterInstance* character) {
    const auto props = character ? character->CharacterPropsController() : nullptr;
    if (!props) return "none";
    if (props->IsBicycleAttached) return "bicycle";
    if (props->IsSkateboarding) return "skateboard";
    return "none";
}

/// One rival: "lane", "ahead" (units in front of the player; negative behind), "height", "strength", "transport",
/// "marked" (chosen for elimination and not out yet), "crashed", "crash-mode", "policy" (yes while its block has one
/// it can follow), "active", "decisions", "jumps", "ducks", "lane-changes", "on-obstacles" (slices ended on top of
/// one), "character".
Reading BotValue(const ObstacleArenaBotPathKinematics& bot, const CharacterInstance* character, float playerZ,
                 std::string_view key) {
    if (key == "lane") return std::to_string(bot.CurrentLane);
    if (key == "ahead") return fmt::format("{:.1f}", bot.WorldSpacePosition.z - playerZ);
    if (key == "height") return fmt::format("{:.2f}", bot.WorldSpacePosition.y);
    if (key == "strength") return std::string(StrengthName(bot.RuntimeStrength()));
    if (key == "transport") return TransportName(character);
    if (key == "marked") return std::string(YesNo(bot.HasPendingScheduledElimination()));
    if (key == "crashed") return std::string(YesNo(bot.GameOver));
    if (key == "crash-mode") return bot.GameOver ? std::string(Engine::EnumName(bot.CurrentCrashMode)) : "none";
    if (key == "policy") return std::string(YesNo(bot.CurrentPolicy() != nullptr));
    if (key == "active") return std::string(YesNo(bot.IsEnabled()));
    if (key == "speed") return fmt::format("{:.2f}", bot.CurrentSpeed);
    if (key == "decisions") return std::to_string(bot.MoveCounts().Decisions);
    if (key == "jumps") return std::to_string(bot.MoveCounts().Jumps);
    if (key == "ducks") return std::to_string(bot.MoveCounts().Ducks);
    if (key == "lane-changes") return std::to_string(bot.MoveCounts().LaneChanges);
    if (key == "on-obstacles") return std::to_string(bot.MoveCounts().SlicesOnObstacles);
    if (key == "character") return character ? character->GetCustomization().Id : "none";
    return std::nullopt;
}

template <class Count>
int Sum(const std::vector<Ref<ObstacleArenaBotPathKinematics>>& bots, Count count) {
    int sum = 0;
    for (const auto& bot : bots)
        if (bot) sum += count(*bot);
    return sum;
}

/// The tournament's "arena.stage" (the stage to play, 1 to 3, or "reward" once the last is won) and "arena.owed" (what
/// the stages and the final prize won before the game ended still owe, as "bar-gold:300 magnet:3 character/pip:1", or
/// "none"). The stage's field:
/// "arena.alive" (players still in, the player among them), "arena.bots" (rivals loaded),
/// "arena.bots-running" (neither out nor on their way out), "arena.bots-marked", "arena.bots-crashed",
/// "arena.bots-with-transport", "arena.bots-characters" (loaded bot characters), the sums "arena.bots-jumps",
/// "-ducks", "-lane-changes", "-decisions", "-on-obstacles", "-unmarked-crashes", "arena.bots-on-rope" (playing the
/// outro on their ladders), "arena.bots-with-policy", and "arena.botN.KEY" for each rival (N from 0).
const Value ArenaBots("arena.", [](std::string_view key) -> Reading {
    const auto main = Main::Instance();
    const Ref<GameController> game = GameController::Instance();
    if (key == "stage") {
        const ObstacleArenaManager* tournament = Tournament();
        if (!tournament) return std::nullopt;
        const auto stage = tournament->CurrentStage();
        return stage == ObstacleArenaStage::Reward ? "reward" : std::to_string(static_cast<int>(stage) + 1);
    }
    if (key == "owed") {
        if (!Tournament()) return std::nullopt;
        const ObstacleArenaManager& tournament = *Tournament();
        const auto reached = tournament.TournamentUnderWay();
        const auto session = tournament.GetTournamentRewardSession();
        if (!reached || !session) return "none";
        std::map<std::string, int> owed;
        for (const auto& stage : session->StageRewards)
            if (stage.Stage < *reached)
                for (const auto& reward : stage.Rewards)
                    if (!reward.Collected && ObstacleArenaManager::IsStageReward(reward))
                        owed[reward.CurrencyId] += reward.Amount;
        // The final prize may be of any kind: a character or a ride is named with its kind, as "character/pip:1".
        const auto& last = session->FinalReward;
        if (*reached == ObstacleArenaStage::Reward && last && !last->Collected) {
            std::string kind = Engine::EnumName(last->Type);
            std::ranges::transform(kind, kind.begin(), [](unsigned char letter) { return std::tolower(letter); });
            owed[last->Type == RewardType::Currency ? last->CurrencyId : kind + "/" + last->CurrencyId] += last->Amount;
        }
        std::string text;
        for (const auto& [id, amount] : owed) text += fmt::format("{}{}:{}", text.empty() ? "" : " ", id, amount);
        return text.empty() ? "none" : text;
    }
    if (key == "alive") {
        if (!main || !main->RunnerManager->RunnerStateData) return std::nullopt;
        return std::to_string(main->RunnerManager->RunnerStateData->ObstacleArenaData.AlivePlayersCount());
    }
    // The scene's controller keeps the last stage's bots once its run is over.
    const auto found =
        game ? game->GetComponentInChildren<ObstacleArenaController>(Engine::Search::IncludeInactive) : nullptr;
    if (!found) return std::nullopt;
    const ObstacleArenaController& arena = *found;
    const auto& bots = arena.BotPathKinematics();
    const auto& characters = arena.Bots();
    if (key == "bots")
        return std::to_string(std::ranges::count_if(bots, [](const auto& bot) { return static_cast<bool>(bot); }));
    if (key == "bots-running") return std::to_string(Sum(bots, [](const auto& bot) { return bot.IsActive() ? 1 : 0; }));
    if (key == "bots-marked")
        return std::to_string(Sum(bots, [](const auto& bot) { return bot.HasPendingScheduledElimination() ? 1 : 0; }));
    if (key == "bots-crashed") return std::to_string(Sum(bots, [](const auto& bot) { return bot.GameOver ? 1 : 0; }));
    if (key == "bots-with-transport")
        return std::to_string(std::ranges::count_if(
            characters, [](const auto& character) { return character && TransportName(character.Get()) != "none"; }));
    if (key == "bots-characters")
        return std::to_string(main ? main->Character3DManager->GetLoadedBotInstances().size() : 0);
    if (key == "bots-jumps") return std::to_string(Sum(bots, [](const auto& bot) { return bot.MoveCounts().Jumps; }));
    if (key == "bots-ducks") return std::to_string(Sum(bots, [](const auto& bot) { return bot.MoveCounts().Ducks; }));
    if (key == "bots-lane-changes")
        return std::to_string(Sum(bots, [](const auto& bot) { return bot.MoveCounts().LaneChanges; }));
    if (key == "bots-decisions")
        return std::to_string(Sum(bots, [](const auto& bot) { return bot.MoveCounts().Decisions; }));
    if (key == "bots-unmarked-crashes")
        return std::to_string(Sum(bots, [](const auto& bot) { return bot.MoveCounts().UnmarkedCrashes; }));
    if (key == "bots-on-rope")
        return std::to_string(Sum(bots, [](const auto& bot) {
            return bot.CharacterAnimationController && bot.CharacterAnimationController->IsRopeOutroActive ? 1 : 0;
        }));
    if (key == "bots-with-policy")
        return std::to_string(Sum(bots, [](const auto& bot) { return bot.CurrentPolicy() ? 1 : 0; }));
    if (key == "bots-on-obstacles")
        return std::to_string(Sum(bots, [](const auto& bot) { return bot.MoveCounts().SlicesOnObstacles; }));
    if (!key.starts_with("bot")) return std::nullopt;
    const size_t dot = key.find('.');
    if (dot == std::string_view::npos || dot <= 3) return std::nullopt;
    size_t index = 0;
    for (const char digit : key.substr(3, dot - 3)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        index = index * 10 + static_cast<size_t>(digit - '0');
    }
    if (index >= bots.size() || !bots[index]) return std::nullopt;
    const CharacterInstance* character = index < characters.size() ? characters[index].Get() : nullptr;
    return BotValue(*bots[index], character, game->CharacterPathKinematics->WorldSpacePosition.z, key.substr(dot + 1));
});

} // namespace
} // namespace Korvalen::Playtest
