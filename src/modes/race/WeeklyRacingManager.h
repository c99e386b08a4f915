#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "engine/core/time/DateTime.h"
#include "modes/race/WeeklyRacingConfig.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
}

namespace Korvalen::Brisklane {

class BaseDialogState;
class BrskDialogStateManager;
class BrskPersistenceManager;
class BrskBackendHelper;
class BrskCurrencyManager;
class PurchaseHelper;
class RaceRankingsManager;
class RankingsClient;
class TutorialManager;
namespace Config {
struct GameBackendConfiguration;
struct Tournament;
struct RacingRewardGroup;
struct RacingReward;
struct LegacyRacingReward;
struct WeeklyRacingConfigs;
} // namespace Config

enum class WeeklyRacingRewardState { Idle, FetchReward, GiveReward, ClaimRewardOnBackend };

/// The weekly tournament of races. It keeps the active tournament from the configuration, and settles a finished one:
/// the rankings tell the reward, the player is paid once, and the claim is confirmed to the backend. Where that stands
/// survives restarts, and an interrupted step is taken again at the next visit to the race yard.
class WeeklyRacingManager : public Engine::Trackable {
public:
    static constexpr const char* ActiveWeeklyRacingConfigKey = "WRActiveWeeklyRacingConfigKey";
    static constexpr const char* RewardToClaimKey = "WRRewardToClaimKey";
    static constexpr const char* RewardStateKey = "WRRewardStateKey";
    /// The race that the player's weekly race points were earned in, by the digest of its id: the player's own, kept
    /// with the points, where the copy of the configuration's race may be dropped on a full disk and fetched again.
    static constexpr const char* PointsRaceKey = "WRPointsRaceKey";
    /// The ids of the tournaments whose rewards were paid, newest last, so that a reply naming one again pays nothing.
    static constexpr const char* PaidTournamentsKey = "WRPaidTournamentsKey";
    /// How many paid tournaments are remembered: a year of weeks and more.
    static constexpr int PaidTournamentsKept = 64;

    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<Brisklane::RaceRankingsManager> RaceRankingsManager;
    Dep<BrskBackendHelper> BackendHelper;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<BrskDialogStateManager> DialogStateManager;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    /// The prize's dialog, which the weekly race's join hands in.
    Dep<BaseDialogState> RewardDialogState;

    /// The configuration's switch.
    bool Enabled = true;
    /// Minutes between two fetches of the rankings.
    int RankingsRefreshCooldown = 0;

    WeeklyRacingManager();
    ~WeeklyRacingManager();

    void Init();
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);

    /// A tournament is running and the configuration allows it.
    bool IsEnabled() const;
    std::shared_ptr<WeeklyRacingConfig> ActiveWeeklyRacingConfig() const;
    void SetActiveWeeklyRacingConfig(std::shared_ptr<WeeklyRacingConfig> config);
    std::optional<std::string> ActiveTournamentId() const;
    DateTime WeeklyRacingEndDate() const;
    TimeSpan WeeklyRacingTimeLeft() const;
    WeeklyRacingRewardState RewardState() const;
    void SetRewardState(WeeklyRacingRewardState state);
    /// The claim of the week being settled; once the backend has confirmed it, and while the state is idle, the claim
    /// of the last week settled.
    std::shared_ptr<WeeklyRacingRewardClaim> RewardToClaim() const;
    void SetRewardToClaim(std::shared_ptr<WeeklyRacingRewardClaim> claim);
    /// A finished tournament's reward waits to be shown and paid.
    bool IsRewardDue() const { return RewardState() == WeeklyRacingRewardState::GiveReward; }
    /// The reward of that tournament has been paid already.
    bool IsTournamentPaid(const std::string& tournamentId) const;

    void EndCurrentTournament();
    void FetchReward();
    /// The reward claims of a rankings reply, or none. The first claim of a tournament not paid already is taken; a
    /// reply whose claims were all refused is waited past, for the backend to send a sound one.
    void SetRewardToClaim(const std::optional<WeeklyRacingClaimsSent>& claims);
    /// Pays the pending claim, once, and confirms it to the backend.
    void GiveReward();
    /// Credits one of a tournament's rewards as free currency, with the tournament's id for analytics.
    void GiveWeeklyRaceEarnedReward(std::string_view currencyId, int amount,
                                    const std::optional<std::string>& weeklyRaceId);
    void MarkRewardAsClaimedOnBackend();
    /// Takes up an interrupted fetch or confirmation again.
    void SyncRewardState();
    void ResetRewardState();
    void StartNextTournament();
    void DisableWeeklyRacing();
    void UpdateWeeklyRacingConfigs(const Config::WeeklyRacingConfigs& weeklyRacingConfigs);

    static std::shared_ptr<WeeklyRacingConfig> ParseWeeklyRacingConfig(const Config::Tournament& tournament);
    static WeeklyRacingRewardTier ParseWeeklyRacingRewardTier(const Config::RacingRewardGroup& group);
    static std::shared_ptr<Reward> ParseWeeklyRacingReward(const Config::RacingReward& reward);
    static std::shared_ptr<Reward> ParseWeeklyRacingRewardLegacy(const Config::LegacyRacingReward& reward);
    /// The claim of a reply's to pay: the first of a tournament not among those `paid`, past any that was refused; none
    /// where there is no such claim.
    static std::shared_ptr<WeeklyRacingRewardClaim> ParseRewardToClaim(const WeeklyRacingClaimsSent& claims,
                                                                       const std::vector<std::string>& paid);

    /// Adds points earned in a race to the player's `total`, and notes the week that they count toward as theirs: the
    /// active week's, or once it has ended, while it waits to be settled, the week that runs by then (none where none
    /// does), whose count they begin.
    void AddWeeklyRacePoints(std::int64_t& total, int points);
    /// Reports points that a race earned towards the week's, with the week's balance after them.
    void AddWeeklyRacePointsEvent(const std::string& place, int points, int balance);
    void AddTimerClickEvent();
    void AddTimerCloseEvent(const std::string& closeType);
    void AddRewardsPopUpEvent(int rewardTier);

    void OnPostFinish(const std::string& reply);
    void OnPostError(std::exception_ptr error);
    void OnPostCancel() {}

    void DbgShowRewardScreen();
    void DbgEndCurrentTournament();
    void DbgClaimFakeRewardOnBackend();

private:
    void PostClaim(const std::string& tournamentId);
    /// None while the stored list cannot be used: then no claim is paid.
    std::optional<std::vector<std::string>> PaidTournaments() const;
    /// Where neither copy of the list can be used, makes it whole from what is known of what was paid (reported).
    void MakePaidTournamentsWhole();
    void RememberPaid(const std::string& tournamentId);
    /// The id of the document's tournament, other than `ended`, that runs now, as the settling would start it.
    std::optional<std::string> RunningWeekAfter(const WeeklyRacingConfig& ended) const;

    std::shared_ptr<Config::WeeklyRacingConfigs> _weeklyRacingConfigs;
    mutable std::optional<std::shared_ptr<WeeklyRacingConfig>> _activeWeeklyRacingConfig;
    mutable std::optional<std::shared_ptr<WeeklyRacingRewardClaim>> _rewardToClaim;
    /// -1 until the preference has been read.
    mutable int _rewardState = -1;
    std::unique_ptr<Brisklane::RankingsClient> _client;
};

} // namespace Korvalen::Brisklane
