#pragma once

#include "player/currency/CurrencyState.h"

namespace Korvalen::Brisklane {

struct BrskUser;

/// Moves the balances that the player's record keeps (`BrskUser::BalanceFields`) between the live accounts and
/// their fields there.
namespace PlayerBalances {

/// Whether `id` names one of those accounts, which is what a credit needs.
bool HasAccount(std::string_view id);
/// New accounts with the record's balances.
std::shared_ptr<CurrencyState> ReadFrom(const BrskUser& user);
void CopyInto(BrskUser& user, const CurrencyState& state);
/// New accounts with what a new player has.
std::shared_ptr<CurrencyState> Starting();
/// The state itself when it has every one of those accounts; otherwise one of exactly those, the missing at their
/// starting balance.
std::shared_ptr<CurrencyState> Completed(const std::shared_ptr<CurrencyState>& state);

} // namespace PlayerBalances
} // namespace Korvalen::Brisklane
