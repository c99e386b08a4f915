#pragma once

#include "data/common/CurrencyType.h"

namespace Korvalen::Brisklane {

/// A weighted currency reward of a checkpoint, a goal, a firework or the boss fight.
struct CheckpointReward {
    float Probability = 0;
    int Value = 0;
    CurrencyType Reward{};
};

} // namespace Korvalen::Brisklane
