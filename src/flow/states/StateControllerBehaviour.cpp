/*
 * Keeps a state's logic controller and screen switched off from their creation until a state
 * switches them on, and describes the screen's linked fields to the engine.
 */
#include "flow/states/StateControllerBehaviour.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"

namespace Korvalen::Brisklane {
namespace {

/// Switching on in between lets everything below be created and activated once before the controller rests.
void StartSwitchedOff(Engine::SceneObject& object) {
    // The leading false makes the following true a real change even for an object that is already
    // on.
    for (const bool active : {false, true, false}) object.SetActive(active);
}

} // namespace

DESCRIBE(StateControllerBehaviour, ActiveComponent) {}
DESCRIBE(DummyController, StateControllerBehaviour) {}

DESCRIBE(StateControllerUiBehaviour, ActiveComponent) {
    FIELD(DialogRoot);
    FIELD(GameStateExitAnimator);
    FIELD(CanvasCamera);
    FIELD(CanvasResizer);
}

void StateControllerBehaviour::OnCreated() {
    ActiveComponent::OnCreated();
    StartSwitchedOff(Owner());
}

void StateControllerUiBehaviour::OnCreated() {
    ActiveComponent::OnCreated();
    StartSwitchedOff(Owner());
    // Checked last, so the screen is already off when a missing link throws.
    if (!DialogRoot) throw Engine::ContentError("Dialog root is not linked! Link it!");
}

} // namespace Korvalen::Brisklane
