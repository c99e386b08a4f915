/*
 * Asks the server for rankings and turns its reply into one flat list, in which each entry carries
 * its ranking type. A request first passes the cooldown and network checks; the client then
 * answers through the finish, error or cancel handler, and all three end in Finish, which raises
 * OnComplete. The list is rebuilt only by a reply that could be read, so a failed request leaves
 * the earlier rankings in place.
 */
#include "modes/race/RaceRankingsManager.h"

#include "foundation/game/BqLogger.h"
#include "foundation/localization/L10n.h"
#include "foundation/util/OutsideValues.h"
#include "modes/race/MultiplayerManager.h"
#include "modes/race/RankingsReply.h"
#include "modes/race/WeeklyRacingManager.h"
#include "modes/rest/ApiClient.h"
#include "platform/native/AppPlugin.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/BrskBackendHelper.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {
namespace {

/// Where the reply lists the rows of a ranking, for a report.
std::string_view ListOf(PlayerRankingType type) {
    switch (type) {
    case PlayerRankingType::Global: return R"("rM"."ALL_TIME"."g")";
    case PlayerRankingType::Local: return R"("rM"."ALL_TIME"."c")";
    case PlayerRankingType::Weekly: return R"("rM"."WEEKLY"."g")";
    }
    return "its lists";
}

} // namespace

RaceRankingsManager::RaceRankingsManager()
    : LastRankingsRefresh(Engine::Clock::Monotonic()), _client(std::make_unique<RankingsClient>()) {}

RaceRankingsManager::~RaceRankingsManager() = default;

// More than a query: when the weekly points differ from those last seen, it stores the new figure
// and reports no cooldown, so one fetch gets through. If the points go from 120 to 150, the first
// call returns false and the next one falls through to the time check.
bool RaceRankingsManager::IsOnCooldown() {
    // With nothing kept there is nothing to show, so a fetch is allowed however recent the last
    // one was.
    if (_rankings.empty()) return false;
    const int cooldown = WeeklyRacingManager->RankingsRefreshCooldown;
    // A cooldown of zero or less turns the wait off, as does having no active weekly race.
    if (!WeeklyRacingManager->ActiveWeeklyRacingConfig() || !WeeklyRacingManager->Enabled || cooldown <= 0)
        return false;
    const std::int64_t points = PersistenceManager->UserEntity()->WeeklyRacePoints;
    if (points != LastRankingsRefreshWeeklyRacePoints) {
        LastRankingsRefreshWeeklyRacePoints = points;
        return false;
    }
    return Engine::Clock::Monotonic() - LastRankingsRefresh < TimeSpan::FromMinutes(cooldown);
}

void RaceRankingsManager::GetRankings(bool force) {
    // Without a server there is nobody to ask, as without a network.
    const std::string server = BackendHelper->ServerBaseUrl();
    if (!force && IsOnCooldown()) return OnComplete.Raise(&_rankings);
    if (!AppPlugin::IsNetworkAvailable() || server.empty()) {
        // Listeners still get the kept list here, whereas a failed request sends them null; the
        // cleared flag tells them that it is no fresh answer.
        _answered = false;
        return OnComplete.Raise(&_rankings);
    }

    ApiClient::BaseUrl() = server;
    _client->EncodedAccountId = GetEncodedAccountId();
    _client->GetRankings({Guarded(this, [this] { OnGetCancel(); }),
                          Guarded(this, [this](const RankingsReply& reply) { OnGetFinish(reply); }),
                          Guarded(this, [this](std::exception_ptr error) { OnGetError(error); })});
    // The cooldown counts from the request, not from its answer, so a failed request also delays
    // the next one while older rankings are kept.
    LastRankingsRefresh = Engine::Clock::Monotonic();
    _isLoading = true;
}

std::vector<PlayerRanking> RaceRankingsManager::GetRankings(PlayerRankingType type) const {
    std::vector<PlayerRanking> result;
    std::ranges::copy_if(_rankings, std::back_inserter(result),
                         [type](const PlayerRanking& ranking) { return ranking.RankingType == type; });
    return result;
}

void RaceRankingsManager::OnGetFinish(const RankingsReply& reply) {
    _isLoading = false;
    _answered = true;
    GetPlayerRankings(reply);
    Finish(&_rankings);
}

void RaceRankingsManager::OnGetFinish(std::string_view reply) {
    // The optional carries the parsed reply out of the try block, so only a reply that cannot be
    // read is treated as a failed request, not an error raised while its rankings are taken in.
    std::optional<RankingsReply> read;
    try {
        read = RankingsReply::Read(reply);
    } catch (const Engine::FormatError&) {
        return OnGetError(std::current_exception()); // told of by the door
    }
    OnGetFinish(*read);
}

void RaceRankingsManager::OnGetError(std::exception_ptr) {
    _isLoading = false;
    _answered = false;
    Finish(nullptr);
}

void RaceRankingsManager::OnGetCancel() {
    _isLoading = false;
    _answered = false;
    Finish(nullptr);
}

// Listeners receive a pointer to the member list itself, which the next readable reply clears and
// refills, so rows needed for longer must be copied.
void RaceRankingsManager::Finish(const std::vector<PlayerRanking>* rankings) {
    OnComplete.Raise(rankings);
}

std::vector<PlayerRanking> RaceRankingsManager::GetPlayerRankings(const RankingsReply& reply) {
    _rankings.clear();
    // Claims are handed over before the rankings are looked at, so a reply that has claims but no
    // rankings still delivers them. Such a reply leaves the list empty and the percentages at
    // zero.
    WeeklyRacingManager->SetRewardToClaim(reply.Claims);
    GlobalPercentage = LocalPercentage = WeeklyPercentage = 0;
    if (!reply.Rankings) return _rankings;
    if (const auto& allTime = reply.Rankings->AllTime) {
        GlobalPercentage = allTime->GlobalShare;
        GetPlayerRankingsByType(allTime->Global, PlayerRankingType::Global);
        LocalPercentage = allTime->LocalShare;
        GetPlayerRankingsByType(allTime->Local, PlayerRankingType::Local);
    }
    if (const auto& weekly = reply.Rankings->Weekly) {
        WeeklyPercentage = weekly->GlobalShare;
        GetPlayerRankingsByType(weekly->Global, PlayerRankingType::Weekly);
    }
    return _rankings;
}

void RaceRankingsManager::GetPlayerRankingsByType(const std::vector<std::optional<RankingRowSent>>& rows,
                                                  PlayerRankingType type) {
    // Holds views of the ids in the rows, which outlive this call. It starts empty for each
    // ranking, so a player may stand in both the global and the weekly one, while ids A, B, A
    // within one ranking keep only the first two rows.
    std::vector<std::string_view> listed;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (!rows[index]) {
            // Told of with its refusal as it was read; the analytics log keeps where it lay.
            BqLogger::LogError(fmt::format("QV-13367 - Exception while parsing rank: {0}, exception: {1}",
                                           fmt::format("{}[{}]", ListOf(type), index), "the row was refused"));
            continue;
        }
        const RankingRowSent& row = *rows[index];
        // A player holds one place in a ranking: a second row of theirs would show them twice, and pin either.
        if (row.Id && std::ranges::find(listed, *row.Id) != listed.end()) {
            Enterprise::Outside::Refuse(fmt::format("A row of the rankings at {}", ListOf(type)),
                                        Enterprise::Outside::RefusedError("the player {:?} is listed already",
                                                                          Enterprise::Outside::Shown(*row.Id)));
            continue;
        }
        // A row without an id cannot be matched to another, so it is kept without a duplicate
        // check.
        if (row.Id) listed.push_back(*row.Id);
        _rankings.push_back(GetPlayerRanking(row, type));
    }
}

PlayerRanking RaceRankingsManager::GetPlayerRanking(const RankingRowSent& row, PlayerRankingType type) const {
    // Until a configuration names the player's backend id, the server knows the player by the id that each request
    // carries, as the settings screen shows it.
    const std::string udid = BackendHelper->Udid.value_or("");
    const std::string playerId = udid.empty() ? AppPlugin::Uid() : udid;
    // An absent id equals no string, so a row without one is never marked as the local player's.
    PlayerRanking ranking{.Name = Nickname::Read(row.Name.value_or(""), Nickname::Length::AsSent),
                          .CountryCode = row.CountryCode.value_or(""),
                          .Points = row.Points,
                          .Rank = row.Place,
                          .RankingType = type,
                          .IsLocalPlayer = row.Id == playerId};
    // In Chinese, other players' names are replaced by random ones, drawn again for each reply, so
    // the same player can appear under a new name after a refresh.
    if (L10n::IsLanguage("zh") && !ranking.IsLocalPlayer)
        ranking.Name = Nickname::Read(MultiplayerManager::GetRandomChineseName());
    return ranking;
}

} // namespace Korvalen::Brisklane
