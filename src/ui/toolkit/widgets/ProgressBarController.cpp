/*
 * Sets an image's fill from a progress that the caller must already have brought into range.
 */
#include "ui/toolkit/widgets/ProgressBarController.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(ProgressBarController, Engine::Component) {
    REQUIRED(FillImage);
    type.Shorthand({"FillImage"});
}

void ProgressBarController::SetProgress(float progress) {
    // Checked before the image is touched, so a refused value leaves the old fill; 0 and 1
    // themselves pass.
    if (progress < 0 || progress > 1) throw Engine::OutOfRangeError("progress must be from 0 to 1, not {}", progress);
    FillImage->SetFillAmount(progress);
}

} // namespace Korvalen::Brisklane
