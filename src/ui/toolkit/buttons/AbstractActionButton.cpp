/*
 * Turns pointer events into a button's down, click and cancel actions. A press can fire the down
 * action, a click the click action, and a finger that slides off the cancel action;
 * _hasExitedButtonWhileDown carries the slide from OnPointerExit to OnPointerClick. The outcomes
 * raise success or failure events, and OnCreated ties the sounds to these.
 */
#include "ui/toolkit/buttons/AbstractActionButton.h"

#include "engine/core/time/Time.h"
#include "ui/toolkit/buttons/ActionButtonSupport.h"
#include "ui/toolkit/buttons/ButtonDefaults.h"
#include "ui/toolkit/buttons/KvSelectable.h"

namespace Korvalen::Brisklane {

DESCRIBE(AbstractActionButton, Engine::Selectable) {
    FIELD(DelayedTouch);
    FIELD(DisableAfterTouch);
    FIELD(AudioEventUp);
    FIELD(AudioEventDown);
    FIELD(UserActionData);
    type.Shorthand({"OnClick", "UserActionData"});
    type.AfterRead([](AbstractActionButton& button, const Engine::Node& node, Engine::LoadContext&) {
        const Ref<Engine::Graphic> face = ApplyButtonDefaults(button, node);
        if (face) button.TargetGraphic = face;
        // Colors given in the data win over the defaults.
        if (face && !node.Has("Colors")) button.Colors = FaceColors;
    });
}

bool AbstractActionButton::DelayTouch() const {
    return DelayedTouch && IsNew();
}

void AbstractActionButton::PlayAudioEventDown() {
    if (CanPlaySound()) AudioEventDown.Play();
}

void AbstractActionButton::PlayAudioEventUp() {
    if (CanPlaySound()) PlayNextFrame(AudioEventUp);
}

void AbstractActionButton::OnPointerExit(Engine::PointerEvent& event) {
    if (CurrentSelectionState() != SelectionState::Pressed) return Button::OnPointerExit(event);
    // Only a finger that slides off lets go; a button that slides from under a finger is still pressed.
    if (const Engine::EventSystem* system = Engine::EventSystem::Current(); system && system->IsStill(event)) return;

    if (CanTrigger(Trigger::Cancel)) FireAction(Trigger::Cancel);
    OnPointerUpFailed.Raise();
    // Makes OnPointerClick ignore the release of this press.
    _hasExitedButtonWhileDown = true;
    ClearState(event);
}

void AbstractActionButton::OnPointerDown(Engine::PointerEvent& event) {
    // Without this reset, one slide off the button would block all later clicks.
    _hasExitedButtonWhileDown = false;
    if (!CanTriggerPointerDown() || _appearance.IsAimedElsewhere(event)) return;
    // Has to exist before the down action runs, since that action may deactivate the button or
    // drop the press. In either case the base class isn't told of the press, but success is still
    // raised.
    const PressWatch press(event);
    if (IsDownActionSet()) {
        // A failed down action ends the press here: the base class doesn't see it, and
        // DisableAfterTouch has no effect.
        if (!FireAction(Trigger::Down)) return OnPointerDownFailed.Raise();
        if (DisableAfterTouch) SetEnabled(false);
    }
    if (IsActiveAndEnabled() && !press.WasDropped()) Button::OnPointerDown(event);
    OnPointerDownSuccess.Raise();
}

void AbstractActionButton::OnPointerClick(Engine::PointerEvent& event) {
    if (_hasExitedButtonWhileDown || !CanTrigger(Trigger::Click) || _appearance.IsAimedElsewhere(event)) return;
    if (FireAction(Trigger::Click)) {
        if (DisableAfterTouch) SetEnabled(false);
        Button::OnPointerClick(event);
        OnPointerUpSuccess.Raise();
    } else {
        OnPointerUpFailed.Raise();
    }
    // Runs after a failed action too, so the button doesn't stay pressed.
    ClearState(event);
}

bool AbstractActionButton::IsNew() const {
    return IsWithinActionDelay(AwakeTime);
}

void AbstractActionButton::OnCreated() {
    Button::OnCreated();
    // Unscaled, so that a slowed or paused game doesn't make the button count as new for longer.
    AwakeTime = Engine::Time::Unscaled();
    OnPointerUpSuccess.Add(this, &AbstractActionButton::PlayAudioEventUp);
    OnPointerUpFailed.Add(this, &AbstractActionButton::PlayAudioEventUp);
    OnPointerDownSuccess.Add(this, &AbstractActionButton::PlayAudioEventDown);
    OnPointerDownFailed.Add(this, &AbstractActionButton::PlayAudioEventDown);
}

void AbstractActionButton::OnActivated() {
    Button::OnActivated();
    _appearance.OnShown();
}

void AbstractActionButton::OnStartErrorCheck() const {
    // One of the three actions is enough.
    if (!IsClickActionSet() && !IsDownActionSet() && !IsCancelActionSet())
        throw Engine::InvalidOperationError(MissingActionMessage());
}

void AbstractActionButton::ClearState(Engine::PointerEvent& event) {
    // Calls the base class's handlers directly, because this class's own OnPointerExit can fire
    // the cancel action.
    Button::OnPointerUp(event);
    Button::OnPointerExit(event);
    ClearSelection();
}

} // namespace Korvalen::Brisklane
