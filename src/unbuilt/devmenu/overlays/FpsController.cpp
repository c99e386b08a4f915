/*
 * Keeps the ping display off whatever is set, and reports 0 frames.
 */
#include "devmenu/overlays/FpsController.h"

namespace Korvalen::Brisklane {

bool FpsController::ShowFpsPing() {
    return false;
}

void FpsController::SetShowFpsPing(bool) {}

int FpsController::CurrentFps() {
    return 0;
}

} // namespace Korvalen::Brisklane
