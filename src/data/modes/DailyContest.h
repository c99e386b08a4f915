#pragma once

#include "data/rewards/Reward.h"
#include "data/run/RunnerMode.h"
#include "engine/core/Payload.h"
#include "engine/core/time/CountedDay.h"
#include "engine/core/time/DateTime.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

enum class GameAction;

enum class DailyContestDifficulty { Easy, Medium, Hard, Survival };

/// The breath with which a survival run starts.
inline constexpr float SurvivalMaxHealth = 40;

/// The terms of a contest: what it costs and what it pays.
struct DailyContestOfferData {
    virtual ~DailyContestOfferData() = default;

    int PriceAmount = 0;
    std::string PriceCurrencyId;
    RewardList RewardsList;

    /// The first reward after one checkpoint, two after three, and all after five.
    RewardList GetRewardsByNumberOfCheckpointPassed(int checkpointsPassed) const;
};

struct TimeTrialOfferData : DailyContestOfferData {
    explicit TimeTrialOfferData(DailyContestDifficulty difficulty = DailyContestDifficulty::Easy)
        : Difficulty(difficulty) {}

    DailyContestDifficulty Difficulty;
    /// Seconds to beat on each track.
    std::vector<float> Times;

    float GetTimeForTrack(int trackIndex) const { return Times.at(trackIndex); }
};

struct SurvivalOfferData : DailyContestOfferData {
    RewardList ObtainedRewards;
};

struct DailyContestConfiguration {
    /// The local hour at which a new offer opens.
    int OfferEnableAtHour = 0;
    bool Enabled = false;
    std::shared_ptr<TimeTrialOfferData> EasyDifficulty;
    std::shared_ptr<TimeTrialOfferData> MediumDifficulty;
    std::shared_ptr<TimeTrialOfferData> HardDifficulty;
    std::shared_ptr<SurvivalOfferData> SurvivalDifficulty;
    /// Breath lost per second before the first checkpoint, before the third, and from then on.
    float SurvivalHealthDepletionStage1 = 2;
    float SurvivalHealthDepletionStage2 = 3;
    float SurvivalHealthDepletionStage3 = 3.2f;
};

/// The contest of the day. Its times are UTC.
struct DailyContestOffer {
    DateTime EnableAt;
    /// The contest day last played, on this offer or one before it: the next offer opens with the day after it.
    Engine::CountedDay PlayedDay;
    int TrackIndex = 0;
    int NumberTotalRetries = 0;
    int NumberVideoRetries = 0;
    std::optional<DateTime> UsedAt;
    Brisklane::RunnerMode RunnerMode{};
    /// The terms of a run paid for (the entry, or a retry) that has not started yet: a game closed before it starts
    /// plays it at the next launch. None once it has started.
    std::optional<DailyContestDifficulty> EntryPaid;
    /// How many of a survival run's prizes, in their order, the runs of this offer have paid: a retry owed across a
    /// launch pays only what it reaches beyond them.
    int PrizesHad = 0;

    /// Opens with the contest day after `PlayedDay` as the zone of now has it, rather than at `EnableAt` alone: after a
    /// move west with the game open, the day after the one played begins later there, as at a launch there.
    bool OpensWithNextDay = false;

    bool Used() const { return UsedAt.has_value(); }
    DateTime OpensAt() const { return OpensWithNextDay && PlayedDay.IsCounted() ? PlayedDay.NextDay() : EnableAt; }
    bool IsEnabled(DateTime utcNow) const { return utcNow > OpensAt(); }
    bool Enabled() const { return IsEnabled(Engine::Clock::UtcNow()); }
    TimeSpan TimeUntilEnabled() const;
};

/// How one contest run went.
struct DailyContestData : Engine::Record {
    bool Completed = false;
    bool CanUseWatchVideoForRestart = false;
    RewardList RewardsList;
    int RetryPrice = 0;
    int NumberVideoRetries = 0;
    int NumberTotalRetries = 0;
};

/// Times are seconds.
struct TimeTrialData : DailyContestData {
    float TimeSpent = 0;
    float TimeLeft = 0;
};

struct SurvivalData : DailyContestData {
    int NumberCheckpointsPassed = 0;
    RewardList ObtainedRewards;
    RewardList EarnedRewards;
};

/// What the contest's video dialog is opened with.
struct DailyContestVideoStateData : Engine::Record {
    explicit DailyContestVideoStateData(std::string difficulty, std::string startRestart = "start",
                                        GameAction success = {}, GameAction failed = {});

    std::string Difficulty;
    /// "start" or "restart".
    std::string StartRestart;
    GameAction GameActionSuccess;
    GameAction GameActionFailed;
};

} // namespace Korvalen::Brisklane
