/*
 * Tells how much more an account can take before the cap, and remembers what the cap cut off. The
 * `PaysWhole` overloads lead to one sum per account compared with `Room`; `KeepCut` gathers losses
 * in one shared list until `TakeCuts` empties it.
 */
#include "player/currency/PrizeRoom.h"

#include "data/rewards/Reward.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/text/Format.h"
#include "foundation/util/ActLedger.h"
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
    // An id without an account has no balance to fill, so it gets the whole cap as its room.
    if (!state.HasAccount(accountId)) return Enterprise::Outside::Cap;
    // Subtracts in 64 bits, since a negative balance would push the result past int before the
    // cast. A balance above the cap gives 0, not negative room.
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
    // Amounts of 0 or less are left out, so a negative one cannot make room for another prize.
    // With room for 10, prizes of 6 and 7 each fit, but their sum of 13 does not.
    for (const auto& [accountId, amount] : prizes)
        if (amount > 0) added[accountId] += amount;
    return std::ranges::all_of(added, [&](const auto& prize) { return prize.second <= Room(currencies, prize.first); });
}

bool PaysWhole(const CurrencyManager& currencies, const Reward& reward) {
    // Only a currency reward can meet the cap, so any other type counts as paid whole.
    return reward.Type != RewardType::Currency || PaysWhole(currencies, reward.CurrencyId, reward.Amount);
}

bool PaysWhole(const CurrencyManager& currencies, std::span<const std::shared_ptr<Reward>> rewards) {
    std::vector<std::pair<std::string_view, int>> prizes;
    for (const auto& reward : rewards)
        if (reward && reward->Type == RewardType::Currency) prizes.emplace_back(reward->CurrencyId, reward->Amount);
    return PaysWhole(currencies, prizes);
}

void KeepCut(std::string_view accountId, std::int64_t lost) {
    // `CurrencyAccount::Credit` calls this for every positive credit, and nothing was lost when
    // the whole amount fitted.
    if (lost <= 0) return;
    Engine::Log::Warning(Engine::Format("{0}: {1} of a credit passed the cap and were lost", accountId, lost));
    Enterprise::ActLedger::Write("cut", Engine::Format("{0} {1}", accountId, -lost));
    std::vector<Cut>& cuts = Engine::Static<std::vector<Cut>>();
    auto cut = std::ranges::find(cuts, accountId, &Cut::AccountId);
    if (cut == cuts.end()) cut = cuts.insert(cuts.end(), Cut{std::string(accountId), 0});
    // Repeated cuts of one account add up in a single entry, so 5 and then 3 become 8. The sum is
    // made in 64 bits and limited to the cap, so it fits the int.
    cut->Lost = static_cast<int>(std::min<std::int64_t>(cut->Lost + lost, Enterprise::Outside::Cap));
}

std::vector<Cut> TakeCuts() {
    // Takes the list and leaves an empty one, so a cut is handed out only once.
    return std::exchange(Engine::Static<std::vector<Cut>>(), {});
}

} // namespace Korvalen::Brisklane::PrizeRoom
