/*
 * On a click, makes the calls listed in `OnClick` and then raises `Clicked`, but does neither
 * while the button accepts no input.
 */
#include "engine/canvas/widgets/Button.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Engine {

DESCRIBE(Button, Selectable) {
    FIELD(OnClick);
    type.Check([](Button& button) {
        for (const MethodCall& call : button.OnClick) call.Receiver(button.Owner());
    });
}

void Button::OnPointerClick(PointerEvent&) {
    Press();
}

void Button::Press() {
    if (!AcceptsInput()) return;
    MethodCall::InvokeAll(OnClick, Owner());
    Clicked.Raise();
}

} // namespace Korvalen::Engine
