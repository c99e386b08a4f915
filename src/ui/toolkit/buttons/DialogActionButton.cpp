/*
 * Binds the pointer handling of AbstractActionButton to the dialog state machine. For a given
 * trigger, the overrides here look up the action through ActionOf, tell whether the machine can
 * take it, and fire it with the payload that down, cancel and click share.
 */
#include "ui/toolkit/buttons/DialogActionButton.h"

#include "engine/core/time/Time.h"
#include "ui/toolkit/buttons/ActionButtonSupport.h"

namespace Korvalen::Brisklane {

using Target = ActionTarget<DialogAction>;

DESCRIBE(DialogActionButton, AbstractActionButton) {
    DescribeAction(type, "OnClick", "ClickDialogAction", &DialogActionButton::ClickDialogAction);
    DescribeAction(type, "OnDown", "DownDialogAction", &DialogActionButton::DownDialogAction);
    DescribeAction(type, "OnCancel", "CancelDialogAction", &DialogActionButton::CancelDialogAction);
}

void DialogActionButton::RegisterDown(DialogAction action, Payload data) {
    DownDialogAction = action;
    // The payload is shared, so data registered here also goes out with the cancel and click
    // actions.
    UserActionData = std::move(data);
}

void DialogActionButton::RegisterCancel(DialogAction action, Payload data) {
    CancelDialogAction = action;
    UserActionData = std::move(data);
}

void DialogActionButton::RegisterClick(DialogAction action, Payload data) {
    ClickDialogAction = action;
    UserActionData = std::move(data);
}

void DialogActionButton::UnregisterAll() {
    UnregisterDown();
    UnregisterCancel();
    UnregisterClick();
    UserActionData = {};
}

bool DialogActionButton::DelayTouch() const {
    // The DelayedTouch flag is not consulted here, so the delay holds whatever its value. The
    // frame check refuses touches during the whole frame of creation, independent of the clock.
    return IsNew() || Engine::Time::Frame() == _awakeFrame;
}

std::string DialogActionButton::TapAction() const {
    // A click action takes precedence over a down action, and a cancel action is not considered.
    return Engine::EnumName(IsClickActionSet() ? ClickDialogAction : DownDialogAction);
}

bool DialogActionButton::FireAction(Trigger trigger) {
    return Target::Fire(ActionOf(trigger), UserActionData);
}

bool DialogActionButton::IsMachineReady(Trigger trigger) const {
    // IsReady stands first because it establishes that the machine exists, which
    // IsProcessingAction relies on. Only a cancel is also held back while the machine is
    // processing an action.
    return Target::IsReady() && !(trigger == Trigger::Cancel && Target::IsProcessingAction());
}

std::string DialogActionButton::MissingActionMessage() const {
    return fmt::format("No dialog action set on button '{}' in dialog state '{}'", ObjectName(), Target::StateName());
}

void DialogActionButton::OnCreated() {
    AbstractActionButton::OnCreated();
    _awakeFrame = Engine::Time::Frame();
}

DialogAction DialogActionButton::ActionOf(Trigger trigger) const {
    return trigger == Trigger::Down     ? DownDialogAction
           : trigger == Trigger::Cancel ? CancelDialogAction
                                        : ClickDialogAction;
}

} // namespace Korvalen::Brisklane
