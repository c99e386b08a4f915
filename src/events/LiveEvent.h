#pragma once

#include "player/currency/LiveAct.h"

#include <optional>
#include <string_view>

namespace Korvalen::Brisklane {

/// A timed event as the acts of its screens meet it. Whatever sells, spends or pays for the event (a deal, its pass, a
/// rung, a video, a ticket, a run) asks `Allows` at the moment of the act and goes on only on a yes, so that a screen
/// left open across the end sells nothing. The yes is a `LiveAct`, which the payments themselves take: the spend of an
/// event's currency and the event's own paying calls, so that a payment that did not ask does not compile.
class LiveEvent {
public:
    /// Leave for `act` ("pass", "deal") now, by the one clock, or nothing once the event is over; a refusal is logged
    /// with the act.
    [[nodiscard]] std::optional<LiveAct> Allows(std::string_view act);

protected:
    ~LiveEvent() = default;

    /// Whether the event runs for this player at this moment; read afresh, since time passes.
    virtual bool LiveNow() = 0;
};

} // namespace Korvalen::Brisklane
