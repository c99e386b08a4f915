#pragma once

#include "data/rewards/CheckpointReward.h"
#include "engine/assets/Assets.h"

namespace Korvalen::Brisklane {

/// Where checkpoints come, counted in level blocks, and what they pay.
class CheckpointConfig : public Engine::Asset {
public:
    std::vector<int> CheckpointPositions;
    /// The blocks from one checkpoint to the next, at most.
    int RepeatableSpawnPosition = 0;
    int PreTutorialSpawnPosition = 0;
    /// The last four are held back until the tutorials are done.
    std::vector<CheckpointReward> CheckpointRewards;
};

} // namespace Korvalen::Brisklane
