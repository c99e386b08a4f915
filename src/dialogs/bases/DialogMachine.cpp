/*
 * Explicitly instantiates both state manager templates for dialog states and actions, from the
 * bodies in the Impl header.
 */
#include "app/machine/StateManager.Impl.h"
#include "dialogs/bases/BaseDialogState.h"

namespace Korvalen::Enterprise {

template class StateManager<Brisklane::BaseDialogState, Brisklane::DialogAction>;
template class DialogStateManager<Brisklane::BaseDialogState, Brisklane::DialogAction>;

} // namespace Korvalen::Enterprise
