#pragma once

#include "engine/assets/Assets.h"

namespace Korvalen::Brisklane {

/// The moves that get the path agent through one level block.
class RunnerPathBlockPolicy : public Engine::Asset {
public:
    /// How many variants of the block's timing it tells apart.
    int TimedObstacleBucketCount = 1;
    int TimingPhaseBucketCount = 1;
    int TriggerBucketCount = 1;
};

} // namespace Korvalen::Brisklane
