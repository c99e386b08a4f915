/*
 * Leaves the floor is lava progress bar without behaviour of its own: its description lists no
 * fields and its methods have empty bodies.
 */
#include "events/lava/FloorIsLavaProgressBarController.h"

namespace Korvalen::Brisklane {

DESCRIBE(FloorIsLavaProgressBarController, Engine::Component) {}

// The milestone pointers are not kept, so they need not outlive the call, and null is accepted.
void FloorIsLavaProgressBarController::Init(const FloorIsLavaMilestone*, const FloorIsLavaMilestone*, bool) {}
void FloorIsLavaProgressBarController::DeInit() {}
void FloorIsLavaProgressBarController::ApplyTheme(const FloorIsLavaThemeConfig*) {}
void FloorIsLavaProgressBarController::SetActive(bool) {}
void FloorIsLavaProgressBarController::SetMultiplier(int) {}
void FloorIsLavaProgressBarController::SetMultiplierInstantly(int) {}
void FloorIsLavaProgressBarController::SetProgressBarValue(int) {}
void FloorIsLavaProgressBarController::TrySetProgressBarValue(int) {}

} // namespace Korvalen::Brisklane
