#pragma once

#include <string_view>

namespace Korvalen::Brisklane {

class LiveEvent;

/// Leave for one act of a timed event at the moment that it was asked for. Only `LiveEvent::Allows` makes one, and only
/// while its event is live, so whatever spends an event's currency or pays for an event with one has asked first: a
/// call without it does not compile. Use it at once; it is no leave for later.
class LiveAct {
public:
    /// What the leave was asked for ("deal", "pass"), a literal.
    std::string_view Act() const { return _act; }

private:
    friend class LiveEvent;
    explicit LiveAct(std::string_view act) : _act(act) {}

    std::string_view _act;
};

} // namespace Korvalen::Brisklane
