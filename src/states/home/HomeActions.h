#pragma once

#include "engine/core/Payload.h"
#include "flow/GameAction.h"

#include <functional>
#include <vector>

namespace Korvalen::Brisklane {

class HomeState;

/// What home does on the actions that the modes and events add to it, beside the screens that their joins open: each
/// handler says whether it took the action, and one that did not leaves it to the next, and at last to home itself.
class HomeActions {
public:
    using Handler = std::function<bool(HomeState& home, const Payload& data)>;

    void Add(GameAction action, Handler handler);
    /// Runs the handlers of `action` in the order in which they were added, until one takes it.
    bool Run(HomeState& home, GameAction action, const Payload& data) const;

private:
    struct Entry {
        GameAction Action;
        Handler Take;
    };

    std::vector<Entry> _entries;
};

} // namespace Korvalen::Brisklane
