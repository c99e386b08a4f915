#pragma once

#include "foundation/json/JsonRecord.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace Korvalen::Brisklane::Config {

/// One reward of a tier; without a currency it pays dynamite.
struct RacingReward {
    Json::Text CurrencyId;
    int Amount = 0;

    JSON_RECORD(RacingReward);
};

/// A tier's reward under its older keys.
struct LegacyRacingReward {
    Json::Text CurrencyId;
    int Amount = 0;

    JSON_RECORD(LegacyRacingReward);
};

/// One reward tier of a tournament. The legacy list counts only when the other is null.
struct RacingRewardGroup {
    int Tier = 0;
    int TierConfigPercent = 0;
    Json::List<RacingReward> Rewards;
    Json::List<LegacyRacingReward> LegacyRewards;

    JSON_RECORD(RacingRewardGroup);
};

/// One weekly tournament. Dates are Unix milliseconds, the end excluded; a tier refused is left out alone.
struct Tournament {
    Json::Text Id;
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;
    Json::List<RacingRewardGroup> RacingRewardGroups;

    JSON_RECORD(Tournament);
};

/// This week's tournament and the next; both are required.
struct WeeklyRacingConfigs {
    int RankingsRefreshCooldown = 0; // minutes
    bool Disabled = false;
    std::shared_ptr<Tournament> CurrentTournament;
    std::shared_ptr<Tournament> NextTournament;

    JSON_RECORD(WeeklyRacingConfigs);
};

/// What one finishing place pays. The list has exactly three.
struct BackendRaceReward {
    int GoldBars = 0;
    int Dynamite = 0;
    int Diamond = 0;
    int Vault = 0;
    int RacePoints = 0;

    JSON_RECORD(BackendRaceReward);
};

/// The dynamite price of "helmet" or "sprint" before a race.
struct RaceConsumablePrice {
    int Price = 0;
    Json::Text Consumable;

    JSON_RECORD(RaceConsumablePrice);
};

/// A contest reward under its older keys.
struct DailyContestOldReward {
    int Amount = 0;
    Json::Text CurrencyId;

    JSON_RECORD(DailyContestOldReward);
};

/// One reward of a contest.
struct DailyContestReward {
    int Amount = 0;
    Json::Text CurrencyId;

    JSON_RECORD(DailyContestReward);
};

/// The tracks of a time trial, which the days take in turn: each difficulty has a time to beat on every one.
inline constexpr int TimeTrialTracks = 3;

/// Price and rewards of one contest difficulty. Its price is paid in dynamite, and is never nothing: a contest that
/// pays is entered for something.
struct DifficultyConfiguration {
    Json::List<float> TimesToBeatInSeconds;
    int PriceInDynamites = 0;
    Json::List<DailyContestOldReward> DailyContestOldRewards;
    Json::List<DailyContestReward> DailyContestRewards;

    /// How many prizes the list in force sends (the newer keys over the older), or none where neither is sent and the
    /// difficulty keeps its own.
    std::optional<std::size_t> PrizesSent() const;

    JSON_RECORD(DifficultyConfiguration);
};

/// A time trial's difficulty, which also sends a time to beat on each of the `TimeTrialTracks`, by track, and pays
/// its prizes all at once.
struct TimeTrialConfiguration : DifficultyConfiguration {
    JSON_RECORD(TimeTrialConfiguration);
};

/// The survival run, which pays its first prize from the first checkpoint and its second from the third.
struct SurvivalConfiguration : DifficultyConfiguration {
    JSON_RECORD(SurvivalConfiguration);
};

/// The daily contest's difficulties; one that is null, or refused, keeps its settings.
struct DifficultySettings {
    std::shared_ptr<TimeTrialConfiguration> Easy;
    std::shared_ptr<TimeTrialConfiguration> Medium;
    std::shared_ptr<TimeTrialConfiguration> Hard;
    std::shared_ptr<SurvivalConfiguration> Survivor;

    JSON_RECORD(DifficultySettings);
};

/// The daily contest, which is on whenever this record is present.
struct PremiumRace {
    /// The local hour at which the day's offer opens; none keeps the game's own, and a value that cannot be read is
    /// refused alone, reported, so that the contest stays on.
    std::optional<int> OfferEnableAtHour;
    std::shared_ptr<Config::DifficultySettings> DifficultySettings;

    JSON_RECORD(PremiumRace);
};

/// Health lost per second in each survival stage; 0 keeps the value in force.
struct SurvivalHealthDepletion {
    float Stage1 = 0;
    float Stage2 = 0;
    float Stage3 = 0;

    JSON_RECORD(SurvivalHealthDepletion);
};

} // namespace Korvalen::Brisklane::Config
