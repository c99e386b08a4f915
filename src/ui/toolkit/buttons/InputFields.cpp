/*
 * Extends the engine's input field in two ways: one reports its content when the on-screen
 * keyboard is done, the other keeps exceptions from the field's own updates from spreading.
 */
#include "ui/toolkit/buttons/InputFields.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(SubmitInputField, Engine::InputField) {}
DESCRIBE(NoCrashInputField, Engine::InputField) {}

void SubmitInputField::OnUpdate() {
    if (Keyboard() == Engine::KeyboardStatus::Done) OnKeyboardDone.Raise(Content());
}

void NoCrashInputField::OnUpdateSelected() {
    // Catches what derives from std::exception and passes it to HandleException; anything else
    // thrown still gets through.
    try {
        InputField::OnUpdateSelected();
    } catch (const std::exception&) {
        HandleException();
    }
}

void NoCrashInputField::OnLateFrame() {
    try {
        InputField::OnLateFrame();
    } catch (const std::exception&) {
        HandleException();
    }
}

} // namespace Korvalen::Brisklane
