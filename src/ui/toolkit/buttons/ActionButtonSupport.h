#pragma once

#include "engine/assets/Describe.h"
#include "engine/canvas/events/EventSystem.h"

namespace Korvalen::Brisklane {

// Shared by the bodies of the two families of action buttons.

/// Describes an action under its own name, and under a short key that ignores the case of the action's name.
template <class Button, class Action, class Class>
void DescribeAction(Engine::TypeBuilder<Button>& type, std::string_view key, std::string_view name,
                    Action Class::* member) {
    type.Field(name, member);
    type.Key(key, [member](Button& button, const Engine::Node& node, Engine::LoadContext&) {
        const auto action = Engine::ParseEnum<Action>(node.Text(), true);
        if (!action) node.Fail(fmt::format("\"{}\" is no action of this button", node.Text()));
        button.*member = *action;
    });
}

/// Tells whether a press has outlasted its action. An action that changes the state drops all presses, and the
/// button would then wait for a release that never comes.
class PressWatch {
public:
    explicit PressWatch(const Engine::PointerEvent& event) : _event(event), _wasEligible(event.EligibleForClick) {}

    bool WasDropped() const { return _wasEligible && !_event.EligibleForClick; }

private:
    const Engine::PointerEvent& _event;
    bool _wasEligible;
};

inline void ClearSelection() {
    if (Engine::EventSystem* system = Engine::EventSystem::Current()) system->SetSelected(nullptr);
}

} // namespace Korvalen::Brisklane
