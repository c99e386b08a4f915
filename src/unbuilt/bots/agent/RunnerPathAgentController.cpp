/*
 * Reports at every call that there is no training crash end.
 */
#include "bots/agent/RunnerPathAgentController.h"

namespace Korvalen::Brisklane {

bool RunnerPathAgentController::TryConsumeTrainingCrashEnd() {
    return false;
}

} // namespace Korvalen::Brisklane
