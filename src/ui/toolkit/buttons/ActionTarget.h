#pragma once

#include "engine/core/Payload.h"
#include "flow/GameAction.h"
#include "flow/dialogs/DialogAction.h"

namespace Korvalen::Brisklane {

/// The state machine that takes actions of this kind (`GameAction` or `DialogAction`), as controls see it.
template <class Action>
struct ActionTarget {
    static bool HasState();
    /// It has a state, no change is running, and no machine has accepted an action in this frame.
    static bool IsReady();
    static bool IsProcessingAction();
    /// Empty without a state.
    static std::string StateName();
    /// True when the current state got the action.
    static bool Fire(Action action, const Payload& data = {});
};

extern template struct ActionTarget<GameAction>;
extern template struct ActionTarget<DialogAction>;

/// Whether a button that was created at this unscaled time is too young for a delayed touch.
bool IsWithinActionDelay(float awakeTime);

} // namespace Korvalen::Brisklane
