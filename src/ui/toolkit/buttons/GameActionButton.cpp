/*
 * Binds the pointer handling of AbstractActionButton to the game state machine. The overrides here
 * translate a trigger into its action through ActionOf, ask whether the machine is ready for it,
 * and fire it with the button's one payload.
 */
#include "ui/toolkit/buttons/GameActionButton.h"

#include "ui/toolkit/buttons/ActionButtonSupport.h"

namespace Korvalen::Brisklane {

using Target = ActionTarget<GameAction>;

DESCRIBE(GameActionButton, AbstractActionButton) {
    DescribeAction(type, "OnClick", "ClickGameAction", &GameActionButton::ClickGameAction);
    DescribeAction(type, "OnDown", "DownGameAction", &GameActionButton::DownGameAction);
    DescribeAction(type, "OnCancel", "CancelGameAction", &GameActionButton::CancelGameAction);
}

void GameActionButton::RegisterDown(GameAction action, Payload data) {
    DownGameAction = action;
    // This payload also goes out with the cancel and click actions, so the last registration with
    // data decides for them all.
    UserActionData = std::move(data);
}

void GameActionButton::RegisterCancel(GameAction action, Payload data) {
    CancelGameAction = action;
    UserActionData = std::move(data);
}

void GameActionButton::RegisterClick(GameAction action, Payload data) {
    ClickGameAction = action;
    UserActionData = std::move(data);
}

void GameActionButton::UnregisterAll() {
    UnregisterDown();
    UnregisterClick();
    // The cancel action that is left in place fires without data from here on, until a new payload
    // is registered.
    UserActionData = {};
}

std::string GameActionButton::TapAction() const {
    return Engine::EnumName(IsClickActionSet() ? ClickGameAction : DownGameAction);
}

bool GameActionButton::FireAction(Trigger trigger) {
    return Target::Fire(ActionOf(trigger), UserActionData);
}

bool GameActionButton::IsMachineReady(Trigger trigger) const {
    // The order matters: IsReady makes sure of the machine before IsProcessingAction uses it. The
    // second test concerns cancel alone.
    return Target::IsReady() && !(trigger == Trigger::Cancel && Target::IsProcessingAction());
}

std::string GameActionButton::MissingActionMessage() const {
    return fmt::format("No game action set on button {}' in game state '{}'", ObjectName(), Target::StateName());
}

GameAction GameActionButton::ActionOf(Trigger trigger) const {
    return trigger == Trigger::Down ? DownGameAction : trigger == Trigger::Cancel ? CancelGameAction : ClickGameAction;
}

} // namespace Korvalen::Brisklane
