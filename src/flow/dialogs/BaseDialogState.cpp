/*
 * Gives dialogs what they share: a name taken from the runtime class, the root they appear under,
 * reached through the dialog machine and the game state manager, and a common answer to actions
 * they have no use for.
 */
#include "flow/dialogs/BaseDialogState.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/ClassName.h"
#include "flow/BrskGameStateManager.h"
#include "flow/MainKeyboardController.h"
#include "flow/dialogs/BrskDialogStateManager.h"

namespace Korvalen::Brisklane {

BaseDialogState::BaseDialogState(BrskDialogStateManager& dialogStateManager)
    : State(dialogStateManager), DialogStateManager(&dialogStateManager) {}

std::string BaseDialogState::Tag() const {
    return Engine::ClassNameOf(*this);
}

Ref<Engine::RectTransform> BaseDialogState::DialogRoot() const {
    return DialogStateManager->BrskGameStateManager->DialogRoot();
}

bool BaseDialogState::BlockOtherDialogs(IDialogState* other) {
    // The cast is unchecked: `other` must be a `BaseDialogState` or null, which stays null.
    return BlockOtherDialogs(static_cast<BaseDialogState*>(other));
}

void BaseDialogState::RejectAction(DialogAction action) const {
    if (MainKeyboardController::IsThisKeyboardInput(action)) return;
    throw Engine::NotSupportedError("Unimplemented Action triggered: {} on {}", Engine::EnumName(action), Tag());
}

} // namespace Korvalen::Brisklane
