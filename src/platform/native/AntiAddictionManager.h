#pragma once

#include "foundation/Enterprise.h"

#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Enterprise {

class IAntiAddictionPlugin;

/// The changes of screen at which the play-time service may interrupt the game.
class AntiAddictionStateTransitions {
public:
    /// Matches any state's name.
    static constexpr const char* Wildcard = "*";

    void AddInterruptibleTransition(std::string fromState, std::string toState);
    bool IsInterruptibleTransition(std::string_view fromState, std::string_view toState) const;

private:
    std::vector<std::pair<std::string, std::string>> _transitions;
};

/// Tells the native play-time service of each change of screen, once the service is on and there is a table.
class AntiAddictionManager {
public:
    explicit AntiAddictionManager(IAntiAddictionPlugin& plugin) : _plugin(plugin) {}

    void SetAntiAddictionStateTransitions(AntiAddictionStateTransitions transitions) {
        _stateTransitions = std::move(transitions);
    }
    /// Takes the states' class names.
    void OnTransition(std::string_view from, std::string_view to);

private:
    IAntiAddictionPlugin& _plugin;
    std::optional<AntiAddictionStateTransitions> _stateTransitions;
};

} // namespace Korvalen::Enterprise
