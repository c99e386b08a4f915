/*
 * Describes the race reward table and looks up the reward for a finishing place.
 */
#include "data/modes/RaceRewardConfig.h"

#include "engine/assets/Describe.h"
#include "engine/core/Error.h"

namespace Korvalen::Brisklane {

DESCRIBE(RaceReward) {
    FIELD(CurrencyRewards);
    FIELD(RacePoints);
}

DESCRIBE(RaceRewardConfig) {
    FIELD(RaceRewards);
}

const RaceReward& RaceRewardConfig::GetRewardForPlace(int place) const {
    // The signed size keeps a negative place from being compared as a huge unsigned number. With
    // three rewards, place 3 reads index 2 and place 4 throws, as does every place when the table
    // is empty.
    if (place < 1 || place > std::ssize(RaceRewards)) {
        throw Engine::InvalidOperationError("Unable to get reward for place: {}, rewards count: {}", place,
                                            RaceRewards.size());
    }
    return RaceRewards[place - 1];
}

} // namespace Korvalen::Brisklane
