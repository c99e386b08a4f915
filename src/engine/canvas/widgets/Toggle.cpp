/*
 * Flips a switch by click or submit, both through OnSubmit, and fades its checkmark. Switching one
 * on first switches off the others of its group, then raises its own event.
 */
#include "engine/canvas/widgets/Toggle.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Engine {
namespace {
constexpr float FadeSeconds = 0.1f;
}

DESCRIBE(Toggle, Selectable) {
    FIELD(Checkmark);
    FIELD(Group);
    type.Property("IsOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify);
}

DESCRIBE(ToggleGroup, UiBehaviour) {
    FIELD(AllowSwitchOff);
}

void Toggle::OnPointerClick(PointerEvent&) {
    OnSubmit();
}

void Toggle::OnSubmit() {
    // Holds back only clicks and submits; SetIsOn can still switch off the last one.
    const bool mustStayOn = _isOn && Group && !Group->AllowSwitchOff;
    if (AcceptsInput() && !mustStayOn) SetIsOn(!_isOn);
}

void Toggle::OnActivated() {
    Selectable::OnActivated();
    ShowValue(0);
}

void Toggle::Set(bool on, bool notify) {
    // The new state is stored before the group is walked, and setting an unchanged state ends
    // here.
    if (!Assign(_isOn, on)) return;
    if (on && Group && IsActiveAndEnabled()) {
        // Inactive toggles are included, so none comes back on beside this one.
        for (const Ref<Toggle>& other : Group->GetComponentsInChildren<Toggle>(Search::IncludeInactive)) {
            if (other && other != this && other->Group == Group) other->Set(false, notify);
        }
    }
    if (IsActiveAndEnabled()) ShowValue(FadeSeconds);
    if (notify) ValueChanged.Raise(on);
}

void Toggle::ShowValue(float seconds) {
    if (Checkmark) Checkmark->CrossFadeAlpha(_isOn ? 1 : 0, seconds);
}

} // namespace Korvalen::Engine
