#pragma once

#include "flow/GameAction.h"

#include <functional>
#include <set>
#include <string>

namespace Korvalen::Brisklane {

class TransportMetaCollectionState;

/// What a mode that wins rides adds to the rides' collection: the rides that it wins, which the screen shows with a
/// way to the mode instead of a price, and where that way leads. Its join offers it with the managers.
class TransportScreenPart {
public:
    using Rides = std::set<std::string, std::less<>>;

    virtual ~TransportScreenPart() = default;

    virtual const Rides& RidesWon() const = 0;
    /// Whether the way to the mode is open yet.
    virtual bool IsOpen() const = 0;
    /// Takes `action` where it is the way to the mode.
    virtual bool OnAction(TransportMetaCollectionState& screen, GameAction action) = 0;

protected:
    TransportScreenPart() = default;
};

} // namespace Korvalen::Brisklane
