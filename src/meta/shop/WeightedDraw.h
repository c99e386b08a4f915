#pragma once

#include "foundation/util/StaticRandom.h"

#include <memory>
#include <vector>

namespace Korvalen::Brisklane {

/// Draws one of the rewards by its `Probability`; none when there are none.
template <class Reward>
std::shared_ptr<Reward> DrawByWeight(const std::vector<std::shared_ptr<Reward>>& rewards) {
    if (rewards.empty()) return nullptr;
    float total = 0;
    for (const auto& reward : rewards) total += reward->Probability;

    const float roll = Enterprise::StaticRandom::NextFloat(0, total);
    float sum = 0;
    for (const auto& reward : rewards) {
        sum += reward->Probability;
        if (sum >= roll) return reward;
    }
    return rewards.back();
}

/// The same among those whose currency is not in `drawn` yet; among all of them once every currency is.
template <class Reward>
std::shared_ptr<Reward> DrawNewCurrency(const std::vector<std::shared_ptr<Reward>>& rewards,
                                        const std::vector<std::shared_ptr<Reward>>& drawn) {
    auto fresh = rewards;
    for (const auto& earlier : drawn) {
        std::erase_if(fresh, [&](const auto& reward) { return reward->CurrencyType == earlier->CurrencyType; });
    }
    return DrawByWeight(fresh.empty() ? rewards : fresh);
}

} // namespace Korvalen::Brisklane
