/*
 * Judges whether a running cascade offer can be shown and counts the rewards along its road,
 * reading the shared deals directly, so neither a deal nor a reward may be null.
 */
#include "data/events/CascadeOfferConfig.h"

#include "engine/core/Enum.h"

#include <algorithm>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(CascadeOfferRewardType, Free, Video, Dynamite);

namespace {

bool LacksPicture(const std::shared_ptr<Reward>& reward) {
    return (reward->Type == RewardType::Character || reward->Type == RewardType::LuckyCards) && !reward->Sprite;
}

} // namespace

int CascadeOfferConfig::TotalRewards() const {
    int total = 0;
    for (const auto& deal : Deals) total += static_cast<int>(deal->Rewards.size());
    return total;
}

// The other creatives may still be null when this gives true.
bool CascadeOfferConfig::CreativesReady() const {
    const auto isReady = [](const auto& deal) { return std::ranges::none_of(deal->Rewards, LacksPicture); };
    return MainScreenIcon && std::ranges::all_of(Deals, isReady);
}

} // namespace Korvalen::Brisklane
