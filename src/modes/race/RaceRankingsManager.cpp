#include "modes/race/RaceRankingsManager.h"

#include "engine/core/text/Parse.h"
#include "foundation/game/BqLogger.h"
#include "foundation/localization/L10n.h"
#include "foundation/util/OutsideValues.h"
#include "modes/race/MultiplayerManager.h"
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

/// A share of the players in percent, or 0, which shows none, for one that is not there or is no share.
double Share(const JSONNode& value, std::string_view what) {
    if (!value.Text()) return 0;
    const double share = value.AsDouble();
    if (share >= 0 && share <= 100) return share;
    Enterprise::Outside::Refuse(what, Enterprise::Outside::RefusedError("{} is outside 0 to 100", share));
    return 0;
}

} // namespace

RaceRankingsManager::RaceRankingsManager()
    : LastRankingsRefresh(Engine::Clock::Monotonic()), _client(std::make_unique<RankingsClient>()) {}

RaceRankingsManager::~RaceRankingsManager() = default;

bool RaceRankingsManager::IsOnCooldown() {
    if (_rankings.empty()) return false;
    const int cooldown = WeeklyRacingManager->RankingsRefreshCooldown;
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
    if ((!force && IsOnCooldown()) || !AppPlugin::IsNetworkAvailable() || server.empty())
        return OnComplete.Raise(&_rankings);

    ApiClient::BaseUrl() = server;
    _client->EncodedAccountId = GetEncodedAccountId();
    _client->GetRankings({Guarded(this, [this] { OnGetCancel(); }),
                          Guarded(this, [this](const JSONNode& reply) { OnGetFinish(reply); }),
                          Guarded(this, [this](std::exception_ptr error) { OnGetError(error); })});
    LastRankingsRefresh = Engine::Clock::Monotonic();
    _isLoading = true;
}

std::vector<PlayerRanking> RaceRankingsManager::GetRankings(PlayerRankingType type) const {
    std::vector<PlayerRanking> result;
    std::ranges::copy_if(_rankings, std::back_inserter(result),
                         [type](const PlayerRanking& ranking) { return ranking.RankingType == type; });
    return result;
}

void RaceRankingsManager::OnGetFinish(const JSONNode& reply) {
    _isLoading = false;
    GetPlayerRankings(reply);
    Finish(&_rankings);
}

void RaceRankingsManager::OnGetError(std::exception_ptr) {
    _isLoading = false;
    Finish(nullptr);
}

void RaceRankingsManager::OnGetCancel() {
    _isLoading = false;
    Finish(nullptr);
}

void RaceRankingsManager::Finish(const std::vector<PlayerRanking>* rankings) {
    OnComplete.Raise(rankings);
}

std::vector<PlayerRanking> RaceRankingsManager::GetPlayerRankings(const JSONNode& reply) {
    _rankings.clear();
    const JSONNode claims = reply[RankingsClient::ClaimsKey];
    WeeklyRacingManager->SetRewardToClaim(claims ? JSONNode(SimpleJsonUtils::EnsureJsonArray(claims)) : JSONNode());
    const JSONNode lists = reply["rM"];
    if (!lists) return _rankings;

    const JSONNode allTime = lists["ALL_TIME"];
    const JSONNode weekly = lists["WEEKLY"];
    GlobalPercentage = Share(allTime["gP"], "The rankings' all-time share");
    GetPlayerRankingsByType(allTime["g"], PlayerRankingType::Global);
    LocalPercentage = Share(allTime["cP"], "The rankings' share in the country");
    GetPlayerRankingsByType(allTime["c"], PlayerRankingType::Local);
    WeeklyPercentage = Share(weekly["gP"], "The rankings' weekly share");
    GetPlayerRankingsByType(weekly["g"], PlayerRankingType::Weekly);
    return _rankings;
}

void RaceRankingsManager::GetPlayerRankingsByType(const JSONNode& entries, PlayerRankingType type) {
    if (!entries || !entries.IsArray()) return;
    for (const JSONNode& entry : entries.Childs()) {
        if (auto ranking = GetPlayerRanking(entry, type)) _rankings.push_back(std::move(*ranking));
    }
}

std::optional<PlayerRanking> RaceRankingsManager::GetPlayerRanking(const JSONNode& entry,
                                                                   PlayerRankingType type) const {
    try {
        if (!entry.IsObject()) throw Engine::FormatError("not an object");
        // A place and its points are counts, shown however many digits they take: a text with more than the number,
        // or one below 0, drops the entry.
        const auto number = [&entry](const char* key) {
            const auto text = entry[key].Text();
            if (!text) throw Engine::FormatError("no \"{}\"", key);
            const auto value = Engine::TryParseLong(*text);
            if (!value || *value < 0)
                throw Enterprise::Outside::RefusedError("\"{}\" is {:?}, no count", key,
                                                        Enterprise::Outside::Shown(*text));
            return *value;
        };
        // Until a configuration names the player's backend id, the server knows the player by the id that each
        // request carries, as the settings screen shows it.
        const std::string udid = BackendHelper->Udid.value_or("");
        const std::string playerId = udid.empty() ? AppPlugin::Uid() : udid;
        PlayerRanking ranking{.Name = Nickname::Read(entry["n"].Value(), Nickname::Length::AsSent),
                              .CountryCode = entry["cc"].Value(),
                              .Points = number("ps"),
                              .Rank = number("p"),
                              .RankingType = type,
                              .IsLocalPlayer = entry["id"].Value() == playerId};
        if (L10n::IsLanguage("zh") && !ranking.IsLocalPlayer)
            ranking.Name = Nickname::Read(MultiplayerManager::GetRandomChineseName());
        return ranking;
    } catch (const std::exception& error) {
        Enterprise::Outside::Refuse(fmt::format("A row of the rankings at {}", ListOf(type)), error);
        // The analytics log keeps what it is given: a row of a server's reply is told of there by its start.
        BqLogger::LogError(fmt::format("QV-13367 - Exception while parsing rank: {0}, exception: {1}",
                                       Enterprise::Outside::Shown(entry.ToString()),
                                       Enterprise::Outside::Shown(error.what())));
        return std::nullopt;
    }
}

} // namespace Korvalen::Brisklane
