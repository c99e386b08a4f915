/*
 * Converts between the player's record and live accounts by walking one table of balance fields,
 * so reading, copying back and completing cover the same currencies.
 */
#include "player/currency/PlayerBalances.h"

#include "player/record/BrskUser.h"

#include <algorithm>

namespace Korvalen::Brisklane::PlayerBalances {
namespace {

using Accounts = std::vector<std::shared_ptr<CurrencyAccount>>;

constexpr const char* JsonUserRewardedItemsPushKey = "pushRegister";

} // namespace

bool HasAccount(std::string_view id) {
    const auto fields = BrskUser::BalanceFields();
    return std::ranges::find(fields, id, &BrskUser::BalanceField::CurrencyId) != fields.end();
}

std::shared_ptr<CurrencyState> ReadFrom(const BrskUser& user) {
    Accounts accounts;
    for (const auto& [id, field] : BrskUser::BalanceFields())
        accounts.push_back(std::make_shared<CurrencyAccount>(id, user.*field));
    // The flag is not a field of its own: it is true when the list of rewarded items holds this
    // key at least once.
    const bool isRewarded = std::ranges::count(Json::OrEmpty(user.RewardedItems), JsonUserRewardedItemsPushKey) > 0;
    return std::make_shared<CurrencyState>(accounts, isRewarded);
}

void CopyInto(BrskUser& user, const CurrencyState& state) {
    // A missing account throws here, so the state must cover the whole table; `Completed` gives
    // one that does. Only balances are copied, not the rewarded flag.
    for (const auto& [id, field] : BrskUser::BalanceFields()) user.*field = state.GetBalance(id);
}

std::shared_ptr<CurrencyState> Starting() {
    // The starting balances are the defaults of a newly constructed record.
    return ReadFrom(BrskUser());
}

std::shared_ptr<CurrencyState> Completed(const std::shared_ptr<CurrencyState>& state) {
    const auto isKept = [&](const BrskUser::BalanceField& each) { return state->HasAccount(each.CurrencyId); };
    if (std::ranges::all_of(BrskUser::BalanceFields(), isKept)) return state;

    const auto starting = Starting();
    Accounts accounts;
    // Accounts are shared with the given state, not copied, so a later change to one shows in both
    // states.
    for (const auto& [id, field] : BrskUser::BalanceFields())
        accounts.push_back((state->HasAccount(id) ? state : starting)->GetAccount(id));
    return std::make_shared<CurrencyState>(accounts, state->YouTubeSubscribeRewarded);
}

} // namespace Korvalen::Brisklane::PlayerBalances
