#pragma once

#include "data/rewards/Reward.h"

#include <vector>

namespace Korvalen::Brisklane {

struct RaceReward {
    RewardList CurrencyRewards;
    int RacePoints = 0;
};

/// What a race pays, by finishing place.
struct RaceRewardConfig {
    std::vector<RaceReward> RaceRewards;

    /// The winner's place is 1. Throws for a place outside the table.
    const RaceReward& GetRewardForPlace(int place) const;
};

} // namespace Korvalen::Brisklane
