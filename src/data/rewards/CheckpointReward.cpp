/*
 * Describes the weighted checkpoint reward to the asset system.
 */
#include "data/rewards/CheckpointReward.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(CheckpointReward) {
    FIELD(Probability);
    FIELD(Value);
    FIELD(Reward);
    // The shorthand order is the reverse of the struct's: Reward first, Probability last.
    type.Shorthand({"Reward", "Value", "Probability"});
}

} // namespace Korvalen::Brisklane
