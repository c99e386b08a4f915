/*
 * Both lookups scan `JoinedDialogs` in order and return the first match, so an earlier join wins
 * over a later one; an entry with the field empty matches no kind.
 */
#include "flow/dialogs/DialogStates.h"

#include "data/run/RunnerMode.h"

namespace Korvalen::Brisklane {

BaseDialogState* DialogStates::JoinedPauseOf(RunnerMode kind) const {
    for (const JoinedDialog& joined : JoinedDialogs)
        if (joined.Pauses == kind) return joined.Dialog;
    return nullptr;
}

BaseDialogState* DialogStates::JoinedExitFrom(RunnerMode kind) const {
    for (const JoinedDialog& joined : JoinedDialogs)
        if (joined.ExitsFrom == kind) return joined.Dialog;
    return nullptr;
}

} // namespace Korvalen::Brisklane
