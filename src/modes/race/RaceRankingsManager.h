#pragma once

#include "data/modes/race/PlayerRanking.h"
#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "engine/core/time/DateTime.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Korvalen::Brisklane {

class BrskBackendHelper;
class BrskPersistenceManager;
class RankingsClient;
class WeeklyRacingManager;
struct RankingsOfAPeriod;
struct RankingsReply;
struct RankingRowSent;

/// Fetches the race rankings (all-time global and local, and weekly) and keeps the last that arrived. It asks at most
/// once a cooldown unless forced, never without a network, and hands any weekly reward in the reply to weekly racing.
class RaceRankingsManager : public Engine::Trackable {
public:
    static constexpr const char* RestPath = "/rest/apps/rankings/v1/users";

    Dep<BrskBackendHelper> BackendHelper;
    Dep<Brisklane::WeeklyRacingManager> WeeklyRacingManager;
    Dep<BrskPersistenceManager> PersistenceManager;

    /// The kept rankings, or none when the request failed.
    Event<const std::vector<PlayerRanking>*> OnComplete;
    double GlobalPercentage = 0;
    double LocalPercentage = 0;
    double WeeklyPercentage = 0;
    /// On the monotonic clock: the refresh's cooldown lasts only while the game runs.
    TimeSpan LastRankingsRefresh;
    std::int64_t LastRankingsRefreshWeeklyRacePoints = 0;

    RaceRankingsManager();
    ~RaceRankingsManager();

    /// `OnComplete` follows: at once when the kept rankings will do, otherwise when the answer is in.
    void GetRankings(bool force);
    std::vector<PlayerRanking> GetRankings(PlayerRankingType type) const;
    bool IsLoading() const { return _isLoading; }
    /// Whether the rankings held are the server's answer to the last request, as opposed to none for want of one.
    bool Answered() const { return _answered; }
    bool IsOnCooldown();

    /// Takes the rankings of a reply, and hands its claims to weekly racing.
    void OnGetFinish(const RankingsReply& reply);
    /// The same for a reply's text, as the client reads it: one that is no rankings document is a failed request, the
    /// kept rankings stay, and no claim is settled.
    void OnGetFinish(std::string_view reply);
    void OnGetError(std::exception_ptr error);
    void OnGetCancel();
    std::vector<PlayerRanking> GetPlayerRankings(const RankingsReply& reply);
    /// Keeps the rows of one ranking, each player once: a row that names a player listed already is passed over and
    /// reported, as is one that was refused.
    void GetPlayerRankingsByType(const std::vector<std::optional<RankingRowSent>>& rows, PlayerRankingType type);
    PlayerRanking GetPlayerRanking(const RankingRowSent& row, PlayerRankingType type) const;
    /// No account is named in rankings requests.
    std::optional<std::string> GetEncodedAccountId() const { return std::nullopt; }

private:
    void Finish(const std::vector<PlayerRanking>* rankings);

    std::vector<PlayerRanking> _rankings;
    std::unique_ptr<Brisklane::RankingsClient> _client;
    bool _isLoading = false;
    bool _answered = false;
};

} // namespace Korvalen::Brisklane
