#include "player/currency/CurrencyState.h"

#include "engine/core/Error.h"
#include "engine/core/text/Format.h"
#include "foundation/util/OutsideValues.h"
#include "player/currency/PrizeRoom.h"

#include <limits>

#include <fmt/ranges.h>

namespace Korvalen::Brisklane {
void CurrencyAccount::Credit(int amount) {
    const int64_t wanted = int64_t{Balance} + amount;
    Balance = Enterprise::Outside::Credit(Balance, amount);
    // Whatever paid it, what the cap kept back is told to the player: an act that took a price, a video or a claim
    // asks `PrizeRoom` first, so that this is met only where nothing could have been refused.
    if (amount > 0) PrizeRoom::KeepCut(Id, wanted - Balance);
}

void CurrencyAccount::Debit(int amount) {
    Balance = Enterprise::Outside::Credit(Balance, amount == std::numeric_limits<int>::min() ? Enterprise::Outside::Cap
                                                                                             : -amount);
}

std::string CurrencyAccount::ToString() const {
    return fmt::format("[CurrencyAccount: Id={}, Balance={}]", Id, Balance);
}

std::string CurrencyBalanceChangeEvent::ToString() const {
    return fmt::format("[CurrencyBalanceChangeEvent: Account={}, OldBalance={}]", Need(Account).ToString(), OldBalance);
}

CurrencyState::CurrencyState(const std::vector<std::shared_ptr<CurrencyAccount>>& accounts, bool youTubeRewarded)
    : YouTubeSubscribeRewarded(youTubeRewarded) {
    for (const auto& account : accounts) _idAccounts[account->Id] = account;
}

const std::shared_ptr<CurrencyAccount>& CurrencyState::GetAccount(std::string_view id) const {
    if (const auto* account = _idAccounts.Find(id)) return *account;
    throw Engine::OutOfRangeError("The currency \"{}\" has no account", id);
}

std::string CurrencyState::ToString() const {
    std::vector<std::string> accounts;
    for (const auto& [id, account] : _idAccounts) accounts.push_back(account->ToString());
    return fmt::format("[CurrencyState: Accounts={}, YouTubeSubscribeRewarded={}]", fmt::join(accounts, ","),
                       Engine::ToText(YouTubeSubscribeRewarded));
}

} // namespace Korvalen::Brisklane
