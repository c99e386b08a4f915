#include "player/currency/PrizeRoom.h"

#include "data/rewards/Reward.h"
#include "foundation/util/OutsideValues.h"
#include "player/currency/CurrencyManager.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Korvalen::Brisklane::PrizeRoom {

int Room(const CurrencyManager& currencies, std::string_view accountId) {
    const auto& state = *currencies.CurrencyState();
    if (!state.HasAccount(accountId)) return Enterprise::Outside::Cap;
    return static_cast<int>(
        std::max<std::int64_t>(std::int64_t{Enterprise::Outside::Cap} - state.GetBalance(accountId), 0));
}

bool PaysWhole(const CurrencyManager& currencies, std::string_view accountId, int amount) {
    const std::pair<std::string_view, int> prize{accountId, amount};
    return PaysWhole(currencies, std::span(&prize, 1));
}

bool PaysWhole(const CurrencyManager& currencies, std::span<const std::pair<std::string_view, int>> prizes) {
    // Two prizes of one balance share its room: each alone may fit where both together do not.
    std::map<std::string_view, std::int64_t> added;
    for (const auto& [accountId, amount] : prizes)
        if (amount > 0) added[accountId] += amount;
    return std::ranges::all_of(added, [&](const auto& prize) { return prize.second <= Room(currencies, prize.first); });
}

bool PaysWhole(const CurrencyManager& currencies, const Reward& reward) {
    return reward.Type != RewardType::Currency || PaysWhole(currencies, reward.CurrencyId, reward.Amount);
}

bool PaysWhole(const CurrencyManager& currencies, std::span<const std::shared_ptr<Reward>> rewards) {
    std::vector<std::pair<std::string_view, int>> prizes;
    for (const auto& reward : rewards)
        if (reward && reward->Type == RewardType::Currency) prizes.emplace_back(reward->CurrencyId, reward->Amount);
    return PaysWhole(currencies, prizes);
}

} // namespace Korvalen::Brisklane::PrizeRoom
