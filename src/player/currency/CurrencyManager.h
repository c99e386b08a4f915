#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "player/currency/CurrencyState.h"
#include "player/currency/LiveAct.h"

#include <optional>
#include <vector>

namespace Korvalen::Enterprise {
class IGcTemplate;
}

namespace Korvalen::Brisklane {

/// Credits and debits accounts, saves when asked, and tells analytics and listeners. An operation gives the new
/// balance. A debit never takes a balance below 0: one of more than the balance holds takes nothing, so an act asks
/// `CanDebit` first, and gives nothing where it is false. An id without an account throws, and so does a debit of a
/// currency that a timed event owns (`IsEventCurrency`) made without that event's leave: the game's overloads that
/// take a `LiveAct` of the event that owns it, the adjustments from outside, and what an event takes back at its end.
/// A free credit of such a currency is paid only while an event that owns it runs, and is otherwise dropped.
class CurrencyManager : public Engine::Trackable {
public:
    using Text = std::optional<std::string>;

    /// Lifts the refusal of an event currency's debit, and the hold on its credit, while it lives: for what comes from
    /// outside or from the store, and what an event takes back at its end.
    class EventLeave {
    public:
        explicit EventLeave(CurrencyManager& currencies) : _currencies(currencies), _was(currencies._eventLeave) {
            currencies._eventLeave = true;
        }
        ~EventLeave() { _currencies._eventLeave = _was; }
        EventLeave(const EventLeave&) = delete;
        EventLeave& operator=(const EventLeave&) = delete;

    private:
        CurrencyManager& _currencies;
        bool _was;
    };

    /// Lets the debits made while it lives spend the currencies of the event that gave `leave`, and no other's.
    class PaidWith {
    public:
        PaidWith(CurrencyManager& currencies, const LiveAct& leave)
            : _currencies(currencies), _was(std::exchange(currencies._paidWith, &leave)) {}
        ~PaidWith() { _currencies._paidWith = _was; }
        PaidWith(const PaidWith&) = delete;
        PaidWith& operator=(const PaidWith&) = delete;

    private:
        CurrencyManager& _currencies;
        const LiveAct* _was;
    };

    /// A parameter that takes nothing but a bool. A string literal would convert to a plain one, and so steal calls
    /// meant for the game's overloads, which take texts in these places.
    struct Flag {
        Flag(std::same_as<bool> auto value) : Value(value) {}
        explicit operator bool() const { return Value; }
        bool Value;
    };

    Dep<Brisklane::CurrencyStateStore> CurrencyStateStore;
    /// Raised after the change and after any save; never for a change of 0.
    Event<CurrencyBalanceChangeEvent> OnCurrencyBalanceChange;

    /// Loads the state, unless one has been restored already.
    void Init();
    /// Throws before `Init`.
    const std::shared_ptr<Brisklane::CurrencyState>& CurrencyState() const;
    void RestoreState(std::shared_ptr<Brisklane::CurrencyState> currencyState, bool writeChanges);

    bool AreChanges() const { return _areChanges; }
    /// Saves when something is unsaved or `force` is set, and gives whether it did.
    bool WriteChanges(bool force = false);
    void ClearChanges() { _areChanges = false; }

    int PurchasedCurrency(std::string_view accountId, int amount, const Text& id, Flag writeChanges, Flag createEvent);
    int PurchasedCurrency(CurrencyAccount& account, int amount, const Text& id, Flag writeChanges, Flag createEvent);
    int GotFreeCurrency(std::string_view accountId, int amount, const std::string& eventId, const Text& eventItemId,
                        Flag writeChanges, Flag createEvent);
    int GotFreeCurrency(CurrencyAccount& account, int amount, const std::string& eventId, const Text& eventItemId,
                        Flag writeChanges, Flag createEvent);
    /// Reports through `gcEvent`, when there is one.
    int TakeCurrency(std::string_view accountId, int amount, Flag writeChanges, Enterprise::IGcTemplate* gcEvent);
    int TakeCurrency(CurrencyAccount& account, int amount, Flag writeChanges, Enterprise::IGcTemplate* gcEvent);
    int TakeCurrency(std::string_view accountId, int amount, const std::string& eventId, const Text& eventItemId,
                     Flag writeChanges, Flag createEvent);
    int TakeCurrency(CurrencyAccount& account, int amount, const std::string& eventId, const Text& eventItemId,
                     Flag writeChanges, Flag createEvent);
    /// An adjustment comes from outside, so it takes no more than there is: the balance never goes below zero by it.
    int AdjustCurrency(std::string_view accountId, int amount, Flag writeChanges, Flag createEvent);
    int AdjustCurrency(CurrencyAccount& account, int amount, Flag writeChanges, Flag createEvent);
    /// The part of an adjustment of `amount` that `AdjustCurrency` applies: all of a credit, and of a debit no more
    /// than the balance.
    int AdjustableAmount(std::string_view accountId, int amount) const;

    /// Tells the manager of an event that owns currencies, whose credits then wait for it to run; `life` is the
    /// owner's, which may die first.
    void AddCurrencyOwner(CurrencyOwner& owner, const Engine::Lifeline& life);

    /// Sends an event of the currency group. Gifts of the developer menu are left out.
    static void CreateCurrencyBuilder(const std::string& eventId, const Text& itemId, const Text& currencyId,
                                      int amount, int balance);

protected:
    CurrencyAccount& AccountOf(std::string_view accountId) const { return *CurrencyState()->GetAccount(accountId); }
    /// A debit is a credit of the negated amount.
    static int Negated(int amount);
    /// Which way a change may go: a credit or grant never takes, and a debit never gives, whatever its amount was read
    /// as; only an adjustment from the server goes either way.
    enum class Way { Credit, Debit, Adjustment };
    /// Where every change of a balance lands, and gives the change made: a change of the wrong sign for its way (a
    /// credit below 0) is refused and reported, giving 0; a debit of an event's currency without its event's leave
    /// throws here, and a free credit of one while no event that owns it runs is dropped, giving 0.
    int CreditBalance(CurrencyAccount& account, int amount, Way way, bool writeChanges);
    /// Changes the balance by `amount` and tells analytics and listeners; gives the balance.
    int Change(CurrencyAccount& account, int amount, Way way, const std::string& eventId, const Text& eventItemId,
               Flag writeChanges, Flag createEvent);
    /// Gives the balance.
    int CheckAndFireBalanceChangeEvent(const CurrencyAccount& account, int oldBalance);

    std::shared_ptr<Brisklane::CurrencyState> _currencyState;

private:
    struct Owner {
        CurrencyOwner* Events;
        Engine::Lifeline Life;
    };

    /// Whether an event that owns the currency runs now; true for one that no event has claimed.
    bool OwnerRuns(std::string_view currencyId);

    bool _areChanges = false;
    bool _eventLeave = false;
    const LiveAct* _paidWith = nullptr;
    std::vector<Owner> _owners;
};

} // namespace Korvalen::Brisklane
