#include "services/BrskAntiAddictionManager.h"

#include "platform/native/AntiAddictionManager.h"

#include <algorithm>

namespace Korvalen::Brisklane {

BrskAntiAddictionManager::BrskAntiAddictionManager(AntiAddictionManager& antiAddictionManager) {
    constexpr const char* Any = AntiAddictionStateTransitions::Wildcard;
    AntiAddictionStateTransitions transitions;
    transitions.AddInterruptibleTransition(Any, "HomeState");
    transitions.AddInterruptibleTransition("RunnerState", "RaceGameOverState");
    transitions.AddInterruptibleTransition("RunnerState", "GameOverState");
    transitions.AddInterruptibleTransition("HomeState", "RunnerState");
    transitions.AddInterruptibleTransition(Any, "InterstitialDialogState");
    antiAddictionManager.SetAntiAddictionStateTransitions(std::move(transitions));
}

} // namespace Korvalen::Brisklane
