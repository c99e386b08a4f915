#pragma once

#include "engine/core/math/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

struct Artifact;
struct DiggingEventRewardData;
struct GlobalDiggingEventConfig;

enum class ChestTypes { Normal, Silver, Gold };

/// The lock that one artifact opens.
struct LockData {
    std::string Id;
    std::shared_ptr<Brisklane::Artifact> Artifact;
    Korvalen::Color Color;
};

struct ChainData {
    int Capacity = 0;
    std::vector<LockData> Locks;
};

/// The chest at the end of a digging level.
struct ChestData {
    ChestData(const std::vector<std::shared_ptr<Artifact>>& artifacts, std::shared_ptr<DiggingEventRewardData> reward,
              std::shared_ptr<DiggingEventRewardData> fallbackReward, bool isClaimed, int levelIndex,
              const GlobalDiggingEventConfig& config);

    ChainData LeftChain{4};
    ChainData RightChain{3};
    std::shared_ptr<DiggingEventRewardData> Reward;
    /// Paid in place of a character that the player owns.
    std::shared_ptr<DiggingEventRewardData> FallbackReward;
    bool IsClaimed;
    int LevelIndex;
    ChestTypes Type = ChestTypes::Normal;

    /// In the order of the level's artifacts.
    std::vector<LockData> GetLocks() const;

private:
    void InitChainsAndChests(const std::vector<std::shared_ptr<Artifact>>& artifacts,
                             const GlobalDiggingEventConfig& config);
};

} // namespace Korvalen::Brisklane
