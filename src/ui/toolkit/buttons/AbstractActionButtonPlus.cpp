/*
 * Turns a finger's press and click into actions for the game or dialog state machine, with one
 * template serving both. Press and click first pass a gate: a fitting action is set, the button
 * takes touches, the machine is ready, and the run of taps did not begin before the button
 * appeared. Fire then hands the action over with the button's payload, and events report the
 * outcome. Actions must be registered before the first frame, when a button without one throws.
 */
#include "ui/toolkit/buttons/AbstractActionButtonPlus.h"

#include "ui/toolkit/buttons/ActionButtonSupport.h"
#include "ui/toolkit/buttons/DialogActionButtonPlus.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"

namespace Korvalen::Brisklane {

namespace {

template <class Button>
void DescribeActions(Engine::TypeBuilder<Button>& type) {
    DescribeAction(type, "OnClick", "ClickGameAction", &Button::ClickGameAction);
    DescribeAction(type, "OnDown", "DownGameAction", &Button::DownGameAction);
    FIELD(UserActionData);
    type.Shorthand({"OnClick", "UserActionData"});
}

} // namespace

DESCRIBE(GameActionButtonPlus, KvSelectable) {
    DescribeActions(type);
}

DESCRIBE(DialogActionButtonPlus, KvSelectable) {
    DescribeActions(type);
}

template <class Action>
void AbstractActionButtonPlus<Action>::RegisterDown(Action action, Payload data) {
    // Down and click share one payload, so the last registration that brings data decides for
    // both: after RegisterDown with 1 and RegisterClick with 2, a press sends 2 as well.
    DownGameAction = action;
    if (!data.IsNone()) UserActionData = std::move(data);
}

template <class Action>
void AbstractActionButtonPlus<Action>::RegisterClick(Action action, Payload data) {
    ClickGameAction = action;
    if (!data.IsNone()) UserActionData = std::move(data);
}

template <class Action>
void AbstractActionButtonPlus<Action>::UnregisterAll() {
    UnregisterDown();
    UnregisterClick();
    UserActionData = {};
}

template <class Action>
bool AbstractActionButtonPlus<Action>::DelayTouch() const {
    return DelayedTouch && IsWithinActionDelay(AwakeTime);
}

template <class Action>
void AbstractActionButtonPlus<Action>::OnPointerDown(Engine::PointerEvent& event) {
    if (!CanTriggerPointerDown() || Appearance().IsAimedElsewhere(event)) return;
    // Made before the action fires, because it records whether the event was still eligible for a
    // click; made afterwards, it could not notice the drop.
    const PressWatch press(event);
    if (IsDownActionSet() && !FireActionDown()) return OnPointerDownFailed.Raise();

    // A button with only a click action gets here without firing anything, so it shows its press
    // and raises success too.
    if (press.WasDropped())
        PlayAudioEventDown();
    else
        KvSelectable::OnPointerDown(event);
    OnPointerDownSuccess.Raise();
}

template <class Action>
void AbstractActionButtonPlus<Action>::OnPointerClick(Engine::PointerEvent& event) {
    if (!CanTriggerPointerClick() || Appearance().IsAimedElsewhere(event)) return;
    (FireActionClick() ? OnPointerUpSuccess : OnPointerUpFailed).Raise();
    ClearSelection();
}

template <class Action>
std::string AbstractActionButtonPlus<Action>::TapAction() const {
    return Engine::EnumName(IsClickActionSet() ? ClickGameAction : DownGameAction);
}

template <class Action>
void AbstractActionButtonPlus<Action>::OnStartErrorCheck() const {
    if (IsDownActionSet() || IsClickActionSet()) return;
    const char* kind = std::same_as<Action, GameAction> ? "game" : "dialog";
    throw Engine::InvalidOperationError("No {0} action set on button {1}' in {0} state '{2}'", kind, ObjectName(),
                                        ActionTarget<Action>::StateName());
}

template <class Action>
bool AbstractActionButtonPlus<Action>::CanTriggerPointerDown() const {
    return (IsDownActionSet() || IsClickActionSet()) && CanTouch() && ActionTarget<Action>::IsReady();
}

template <class Action>
bool AbstractActionButtonPlus<Action>::CanTriggerPointerClick() const {
    return IsClickActionSet() && CanTouch() && ActionTarget<Action>::IsReady();
}

template <class Action>
bool AbstractActionButtonPlus<Action>::Fire(Action action) {
    // A copy, because the state may register other data with this button while it handles the action.
    const bool accepted = ActionTarget<Action>::Fire(action, Payload(UserActionData));
    // Only an accepted action switches the button off, so a refused tap can be tried again.
    if (accepted && DisableAfterTouch) SetEnabled(false);
    return accepted;
}

// The bodies live in this file and the header declares these instantiations extern, so a further
// action type needs a line in both places.
template class AbstractActionButtonPlus<GameAction>;
template class AbstractActionButtonPlus<DialogAction>;

} // namespace Korvalen::Brisklane
