/*
 * Holds the explicit instantiations of the dialog machine's templates that the headers' `extern
 * template` declarations rely on.
 */
#include "flow/dialogs/BaseDialogState.h"
#include "flow/machine/StateManager.Impl.h"

namespace Korvalen::Enterprise {

template class StateManager<Brisklane::BaseDialogState, Brisklane::DialogAction>;
template class DialogStateManager<Brisklane::BaseDialogState, Brisklane::DialogAction>;

} // namespace Korvalen::Enterprise
