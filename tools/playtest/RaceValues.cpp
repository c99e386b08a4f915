#include "app/Main.h"
#include "backend/persistence/UserPrefs.h"
#include "bots/race/MultiplayerBotPathKinematics.h"
#include "character/model/Character3DReference.h"
#include "character/model/CharacterRigController.h"
#include "character/model/CharacterRimLightController.h"
#include "data/run/GameTime.h"
#include "engine/core/Cast.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Portraits.h"
#include "flow/BrskGameStateManager.h"
#include "modes/race/RaceRankingsManager.h"
#include "modes/race/RaceRunState.h"
#include "modes/race/WeeklyRacingManager.h"
#include "playtest/Extensions.h"
#include "playtest/Joined.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/obstacles/rides/Ramp.h"
#include "runner/session/RunnerManager.h"
#include "runner/world/WorldConfig.h"
#include "states/modes/race/ConsumableSelectionState.h"
#include "states/modes/race/RankingsState.h"
#include "ui/home/BuilderCameraController.h"
#include "ui/toolkit/lists/RecyclingList.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

/// The bots that race the player; none in a run without them.
std::span<const Ref<MultiplayerBotPathKinematics>> RaceBotsOf(const GameController& game) {
    const RaceRunState* race = RaceRunState::Find(game);
    return race ? race->RaceBots() : std::span<const Ref<MultiplayerBotPathKinematics>>();
}

/// What each opponent has run through in this race: a bot dodges by replaying a racer's moves, and never collides.
struct ThroughWatch {
    float RaceStart = -1;
    std::array<std::optional<Vector3>, 2> Last;
    std::array<std::set<const CollidableObject*>, 2> Hit;
    std::array<std::string, 2> LastName;
};

ThroughWatch& Through() {
    static ThroughWatch watch;
    return watch;
}

/// What a bot may not pass: solid, not a way up, and not a bar that it slides under.
bool Blocks(const CollidableObject& object, bool isSliding) {
    const auto* obstacle = Engine::CastTo<const Obstacle>(&object);
    return obstacle && obstacle->CollisionConfig() != ObstacleCollisionConfig::Trigger &&
           !Engine::CastTo<const Ramp>(obstacle) && !(isSliding && obstacle->IsDuckable());
}

/// Sweeps each running bot's body, at its feet and at its chest unless it slides, from where it was a frame ago.
const FrameWatch BotsThroughObstacles([] {
    const Ref<GameController> game = GameController::Instance();
    if (!game || !game->RunnerStateData || !game->CollisionController) return;
    ThroughWatch& watch = Through();
    const float start = game->RunnerStateData->RaceData.GameTimeAtStart;
    if (start != watch.RaceStart) watch = {.RaceStart = start};
    const auto bots = RaceBotsOf(*game);
    for (size_t i = 0; i < std::min(bots.size(), watch.Last.size()); ++i) {
        if (!bots[i] || !bots[i]->IsEnabled() || !bots[i]->CanMove) {
            watch.Last[i].reset();
            continue;
        }
        const Vector3 now = bots[i]->WorldSpacePosition;
        const std::optional<Vector3> before = std::exchange(watch.Last[i], now);
        if (!before || glm::distance(*before, now) < 1e-4f || glm::distance(*before, now) > 5) continue;
        for (const float height : {0.35f, 1.1f}) {
            if (height > 1 && bots[i]->IsDucking) continue;
            const Vector3 up(0, height, 0);
            const auto hit = game->CollisionController->RaycastAllObstacles(
                game->NearObstacles, *before + up, glm::normalize(now - *before), glm::distance(*before, now));
            if (!hit || !hit->Object || !Blocks(*hit->Object, bots[i]->IsDucking)) continue;
            if (watch.Hit[i].insert(hit->Object).second) watch.LastName[i] = hit->Object->Name();
        }
    }
});

/// The recorded runs of the track raced on, slowest first; none for a track without them.
const BotRuns* TrackRuns(const GameController& game, const RaceData& race) {
    if (!game.StartWorld || race.TrackIndex < 0 || race.TrackIndex >= std::ssize(game.StartWorld->BotRuns))
        return nullptr;
    const AssetReference& reference = game.StartWorld->BotRuns[static_cast<size_t>(race.TrackIndex)];
    return reference.IsValid() ? reference.Load<BotRuns>() : nullptr;
}

/// Where in the track's runs, slowest first, the run that bot `index` replays stands; -1 when it has none.
int ChosenRun(const GameController& game, const RaceData& race, size_t index) {
    const BotRuns* runs = TrackRuns(game, race);
    if (!runs || std::cmp_greater_equal(index, race.BotRuns.Count())) return -1;
    const auto milliseconds =
        static_cast<std::int64_t>(race.BotRuns[static_cast<int>(index)]->Time.TotalMilliseconds());
    const auto found = std::ranges::find_if(runs->Runs, [&](const BotRun* run) { return run->Time == milliseconds; });
    return found == runs->Runs.end() ? -1 : static_cast<int>(found - runs->Runs.begin());
}

/// One of the race's opponents: "distance" (run from its start), "lane", "height", "replayed" (records played so far),
/// "records", "run" (which of the track's recorded runs it replays: 0 is the slowest), "through" (how many obstacles
/// it has run through in this race) and "through-last" (the last one's name).
Reading BotValue(const MultiplayerBotPathKinematics& bot, size_t index, std::string_view key) {
    if (key == "run") {
        const Ref<GameController> game = GameController::Instance();
        return std::to_string(ChosenRun(*game, game->RunnerStateData->RaceData, index));
    }
    if (key == "through" && index < Through().Hit.size()) return std::to_string(Through().Hit[index].size());
    if (key == "through-last" && index < Through().Hit.size()) return Through().LastName[index];
    if (key == "distance") return fmt::format("{:.1f}", bot.RelativeZPosition());
    if (key == "lane") return std::to_string(bot.CurrentLane);
    if (key == "height") return fmt::format("{:.2f}", bot.WorldSpacePosition.y);
    if (key == "replayed") return std::to_string(bot.LastMoveIndex);
    if (key == "records") return std::to_string(bot.RecievedMoves.size());
    return std::nullopt;
}

/// How many opponents show at all while they run right behind the player, in his line, between him and the camera.
int RivalsHidingThePlayer(const GameController& game) {
    const auto& player = game.CharacterPathKinematics;
    if (!player) return 0;
    return static_cast<int>(std::ranges::count_if(RaceBotsOf(game), [&](const auto& bot) {
        if (!bot || !bot->IsEnabled() || !bot->ActiveCharacterData || !bot->ActiveCharacterData->RimLightController)
            return false;
        const Vector3 offset = player->WorldSpacePosition - bot->WorldSpacePosition;
        const bool inLine = offset.z > 0.6f && std::abs(offset.x) < 0.3f * player->LaneWidth;
        return inLine && bot->ActiveCharacterData->RimLightController->Alpha > 0.05f;
    }));
}

/// The current or last race: "race.finished" (yes or no), "race.time" (seconds to the finish line), "race.track"
/// (the stage raced on), "race.length" (the track's length), "race.place" (the player's), "race.bots" (how many run),
/// "race.runs" (the recorded runs that the track's opponents draw from), "race.hiding" (the opponents that show while
/// they run right behind the player in his line) and "race.botN.KEY" for each opponent. A
/// survival run's "race.health" is the runner's water, "race.checkpoints" the checkpoints passed (the finish counting
/// as one) and "race.obtained" the offer's rewards paid so far.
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
        const auto* survival = Engine::CastTo<const SurvivalOfferData>(race.CurrentOfferData.get());
        return survival ? std::optional(std::to_string(survival->ObtainedRewards.size())) : std::nullopt;
    }
    const Ref<GameController> game = GameController::Instance();
    if (!game) return std::nullopt;
    const auto bots = RaceBotsOf(*game);
    if (key == "bots")
        return std::to_string(std::ranges::count_if(bots, [](const auto& bot) { return bot && bot->IsEnabled(); }));
    if (key == "hiding") return std::to_string(RivalsHidingThePlayer(*game));
    if (key == "runs") {
        const BotRuns* runs = TrackRuns(*game, race);
        return std::to_string(runs ? runs->Runs.size() : 0);
    }
    if (!key.starts_with("bot") || key.size() < 5 || key[4] != '.') return std::nullopt;
    const size_t index = static_cast<size_t>(key[3] - '0');
    if (index >= bots.size() || !bots[index]) return std::nullopt;
    return BotValue(*bots[index], index, key.substr(5));
});

/// "lobby.racers": where the lobby's racers stand on the screen, everything that each of them draws (body, face, gear,
/// shadow) taken together, as "LEFT TOP RIGHT BOTTOM" in a screenshot's pixels counted from the top left.
Reading ReadLobby(std::string_view key) {
    const auto states = BrskGameStateManager::Instance();
    if (key != "racers" || !states) return std::nullopt;
    const auto* state = Engine::CastTo<const ConsumableSelectionState>(states->CurrentState());
    const Ref<RaceUiController> screen = state ? state->UiController() : nullptr;
    if (!screen || !screen->BuilderCamera || !screen->BuilderCamera->Camera) return std::nullopt;
    const Engine::Camera& camera = *screen->BuilderCamera->Camera;
    std::optional<Rect> all;
    for (const auto& head : {screen->PlayerHeadJoint, screen->Bot1HeadJoint, screen->Bot2HeadJoint}) {
        if (!head || !head->Owner().IsActiveInHierarchy()) continue;
        const Ref<CharacterRigController> rig = head->Owner().GetComponentInParent<CharacterRigController>();
        if (!rig) continue;
        const Bounds box = Engine::Portraits::Measure(rig->Owner());
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vector2 point(camera.WorldToScreenPoint(box.Center + box.Extents * signs));
            all = all ? Rect::FromCorners(glm::min(all->Min(), point), glm::max(all->Max(), point))
                      : Rect::FromCorners(point, point);
        }
    }
    if (!all) return std::nullopt;
    const float height = Engine::Screen::Size().y;
    return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", all->x, height - all->Max().y, all->Max().x, height - all->y);
}

const Value Lobby("lobby.", &ReadLobby, {"racers"});

/// A cheat: the streaks stand as after N races won, or not won, in a row.
const Command RaceStreak("race-streak", "won|lost N", [](Session&, Arguments& arguments) {
    const std::string outcome = arguments.Word();
    if (outcome != "won" && outcome != "lost") throw Failure("A race is won or lost, not \"{}\".", outcome);
    const int races = Math::ToInt(arguments.Number());
    UserPrefs::SetInt("GameController.WinStreakKey", outcome == "won" ? races : 0);
    UserPrefs::SetInt("GameController.LooseStreakKey", outcome == "lost" ? races : 0);
    UserPrefs::Save();
});

/// What the rankings screen shows: "filter" (Local, Global or Weekly), "error" (yes while its error view stands in for
/// the list), "rows" (the ranks listed), "views" (how many of them have a row drawn, those in sight), and "first-drawn"
/// and "last-drawn" (the ranks of the first and the last of those, or none).
Reading RankingsScreen(std::string_view key) {
    const auto states = BrskGameStateManager::Instance();
    if (!states || states->CurrentState() != states->RankingsState.Get()) return std::nullopt;
    const RankingsState& state = *states->RankingsState;
    const Ref<RankingsUiController> screen = state.UiController();
    if (key == "filter")
        return std::string(state.Filter == PlayerRankingType::Weekly  ? "Weekly"
                           : state.Filter == PlayerRankingType::Local ? "Local"
                                                                      : "Global");
    if (!screen) return std::nullopt;
    if (key == "error")
        return std::string(screen->NoInternetMessage && screen->NoInternetMessage->IsActiveInHierarchy() ? "yes"
                                                                                                         : "no");
    if (key == "rows") return std::to_string(screen->DataSource.size());
    const RecyclingList& list = *screen->ScrollView;
    if (key == "views")
        return std::to_string(list.StartDataIndex() < 0 ? 0 : list.EndDataIndex() - list.StartDataIndex() + 1);
    if (list.StartDataIndex() < 0) return std::nullopt;
    const int drawn = key == "first-drawn" ? list.StartDataIndex() : list.EndDataIndex();
    if (key == "first-drawn" || key == "last-drawn")
        return std::to_string(screen->DataSource.at(static_cast<std::size_t>(drawn))->Rank);
    return std::nullopt;
}

/// "rankings.loading" (yes or no), "rankings.Local", "rankings.Global" and "rankings.Weekly" (how many are kept), and
/// on the rankings screen "rankings.filter", "rankings.error", "rankings.rows", "rankings.views",
/// "rankings.first-drawn" and "rankings.last-drawn".
Reading ReadRankings(std::string_view key) {
    if (!Main::Instance()) return std::nullopt;
    if (key == "filter" || key == "error" || key == "rows" || key == "views" || key == "first-drawn" ||
        key == "last-drawn")
        return RankingsScreen(key);
    const RaceRankingsManager* found = JoinedManager<RaceRankingsManager>();
    if (!found) return std::nullopt;
    const RaceRankingsManager& rankings = *found;
    if (key == "loading") return std::string(rankings.IsLoading() ? "yes" : "no");
    for (const auto [name, type] :
         {std::pair{"Local", PlayerRankingType::Local}, std::pair{"Global", PlayerRankingType::Global},
          std::pair{"Weekly", PlayerRankingType::Weekly}})
        if (key == name) return std::to_string(rankings.GetRankings(type).size());
    return std::nullopt;
}

const Value Rankings("rankings.", &ReadRankings,
                     {"loading", "Local", "Global", "Weekly", "filter", "error", "rows", "views", "first-drawn",
                      "last-drawn"});

/// "weekly.enabled" (yes or no), "weekly.tournament" (the active one's id, or none), "weekly.state" (of the reward's
/// claim: 0 idle, 1 fetching, 2 to pay, 3 confirming).
Reading ReadWeekly(std::string_view key) {
    const WeeklyRacingManager* found = JoinedManager<WeeklyRacingManager>();
    if (!found) return std::nullopt;
    const WeeklyRacingManager& weekly = *found;
    if (key == "enabled") return std::string(weekly.IsEnabled() ? "yes" : "no");
    if (key == "tournament") return weekly.ActiveTournamentId().value_or("none");
    if (key == "state") return std::to_string(static_cast<int>(weekly.RewardState()));
    return std::nullopt;
}

const Value Weekly("weekly.", &ReadWeekly, {"enabled", "tournament", "state"});

} // namespace
} // namespace Korvalen::Playtest
