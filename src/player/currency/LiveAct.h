#pragma once

#include <algorithm>
#include <span>
#include <string_view>

namespace Korvalen::Brisklane {

class LiveEvent;

/// What owns currencies that are worth something only while it runs (a timed event's tokens): the currency manager
/// credits such a currency only while one of its owners runs, and spends it only with that owner's leave.
class CurrencyOwner {
public:
    /// The ids of the currencies that it owns; none for an event that spends only the game's own.
    virtual std::span<const std::string_view> OwnedCurrencies() const = 0;
    /// Whether it runs at this moment, by the one clock.
    virtual bool RunsNow() = 0;

protected:
    ~CurrencyOwner() = default;
};

/// Leave for one act of a timed event at the moment that it was asked for, as the spend of a currency takes it: it
/// pays only in the currencies of the event that gave it. Use it at once; it is no leave for later.
class LiveAct {
public:
    /// What the leave was asked for ("deal", "pass"), a literal.
    std::string_view Act() const { return _act; }
    /// Whether the event that gave it owns the currency.
    bool PaysIn(std::string_view currencyId) const {
        const std::span<const std::string_view> owned = _owner->OwnedCurrencies();
        return std::ranges::find(owned, currencyId) != owned.end();
    }

private:
    template <class Event>
    friend class LiveActOf;
    LiveAct(const CurrencyOwner& owner, std::string_view act) : _owner(&owner), _act(act) {}

    const CurrencyOwner* _owner;
    std::string_view _act;
};

/// Leave of the one event `Event`: only that event's `LiveEvent::Allows` makes one, and only while it runs, so a call
/// of the event that takes it has asked that event first, and another event's leave does not compile there.
template <class Event>
class LiveActOf final : public LiveAct {
private:
    friend class LiveEvent;
    LiveActOf(const CurrencyOwner& owner, std::string_view act) : LiveAct(owner, act) {}
};

} // namespace Korvalen::Brisklane
