/*
 * Runs the calls from content and then the OnClick handlers when the button is clicked or
 * submitted. Both ways go through Press, which does nothing unless the button accepts input.
 */
#include "ui/toolkit/buttons/EventButton.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(EventButton, KvSelectable) {
    type.Field("OnClick", &EventButton::Calls);
    type.Shorthand({"OnClick"});
    type.Check([](EventButton& button) {
        for (const Engine::MethodCall& call : button.Calls) call.Receiver(button.Owner());
    });
}

void EventButton::Press() {
    if (!AcceptsInput()) return;
    Engine::MethodCall::InvokeAll(Calls, Owner());
    OnClick.Raise();
}

void EventButton::OnPointerClick(Engine::PointerEvent& event) {
    if (event.Button == Engine::PointerButton::Primary && !Appearance().IsAimedElsewhere(event)) Press();
}

void EventButton::OnSubmit() {
    Press();
    // Asked again because the callbacks in Press may have switched the button off, and it should
    // then not show a press.
    if (!AcceptsInput()) return;
    DoStateTransition(SelectionState::Pressed, false);
    StartRoutine(FinishSubmit());
}

Engine::Task<> EventButton::FinishSubmit() {
    if (Transition() == TransitionType::ColorTint) co_await Engine::RealSeconds(Colors().FadeDuration);
    // The state is read after the wait, so the button returns to whatever state applies by then.
    DoStateTransition(CurrentSelectionState(), false);
}

} // namespace Korvalen::Brisklane
