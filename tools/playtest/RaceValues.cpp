#include "app/Main.h"
#include "bots/race/MultiplayerBotPathKinematics.h"
#include "modes/race/RaceRankingsManager.h"
#include "modes/race/WeeklyRacingManager.h"
#include "playtest/Extensions.h"
#include "runner/GameController.h"
#include "runner/session/RunnerManager.h"

#include <fmt/format.h>

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

/// One of the race's opponents: "distance" (run from its start), "lane", "replayed" (records played so far) and
/// "records".
Reading BotValue(const MultiplayerBotPathKinematics& bot, std::string_view key) {
    if (key == "distance") return fmt::format("{:.1f}", bot.RelativeZPosition());
    if (key == "lane") return std::to_string(bot.CurrentLane);
    if (key == "replayed") return std::to_string(bot.LastMoveIndex);
    if (key == "records") return std::to_string(bot.RecievedMoves.size());
    return std::nullopt;
}

/// The current or last race: "race.finished" (yes or no), "race.time" (seconds to the finish line), "race.track"
/// (the stage raced on), "race.length" (the track's length), "race.place" (the player's), "race.bots" (how many run)
/// and "race.botN.KEY" for each opponent. A survival run's "race.health" is the runner's water, "race.checkpoints" the
/// checkpoints passed (the finish counting as one) and "race.obtained" the offer's rewards paid so far.
const Value Race("race.", [](std::string_view key) -> Reading {
    if (!Main::Instance() || !Main::Instance()->RunnerManager->RunnerStateData) return std::nullopt;
    const RaceData& race = Main::Instance()->RunnerManager->RunnerStateData->RaceData;
    if (key == "finished") return std::string(race.IsFinished() ? "yes" : "no");
    if (key == "time") return fmt::format("{:.3f}", race.TimeAtFinish());
    if (key == "track") return std::to_string(race.TrackIndex);
    if (key == "length") return fmt::format("{:.1f}", race.TrackLength);
    if (key == "place") return std::to_string(race.CurrentPlayer ? race.CurrentPlayer->Place : 0);
    if (key == "health") return fmt::format("{:.1f}", race.CurrentHealth);
    if (key == "checkpoints") return std::to_string(race.NumberOfSurvivalCheckpointPassed);
    if (key == "obtained") {
        const auto* survival = dynamic_cast<const SurvivalOfferData*>(race.CurrentOfferData.get());
        return survival ? std::optional(std::to_string(survival->ObtainedRewards.size())) : std::nullopt;
    }
    const Ref<GameController> game = GameController::Instance();
    if (!game) return std::nullopt;
    const auto& bots = game->MultiplayerBotPathKinematics;
    if (key == "bots")
        return std::to_string(std::ranges::count_if(bots, [](const auto& bot) { return bot && bot->IsEnabled(); }));
    if (!key.starts_with("bot") || key.size() < 5 || key[4] != '.') return std::nullopt;
    const size_t index = static_cast<size_t>(key[3] - '0');
    if (index >= bots.size() || !bots[index]) return std::nullopt;
    return BotValue(*bots[index], key.substr(5));
});

/// "rankings.loading" (yes or no), "rankings.Local", "rankings.Global" and "rankings.Weekly" (how many are kept).
const Value Rankings("rankings.", [](std::string_view key) -> Reading {
    if (!Main::Instance()) return std::nullopt;
    const RaceRankingsManager& rankings = *Main::Instance()->RaceRankingsManager;
    if (key == "loading") return std::string(rankings.IsLoading() ? "yes" : "no");
    for (const auto [name, type] :
         {std::pair{"Local", PlayerRankingType::Local}, std::pair{"Global", PlayerRankingType::Global},
          std::pair{"Weekly", PlayerRankingType::Weekly}})
        if (key == name) return std::to_string(rankings.GetRankings(type).size());
    return std::nullopt;
});

/// "weekly.enabled" (yes or no), "weekly.tournament" (the active one's id, or none), "weekly.state" (of the reward's
/// claim: 0 idle, 1 fetching, 2 to pay, 3 confirming).
const Value Weekly("weekly.", [](std::string_view key) -> Reading {
    if (!Main::Instance()) return std::nullopt;
    const WeeklyRacingManager& weekly = *Main::Instance()->WeeklyRacingManager;
    if (key == "enabled") return std::string(weekly.IsEnabled() ? "yes" : "no");
    if (key == "tournament") return weekly.ActiveTournamentId().value_or("none");
    if (key == "state") return std::to_string(static_cast<int>(weekly.RewardState()));
    return std::nullopt;
});

} // namespace
} // namespace Korvalen::Playtest
