/*
 * Works out a race's results from its start and finish on the run's clock, and compares them with
 * the time trial on offer. Reset must come before the race, since it takes the start time; the
 * finish time stays 0 until the runner is done.
 */
#include "data/run/RaceData.h"

#include "data/run/GameTime.h"
#include "engine/core/Cast.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(BoostType, Sprint, SpeedUp, SpeedDown, Water);

namespace {

const TimeTrialOfferData& AsTimeTrial(const std::shared_ptr<DailyContestOfferData>& offer) {
    const auto* timeTrial = Engine::CastTo<const TimeTrialOfferData>(offer.get());
    if (!timeTrial) throw Engine::InvalidOperationError("The current offer is not a time trial");
    return *timeTrial;
}

/// Rounds the decimal number that the float stands for, so that 12.3445 goes up although its binary value lies below.
float RoundToMilliseconds(float seconds) {
    // Seven significant digits give back the short decimal: 12.3445 is parsed as a double, becomes
    // 12344500000 nanoseconds, then 12344.5 milliseconds, and rounds to 12.345.
    const std::string digits = fmt::format("{:.7g}", seconds);
    double decimal = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), decimal);
    const double nanoseconds = std::round(decimal * 1e9);
    return static_cast<float>(std::round(nanoseconds / 1e6) / 1000);
}

} // namespace

std::string BoosterData::BoostAnalyticsId() const {
    switch (BoostType) {
    case Brisklane::BoostType::Sprint: return "sprint";
    case Brisklane::BoostType::SpeedUp: return "speedUp";
    case Brisklane::BoostType::SpeedDown: return "speedDown";
    case Brisklane::BoostType::Water: return "water";
    }
    throw Engine::NotSupportedError("Unknown booster {}", static_cast<int>(BoostType));
}

// Fields not named here return to their defaults, which empties the bots, results and rewards. The
// old values are read before the assignment overwrites them.
void RaceData::Reset() {
    *this = RaceData{.TrackIndex = -1,
                     .TrackLength = TrackLength,
                     .Ranking = -1,
                     .CurrentOfferData = CurrentOfferData,
                     .NumberVideoRetries = NumberVideoRetries,
                     .NumberTotalRetries = NumberTotalRetries,
                     .CurrentHealth = SurvivalMaxHealth};
    // Has to follow the assignment, which sets the start time to 0.
    ResetGameTimeAtStart();
}

void RaceData::ResetGameTimeAtStart() {
    GameTimeAtStart = GameTime::Time();
}

float RaceData::TimeAtFinish() const {
    return RoundToMilliseconds(GameTimeAtFinish - GameTimeAtStart);
}

int RaceData::AmountOfVaults() const {
    // Only the first vault reward is counted, and none gives 0.
    const auto vaults = std::ranges::find(EarnedRaceRewards, "vault", &Reward::CurrencyId);
    return vaults == EarnedRaceRewards.end() ? 0 : (*vaults)->Amount;
}

bool RaceData::DidBeatTimeTrial() const {
    // An unfinished race has a finish time of 0 and would otherwise seem to beat the target. A tie
    // counts as beaten.
    return IsFinished() && TimeAtFinish() <= TimeToBeat();
}

float RaceData::TimeToBeat() const {
    return AsTimeTrial(CurrentOfferData).GetTimeForTrack(TrackIndex);
}

DailyContestDifficulty RaceData::Difficulty() const {
    return AsTimeTrial(CurrentOfferData).Difficulty;
}

} // namespace Korvalen::Brisklane
