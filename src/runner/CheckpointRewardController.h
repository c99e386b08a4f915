#pragma once

#include "data/rewards/CheckpointReward.h"
#include "engine/core/Ref.h"

#include <optional>
#include <vector>

namespace Korvalen::Brisklane {

class GameController;

/// Decides where the track gets a checkpoint, and what each one pays.
class CheckpointRewardController {
public:
    void Init(const Ref<GameController>& gameController) { _gameController = gameController; }

    /// For the block that is about to be made.
    bool CanSpawnCheckpoint() const;
    /// A new draw each time. The last rewards of the list are held back until the tutorials that explain them are done.
    std::optional<CheckpointReward> GetCheckpointRewardForIndex(int blockIndex) const;
    const std::vector<CheckpointReward>& GetCheckpointRewardsForIndex(int blockIndex) const;

private:
    Ref<GameController> _gameController;
};

} // namespace Korvalen::Brisklane
