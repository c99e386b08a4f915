#pragma once

#include "player/currency/LiveAct.h"

#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace Korvalen::Brisklane {

/// A timed event as the acts of its screens meet it. Whatever sells, spends or pays for the event asks its manager's
/// `Allows` at the moment of the act and goes on only on a yes, a `LiveActOf` that event which the paying calls take.
class LiveEvent : public CurrencyOwner {
public:
    std::span<const std::string_view> OwnedCurrencies() const override { return {}; }
    bool RunsNow() final { return LiveNow(); }

protected:
    ~LiveEvent() = default;

    /// Whether the event runs for this player at this moment; read afresh, since time passes.
    virtual bool LiveNow() = 0;

    /// What each manager's `Allows(act)` gives: leave of its own kind now, by the one clock, or nothing once the
    /// event is over; a refusal is logged with the act. `self` is the manager itself.
    template <class Self>
    std::optional<LiveActOf<Self>> Grant(Self& self, std::string_view act) {
        static_assert(std::is_base_of_v<LiveEvent, Self>);
        if (static_cast<LiveEvent*>(&self) != this) throw std::logic_error("an event gives leave only for itself");
        if (!Live(act)) return std::nullopt;
        return LiveActOf<Self>(self, act);
    }

private:
    bool Live(std::string_view act);
};

} // namespace Korvalen::Brisklane
