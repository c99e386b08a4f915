/*
 * Sets up a digging level's chest: shares the artifacts out as locks on two chains and picks the
 * chest type from the level. All of it happens in the constructor, and GetLocks later joins the
 * chains into one list.
 */
#include "data/events/digging/ChestData.h"

#include "data/events/DiggingEventData.h"
#include "data/events/digging/Tile.h"
#include "data/rewards/Reward.h"

namespace Korvalen::Brisklane {

namespace {

// Each threshold is the first level beyond its type: with a normal threshold of 3 and a silver one
// of 6, level 2 is Normal and level 3 is Silver.
ChestTypes TypeForLevel(int level, const GlobalDiggingEventConfig& config) {
    if (level < config.NormalChestThreshold) return ChestTypes::Normal;
    if (level < config.SilverChestThreshold) return ChestTypes::Silver;
    return level < config.GoldChestThreshold ? ChestTypes::Gold : ChestTypes::Normal;
}

} // namespace

ChestData::ChestData(const std::vector<std::shared_ptr<Artifact>>& artifacts,
                     std::shared_ptr<DiggingEventRewardData> reward,
                     std::shared_ptr<DiggingEventRewardData> fallbackReward, bool isClaimed, int levelIndex,
                     const GlobalDiggingEventConfig& config)
    : Reward(std::move(reward)), FallbackReward(std::move(fallbackReward)), IsClaimed(isClaimed),
      LevelIndex(levelIndex) {
    // Reads LevelIndex, which the initialiser list has already set.
    InitChainsAndChests(artifacts, config);
}

void ChestData::InitChainsAndChests(const std::vector<std::shared_ptr<Artifact>>& artifacts,
                                    const GlobalDiggingEventConfig& config) {
    for (const auto& artifact : artifacts) {
        // The left chain fills first and the rest go right: with a left capacity of 3, five
        // artifacts split into 3 and 2. It has to be a reference, or the lock would go into a
        // copy.
        ChainData& chain = std::ssize(LeftChain.Locks) < LeftChain.Capacity ? LeftChain : RightChain;
        chain.Locks.push_back({artifact->Id, artifact, artifact->LockColor});
    }
    Type = TypeForLevel(LevelIndex, config);
}

// Left before right gives back the order of the artifacts; the result is a copy.
std::vector<LockData> ChestData::GetLocks() const {
    std::vector<LockData> locks = LeftChain.Locks;
    locks.insert(locks.end(), RightChain.Locks.begin(), RightChain.Locks.end());
    return locks;
}

} // namespace Korvalen::Brisklane
