/*
 * Describes the chase rewards to the asset system, picks the boss fight's settings by the player's
 * difficulty, and decides when a rare event is due.
 */
#include "data/run/RunnerConfiguration.h"

#include "data/common/UserDifficulty.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(BossFightSegmentDifficulty, Hard, Easy);

DESCRIBE(RaccoonFightRewardConfig::FightReward) {
    FIELD(GoldBars);
    FIELD(Dynamites);
    FIELD(Diamonds);
}

DESCRIBE(RaccoonFightRewardConfig) {
    FIELD(FightRewards);
}

void BossFightConfiguration::SetBossFightDifficulties(int lowSpeed, int mediumSpeed, int highSpeed) {
    using enum BossFightSegmentDifficulty;
    // The order is speed, truck, plane. With the constructor's 16, 14 and 14, low skill needs the
    // highest speed.
    _lowSkill = {static_cast<float>(lowSpeed), Easy, Easy};
    _mediumSkill = {static_cast<float>(mediumSpeed), Hard, Hard};
    _highSkill = {static_cast<float>(highSpeed), Hard, Hard};
}

const BossFightSpawnConfig& BossFightConfiguration::SpawnConfig() const {
    switch (UserDifficultyRanking::StaticDifficultyRaking()) {
    case UserDifficulty::Easy: return _lowSkill;
    case UserDifficulty::Medium: return _mediumSkill;
    default: return _highSkill;
    }
}

bool WorldEntranceSpawnConfig::IsDue(int runsSinceLast, float minutesSinceLast) const {
    // With the defaults, 1440 minutes suffice after any number of runs, while 7 runs after 9
    // minutes do not.
    if (minutesSinceLast >= DaysSinceLastRareEventNeeded * 24 * 60) return true;
    return runsSinceLast >= RunsSinceLastRareEventNeeded && minutesSinceLast >= TimeSinceLastRareEventNeeded;
}

} // namespace Korvalen::Brisklane
