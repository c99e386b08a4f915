/*
 * Describes the roulette's rewards, their tables and the limit on its videos to the asset system.
 */
#include "data/shop/VideoReward.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/sprites/Sprite.h"

namespace Korvalen::Brisklane {

DESCRIBE(VideoReward) {
    FIELD(Probability);
    FIELD(Value);
    FIELD(Rank);
    FIELD(CurrencyType);
    FIELD(TokenAmount);
    FIELD(Sprite);
    type.Shorthand({"CurrencyType", "Value", "Probability", "TokenAmount", "Rank"});
}

DESCRIBE(VideoRewardConfig) {
    FIELD(VideoRewards);
    FIELD(VideoRewardsByYardAbTest);
}

DESCRIBE(VideoClipConfig) {
    FIELD(VideoForRandomRewardTimeSpanInHours);
    FIELD(VideoForRandomRewardsAmount);
}

} // namespace Korvalen::Brisklane
