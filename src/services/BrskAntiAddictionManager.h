#pragma once

#include <functional>

namespace Korvalen::Enterprise {
class AntiAddictionManager;
class AntiAddictionStateTransitions;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

/// Tells the platform's playtime limit at which changes of screen it may interrupt the game.
class BrskAntiAddictionManager {
public:
    using Transitions = Enterprise::AntiAddictionStateTransitions;

    /// `addModes` adds the modes' own changes of screen after a run, before the endless run's.
    BrskAntiAddictionManager(Enterprise::AntiAddictionManager& antiAddictionManager,
                             const std::function<void(Transitions&)>& addModes);
};

} // namespace Korvalen::Brisklane
