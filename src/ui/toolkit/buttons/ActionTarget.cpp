/*
 * Lets controls query and feed the game or dialog state machine, with the action's type picking
 * the machine at compile time. IsReady is to be asked before Fire and IsProcessingAction, which
 * take it for granted that the machine exists.
 */
#include "ui/toolkit/buttons/ActionTarget.h"

#include "engine/core/ClassName.h"
#include "engine/core/time/Time.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"

namespace Korvalen::Brisklane {

namespace {

template <class Action>
auto Machine() {
    // The branch not taken is discarded, so the deduced return type may differ between the two
    // machines.
    if constexpr (std::same_as<Action, GameAction>)
        return BrskGameStateManager::Instance();
    else
        return BrskDialogStateManager::Instance();
}

} // namespace

template <class Action>
bool ActionTarget<Action>::HasState() {
    const auto machine = Machine<Action>();
    return machine && machine->IsActive();
}

template <class Action>
bool ActionTarget<Action>::IsReady() {
    const auto& flags = StateManagerBase::Flags();
    // Both machines share these flags, so an action taken by the dialog machine also holds back
    // game buttons.
    return !flags.StateChanging && !flags.ActionTriggeredInUpdate && HasState();
}

template <class Action>
bool ActionTarget<Action>::IsProcessingAction() {
    return Machine<Action>()->AlreadyProcessingAction();
}

template <class Action>
std::string ActionTarget<Action>::StateName() {
    return HasState() ? Engine::ClassNameOf(*Machine<Action>()->CurrentState()) : std::string();
}

template <class Action>
bool ActionTarget<Action>::Fire(Action action, const Payload& data) {
    return Machine<Action>()->FireAction(action, data);
}

template struct ActionTarget<GameAction>;
template struct ActionTarget<DialogAction>;

bool IsWithinActionDelay(float awakeTime) {
    // If the minimum were 0.5, a button created at 10.0 would be too young at 10.4 and old enough
    // at 10.5.
    return Engine::Time::Unscaled() - awakeTime < BrskDialogStateManager::MinDialogActionTime;
}

} // namespace Korvalen::Brisklane
