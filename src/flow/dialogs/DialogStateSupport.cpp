/*
 * Drives a controller that already sits under the screen: showing it stores it for the updates,
 * hiding it drops it again.
 */
#include "flow/dialogs/DialogStateSupport.h"

#include "engine/canvas/RectTransform.h"
#include "flow/dialogs/IDialogController.h"

namespace Korvalen::Brisklane {

void DialogStateSupport::OnUpdate() {
    BaseDialogState::OnUpdate();
    if (_controller) _controller->OnUpdate();
}

Engine::SceneObject& DialogStateSupport::DialogRootObject() const {
    return DialogRoot()->Owner();
}

void DialogStateSupport::ShowController(const Ref<IDialogController>& controller) {
    // Thrown before the assignment, so a failed call leaves `_controller` as it was.
    if (!controller) throw Engine::Error("No appropriate dialog controller behaviour found or active");
    _controller = controller;
    _controller->ShowDialog();
}

void DialogStateSupport::HideController() {
    if (_controller) _controller->HideDialog(true);
    _controller = nullptr;
}

} // namespace Korvalen::Brisklane
