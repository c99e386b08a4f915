#pragma once

#include "data/common/Nickname.h"
#include "data/modes/DailyContest.h"
#include "data/rewards/Reward.h"
#include "engine/core/Ref.h"
#include "engine/core/time/DateTime.h"
#include "foundation/util/collections/NonReallocatingList.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

class CharacterInstance;

/// The boosters of races and contests.
enum class BoostType { Sprint, SpeedUp, SpeedDown, Water };

/// How often one kind of booster came into play.
struct BoosterData {
    Brisklane::BoostType BoostType{};
    int PickedUp = 0;
    int FilledUp = 0;
    int Activated = 0;

    std::string BoostAnalyticsId() const;
    void Reset() { PickedUp = FilledUp = Activated = 0; }
};

/// One runner's result.
struct RaceRunData {
    std::optional<Nickname> PlayerName;
    std::string CountryCode;
    TimeSpan Time;
    std::string CharacterId;
    /// 1 for the winner.
    int Place = 0;
    bool IsCurrentPlayer = false;
};

/// What a race, a time trial or a survival run adds to the run's record. Times are seconds of the run's clock.
struct RaceData {
    float GameTimeAtStart = 0;
    /// 0 until the finish.
    float GameTimeAtFinish = 0;
    int OverdrivePickupsCollected = 0;
    int TrackIndex = 0;
    float TrackLength = 0;
    float Ranking = 0;
    bool DidStartWithHelmet = false;
    bool DidStartWithSprint = false;
    int NumberOfCrashes = 0;
    BoosterData SpeedUpBoosterHitData{BoostType::SpeedUp};
    BoosterData SpeedDownBoosterHitData{BoostType::SpeedDown};
    BoosterData SprintBoosterHitData{BoostType::Sprint};
    BoosterData WaterBoosterHitData{BoostType::Water};

    std::vector<Ref<CharacterInstance>> BotCharacters;
    NonReallocatingList<std::shared_ptr<RaceRunData>> BotRuns{2};
    /// The player and the bots, in finishing order.
    std::vector<std::shared_ptr<RaceRunData>> Results;
    std::shared_ptr<RaceRunData> CurrentPlayer;
    RewardList EarnedRaceRewards;
    int EarnedRacePoints = 0;
    bool SkippedRace = false;

    std::shared_ptr<DailyContestOfferData> CurrentOfferData;
    int NumberVideoRetries = 0;
    int NumberTotalRetries = 0;
    bool DidBeatSurvival = false;
    float CurrentHealth = 0;
    int NumberOfSurvivalCheckpointPassed = 0;

    /// Keeps the track's length, the contest's offer and the retries.
    void Reset();
    void ResetGameTimeAtStart();

    /// Rounded to the millisecond.
    float TimeAtFinish() const;
    bool IsFinished() const { return GameTimeAtFinish > 0; }
    int AmountOfVaults() const;
    bool DidBeatTimeTrial() const;

    /// These two throw unless the current offer is a time trial.
    float TimeToBeat() const;
    DailyContestDifficulty Difficulty() const;
};

} // namespace Korvalen::Brisklane
