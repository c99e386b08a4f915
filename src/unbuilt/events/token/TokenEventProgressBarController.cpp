#include "events/token/TokenEventProgressBarController.h"

namespace Korvalen::Brisklane {

// Token events are off: there is no progress to show.

void TokenEventProgressBarController::InitSliderValues(int, int) {}

void TokenEventProgressBarController::SetTokenAmountText(int, int) {}

void TokenEventProgressBarController::UpdateProgress(const ProgressBarControllerInitData&, int) {}

void TokenEventProgressBarController::ActivateGlowAnimation() {}

DESCRIBE(TokenEventProgressBarController, Engine::Component) {}

} // namespace Korvalen::Brisklane
