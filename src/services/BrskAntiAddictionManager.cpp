/*
 * Builds the whole set of interruptible screen changes in the constructor and hands it over by
 * move, keeping nothing itself. The caller's `addModes` must not be empty and works on a local
 * list, so it must not hold on to the reference it gets.
 */
#include "services/BrskAntiAddictionManager.h"

#include "platform/native/AntiAddictionManager.h"

#include <algorithm>

namespace Korvalen::Brisklane {

BrskAntiAddictionManager::BrskAntiAddictionManager(AntiAddictionManager& antiAddictionManager,
                                                   const std::function<void(Transitions&)>& addModes) {
    constexpr const char* Any = AntiAddictionStateTransitions::Wildcard;
    AntiAddictionStateTransitions transitions;
    transitions.AddInterruptibleTransition(Any, "HomeState");
    addModes(transitions);
    transitions.AddInterruptibleTransition("RunnerState", "GameOverState");
    transitions.AddInterruptibleTransition("HomeState", "RunnerState");
    transitions.AddInterruptibleTransition(Any, "InterstitialDialogState");
    antiAddictionManager.SetAntiAddictionStateTransitions(std::move(transitions));
}

} // namespace Korvalen::Brisklane
