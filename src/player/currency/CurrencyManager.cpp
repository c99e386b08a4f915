/*
 * Applies changes to currency balances and reports them. An operation picks a direction and passes
 * a signed amount to `Change`, where `CreditBalance` checks and applies it and saves if asked;
 * analytics come next, and listeners last. The `TakeCurrency` overloads with a `gcEvent` make
 * these steps themselves. `EventLeave` and `PaidWith` work through members that `CreditBalance`
 * reads, so they must be alive during the call. Lookups by id need a state, so `Init` or
 * `RestoreState` comes first.
 */
#include "player/currency/CurrencyManager.h"

#include "data/common/CurrencyTable.h"
#include "engine/core/Log.h"
#include "engine/core/math/Math.h"
#include "engine/core/text/Format.h"
#include "foundation/util/ActLedger.h"
#include "foundation/util/OutsideValues.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/analytics/IGcTemplate.h"

#include <algorithm>
#include <stdexcept>

namespace Korvalen::Brisklane {
namespace {

// Call it after the change, since the account's present balance is sent as the new amount. The
// amount is signed: a debit of 30 is sent as -30.
void PopulateAndSendGcEvent(IGcTemplate& gcEvent, const CurrencyAccount& account, int amount) {
    gcEvent.SetCurrencyId(account.Id);
    gcEvent.SetChangeAmount(amount);
    gcEvent.SetNewAmount(account.Balance);
    gcEvent.Post();
}

} // namespace

void CurrencyManager::Init() {
    if (!_currencyState) _currencyState = CurrencyStateStore->LoadCurrencyState();
}

const std::shared_ptr<CurrencyState>& CurrencyManager::CurrencyState() const {
    Need(_currencyState);
    return _currencyState;
}

void CurrencyManager::RestoreState(std::shared_ptr<Brisklane::CurrencyState> currencyState, bool writeChanges) {
    _currencyState = std::move(currencyState);
    // Marks the restored state as unsaved even when it is not written now; otherwise a later
    // `WriteChanges()` would find nothing to do and the store would keep the earlier state. No
    // balance event is raised for the swap.
    _areChanges = true;
    if (writeChanges) WriteChanges();
}

bool CurrencyManager::WriteChanges(bool force) {
    if (!force && !_areChanges) return false;
    CurrencyStateStore->SaveCurrencyState(CurrencyState());
    // Cleared only after the save, so a save that throws leaves the changes marked for the next
    // attempt.
    ClearChanges();
    return true;
}

int CurrencyManager::PurchasedCurrency(std::string_view accountId, int amount, const Text& id, Flag writeChanges,
                                       Flag createEvent) {
    return PurchasedCurrency(AccountOf(accountId), amount, id, writeChanges, createEvent);
}

int CurrencyManager::PurchasedCurrency(CurrencyAccount& account, int amount, const Text& id, Flag writeChanges,
                                       Flag createEvent) {
    // What the store has charged for is the player's, whenever its purchase completes.
    const EventLeave bought(*this);
    return Change(account, amount, Way::Credit, "iap", id, writeChanges, createEvent);
}

int CurrencyManager::GotFreeCurrency(std::string_view accountId, int amount, const std::string& eventId,
                                     const Text& eventItemId, Flag writeChanges, Flag createEvent) {
    return GotFreeCurrency(AccountOf(accountId), amount, eventId, eventItemId, writeChanges, createEvent);
}

int CurrencyManager::GotFreeCurrency(CurrencyAccount& account, int amount, const std::string& eventId,
                                     const Text& eventItemId, Flag writeChanges, Flag createEvent) {
    // Takes no `EventLeave`, unlike a purchase, so an event's currency is subject here to the
    // check that one of its owners runs.
    return Change(account, amount, Way::Credit, eventId, eventItemId, writeChanges, createEvent);
}

int CurrencyManager::Change(CurrencyAccount& account, int amount, Way way, const std::string& eventId,
                            const Text& eventItemId, Flag writeChanges, Flag createEvent) {
    // Read before the change, because the account is altered in place and the listeners need the
    // earlier balance.
    const int oldBalance = account.Balance;
    const int applied = CreditBalance(account, amount, way, writeChanges.Value);
    // A refused or dropped change gives 0, so a credit of 50 that was not paid fails this
    // comparison and is not reported as paid. A requested change of 0 does match, and is reported.
    if (createEvent && applied == amount)
        CreateCurrencyBuilder(eventId, eventItemId, account.Id, amount, account.Balance);
    return CheckAndFireBalanceChangeEvent(account, oldBalance);
}

int CurrencyManager::TakeCurrency(std::string_view accountId, int amount, Flag writeChanges, IGcTemplate* gcEvent) {
    return TakeCurrency(AccountOf(accountId), amount, writeChanges, gcEvent);
}

int CurrencyManager::TakeCurrency(CurrencyAccount& account, int amount, Flag writeChanges, IGcTemplate* gcEvent) {
    const int oldBalance = account.Balance;
    CreditBalance(account, Negated(amount), Way::Debit, writeChanges.Value);
    if (gcEvent) PopulateAndSendGcEvent(*gcEvent, account, Negated(amount));
    return CheckAndFireBalanceChangeEvent(account, oldBalance);
}

int CurrencyManager::TakeCurrency(std::string_view accountId, int amount, const std::string& eventId,
                                  const Text& eventItemId, Flag writeChanges, Flag createEvent) {
    return TakeCurrency(AccountOf(accountId), amount, eventId, eventItemId, writeChanges, createEvent);
}

int CurrencyManager::TakeCurrency(CurrencyAccount& account, int amount, const std::string& eventId,
                                  const Text& eventItemId, Flag writeChanges, Flag createEvent) {
    // The sign is turned before the direction is checked: a price of 30 arrives as -30 and may
    // pass, while a price of -5 arrives as 5 and is refused as a debit that would give.
    return Change(account, Negated(amount), Way::Debit, eventId, eventItemId, writeChanges, createEvent);
}

int CurrencyManager::AdjustCurrency(std::string_view accountId, int amount, Flag writeChanges, Flag createEvent) {
    return AdjustCurrency(AccountOf(accountId), amount, writeChanges, createEvent);
}

int CurrencyManager::AdjustCurrency(CurrencyAccount& account, int amount, Flag writeChanges, Flag createEvent) {
    // With a balance of 30, an adjustment of -50 becomes -30, and one of 20 stays 20. A balance
    // already below 0 counts as 0, so a negative adjustment then takes nothing. The cut comes
    // before `Change`, so analytics get the amount that is really applied.
    const int applied = std::max(amount, -std::max(account.Balance, 0));
    // What the server grants or takes back is no sale, whether or not an event runs.
    const EventLeave outside(*this);
    return Change(account, applied, Way::Adjustment, "adjust", std::nullopt, writeChanges, createEvent);
}

int CurrencyManager::AdjustableAmount(std::string_view accountId, int amount) const {
    // The same formula as in `AdjustCurrency`; change both together, or the amount foretold here
    // will differ from the one applied.
    return std::max(amount, -std::max(AccountOf(accountId).Balance, 0));
}

int CurrencyManager::Negated(int amount) {
    // The lowest int has no positive counterpart, and a plain minus on it would overflow, which is
    // undefined. The wrapping product gives the lowest int again.
    return Math::WrappingMultiply(amount, -1);
}

// The checks come in a fixed order, direction, event currency, then funds, and the balance is
// touched only after all of them, so a refusal or a throw leaves it as it was.
int CurrencyManager::CreditBalance(CurrencyAccount& account, int amount, Way way, bool writeChanges) {
    // A credit of -50 would take what the player has, reported nowhere as a debit: however its amount was read, no
    // credit or grant takes, and no debit gives.
    if ((way == Way::Credit && amount < 0) || (way == Way::Debit && amount > 0)) {
        const bool isCredit = way == Way::Credit;
        Outside::Refuse(Engine::Format("A {0} of {1} {2}", isCredit ? "credit" : "debit", amount, account.Id),
                        Outside::RefusedError("a {} never {} a balance", isCredit ? "credit" : "debit",
                                              isCredit ? "lowers" : "raises"));
        return 0;
    }
    if (!_eventLeave && CurrencyTable::IsEventCurrency(account.Id)) {
        // Both parts are needed: a `PaidWith` must be alive, and its event must own this very
        // currency. Leave from one event does not open another's tokens.
        if (amount < 0 && !(_paidWith && _paidWith->PaysIn(account.Id)))
            throw std::logic_error(
                Engine::Format("{0} is an event's currency, spent only with its own event's leave", account.Id));
        // Once its event is over the currency buys nothing there, nor reaches a rung, and a later event that shares
        // it starts without it: a credit after the end would pay the player nothing.
        if (amount > 0 && !OwnerRuns(account.Id)) {
            Engine::Log::Info(
                Engine::Format("{0}: no event of it runs, and {1} of it are not paid", account.Id, amount));
            // Goes on with 0 instead of returning, so that earlier unsaved changes are still
            // written below if the caller asked for a save.
            amount = 0;
        }
    }
    // No price takes a balance below 0: a debit of more than the balance holds takes nothing, and the act that asked
    // it pays nothing (each act asks `CanDebit` first, so that its screen can say what is missing).
    if (way == Way::Debit && int64_t{account.Balance} + amount < 0) {
        // The amount is negative here: a price of 50 on a balance of 30 gives 30 - 50 = -20 and
        // ends in this branch. Widening to 64 bits before the minus keeps the lowest int
        // printable.
        Engine::Log::Warning(Engine::Format("{0}: a price of {1} was not taken from a balance of {2}", account.Id,
                                            -int64_t{amount}, account.Balance));
        Enterprise::ActLedger::Write("short", Engine::Format("{0} {1}", account.Id, amount));
        // This debit changed nothing, but earlier changes may still be waiting for the save that
        // the caller asked for.
        if (writeChanges) WriteChanges();
        return 0;
    }
    // A change of 0 leaves no ledger line and does not mark the state as unsaved.
    if (amount != 0) {
        const char* kind = amount > 0 ? "credit" : _paidWith ? "leave" : "debit";
        // Only a credit needs its sign added, since `std::to_string` already writes the minus of a
        // debit.
        Enterprise::ActLedger::Write(kind, account.Id + (amount > 0 ? " +" : " ") + std::to_string(amount));
        account.Credit(amount);
        _areChanges = true;
    }
    if (writeChanges) WriteChanges();
    return amount;
}

void CurrencyManager::AddCurrencyOwner(CurrencyOwner& owner, const Engine::Lifeline& life) {
    _owners.push_back({&owner, life});
}

bool CurrencyManager::OwnerRuns(std::string_view currencyId) {
    bool owned = false;
    // Loops over a copy, so an owner that gets registered during one of the calls below cannot
    // invalidate the iteration.
    for (const Owner& owner : std::vector(_owners)) {
        // The owner is held by a plain pointer, so its lifeline must be checked before anything is
        // called on it. A dead owner no longer counts as a claim on the currency.
        if (!owner.Life.IsAlive()) continue;
        const std::span<const std::string_view> currencies = owner.Events->OwnedCurrencies();
        if (std::ranges::find(currencies, currencyId) == currencies.end()) continue;
        if (owner.Events->RunsNow()) return true;
        owned = true;
    }
    // One running owner is enough, even if others are idle. If every living owner of the currency
    // is idle the answer is false; if none claims it, true.
    return !owned;
}

int CurrencyManager::CheckAndFireBalanceChangeEvent(const CurrencyAccount& account, int oldBalance) {
    // A listener may replace the state, which must not take the account with it.
    const auto state = _currencyState;
    // Compares balances, not the amount asked: a credit to an account already at the cap moves
    // nothing and raises nothing.
    if (account.Balance != oldBalance) OnCurrencyBalanceChange.Raise({&account, oldBalance});
    // Read after the listeners have run, so a further change that one of them makes to this
    // account is included.
    return account.Balance;
}

void CurrencyManager::CreateCurrencyBuilder(const std::string& eventId, const Text& itemId, const Text& currencyId,
                                            int amount, int balance) {
    if (eventId == "offers-int" && itemId == "debug") return;
    BigQueryEventBuilder::Create("gc", eventId, true)
        .SetP1(currencyId)
        .SetP2(itemId)
        .SetP3(amount)
        .SetP4(balance)
        .Add();
}

} // namespace Korvalen::Brisklane
