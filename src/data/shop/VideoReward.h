#pragma once

#include "data/common/CurrencyType.h"
#include "engine/core/Payload.h"
#include "engine/core/time/DateTime.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class Sprite;
}

namespace Korvalen::Brisklane {

class CachedSprite;

/// One slice of the roulette.
struct VideoReward : Engine::Record {
    VideoReward() = default;
    VideoReward(float probability, int value, Brisklane::CurrencyType currencyType, Engine::Sprite* sprite = nullptr,
                int tokenAmount = 0)
        : Probability(probability), Value(value), CurrencyType(currencyType), TokenAmount(tokenAmount), Sprite(sprite) {
    }

    /// A weight.
    float Probability = 0;
    int Value = 0;
    float Rank = 0;
    Brisklane::CurrencyType CurrencyType{};
    /// Event tokens given with it.
    int TokenAmount = 0;
    Engine::Sprite* Sprite = nullptr;
};

using VideoRewardList = std::vector<std::shared_ptr<VideoReward>>;

struct CharacterVideoReward : VideoReward {
    CharacterVideoReward(float probability, std::string characterId, std::shared_ptr<CachedSprite> picture)
        : VideoReward(probability, 1, Brisklane::CurrencyType::None), CharacterId(std::move(characterId)),
          CharacterCreative(std::move(picture)) {}

    std::string CharacterId;
    std::shared_ptr<CachedSprite> CharacterCreative;
};

/// A roulette's table, and other tables for particular yards.
struct VideoRewardConfig {
    VideoRewardList VideoRewards;
    std::map<std::string, VideoRewardList> VideoRewardsByYardAbTest;
};

/// Scales the rewards of one currency.
struct RewardMultiplier {
    CurrencyType CurrencyId{};
    float Amount = 0;
};

/// The outcome of one spin.
struct RandomVideoRewardResult {
    VideoRewardList RandomRewards;
    std::shared_ptr<VideoReward> SelectedReward;
    int SelectedIndex = 0;
    /// Chosen for the player instead of drawn.
    bool ForcedReward = false;
};

/// How many roulette videos may be watched within a span of time.
struct VideoClipConfig {
    double VideoForRandomRewardTimeSpanInHours = 0;
    TimeSpan VideoForRandomRewardTimeSpan;
    int VideoForRandomRewardsAmount = 0;

    void Init() { VideoForRandomRewardTimeSpan = TimeSpan::FromHours(VideoForRandomRewardTimeSpanInHours); }
};

} // namespace Korvalen::Brisklane
