/*
 * Keeps one set of flags for all state machines, so an action or block in one holds for the
 * others.
 */
#include "flow/machine/StateManagerBase.h"

#include "engine/core/Static.h"

namespace Korvalen::Enterprise {

StateManagerBase::SharedFlags& StateManagerBase::Flags() {
    return Engine::Static<SharedFlags>();
}

void StateManagerBase::SetIsActionAndUpdateBlocked(bool blocked) {
    Flags().IsActionBlocked = blocked;
    Flags().IsUpdateBlocked = blocked;
}

void StateManagerBase::AfterUpdate() {
    Flags().ActionTriggeredInUpdate = false;
    // A change still loading stays marked into the next frame.
    if (!Flags().StateChangingInternal) Flags().StateChanging = false;
}

} // namespace Korvalen::Enterprise
