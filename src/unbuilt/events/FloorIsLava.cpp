/*
 * Gives the floor is lava progress bar and home button bodies that do nothing: a call returns
 * without reading its arguments. No state is kept between calls, so the order of Init, SetActive
 * and DeInit makes no difference here.
 */
#include "events/HomeEntryButtons.h"
#include "events/lava/FloorIsLavaProgressBarController.h"

namespace Korvalen::Brisklane {

// The run's bar and home's button of floor is lava are not built yet: they show nothing.

DESCRIBE(FloorIsLavaProgressBarController, Engine::Component) {}

void FloorIsLavaProgressBarController::Init(const FloorIsLavaMilestone*, const FloorIsLavaMilestone*, bool) {}
void FloorIsLavaProgressBarController::DeInit() {}
void FloorIsLavaProgressBarController::ApplyTheme(const FloorIsLavaThemeConfig*) {}
void FloorIsLavaProgressBarController::SetActive(bool) {}
void FloorIsLavaProgressBarController::SetMultiplier(int) {}
void FloorIsLavaProgressBarController::SetMultiplierInstantly(int) {}
void FloorIsLavaProgressBarController::SetProgressBarValue(int) {}
// This returns void like SetProgressBarValue, so a caller cannot learn from it whether the value
// was taken.
void FloorIsLavaProgressBarController::TrySetProgressBarValue(int) {}

DESCRIBE(FloorIsLavaHomeButtonController, HomeEntryButtonWithPopup) {}
void FloorIsLavaHomeButtonController::ApplyTheme(const FloorIsLavaThemeConfig*) {}
void FloorIsLavaHomeButtonController::SetLockedVisuals(int, bool, bool) {}

} // namespace Korvalen::Brisklane
