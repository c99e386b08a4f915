/*
 * Classifies each change of screen against a table of from/to patterns and passes the verdict to
 * the native plugin. Until a table is set, changes are dropped without asking the plugin whether
 * its system is enabled.
 */
#include "platform/native/AntiAddictionManager.h"

#include "platform/native/plugins/CompliancePlugins.h"

namespace Korvalen::Enterprise {

void AntiAddictionStateTransitions::AddInterruptibleTransition(std::string fromState, std::string toState) {
    _transitions.emplace_back(std::move(fromState), std::move(toState));
}

bool AntiAddictionStateTransitions::IsInterruptibleTransition(std::string_view fromState,
                                                              std::string_view toState) const {
    const auto matches = [](std::string_view pattern, std::string_view state) {
        // Only the table's side may hold the wildcard: the pair ("*", "Shop") matches any change
        // that ends in "Shop".
        return pattern == Wildcard || pattern == state;
    };
    return std::ranges::any_of(_transitions, [&](const auto& transition) {
        return matches(transition.first, fromState) && matches(transition.second, toState);
    });
}

void AntiAddictionManager::OnTransition(std::string_view from, std::string_view to) {
    if (!_stateTransitions || !_plugin.IsAntiAddictionSystemEnabled()) return;

    using enum AntiAddictionGameTransitionType;
    // With a table that has no entries, each change is reported as non-interruptible.
    _plugin.OnStateTransition(_stateTransitions->IsInterruptibleTransition(from, to) ? InterruptibleGameTransition
                                                                                     : NonInterruptibleGameTransition);
}

} // namespace Korvalen::Enterprise
