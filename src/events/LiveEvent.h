#pragma once

#include <string_view>

namespace Korvalen::Brisklane {

/// A timed event as the acts of its screens meet it. Whatever sells, spends or pays for the event (a deal, its pass, a
/// rung, a video, a ticket, a run) asks `Allows` at the moment of the act and goes on only on a yes, so that a screen
/// left open across the end sells nothing.
class LiveEvent {
public:
    /// Whether `act` ("pass", "deal") may go on now, by the one clock; a refusal is logged with the act.
    [[nodiscard]] bool Allows(std::string_view act);

protected:
    ~LiveEvent() = default;

    /// Whether the event runs for this player at this moment; read afresh, since time passes.
    virtual bool LiveNow() = 0;
};

} // namespace Korvalen::Brisklane
