/*
 * Offers an action to its handlers by scanning one list that all actions share.
 */
#include "states/home/HomeActions.h"

namespace Korvalen::Brisklane {

void HomeActions::Add(GameAction action, Handler handler) {
    _entries.push_back({action, std::move(handler)});
}

bool HomeActions::Run(HomeState& home, GameAction action, const Payload& data) const {
    // A handler must not call Add, since growth invalidates this loop's iterators.
    for (const Entry& entry : _entries)
        if (entry.Action == action && entry.Take(home, data)) return true;
    return false;
}

} // namespace Korvalen::Brisklane
