#include "events/HomeEntryButtons.h"

namespace Korvalen::Brisklane {

// The daily contest's home button is not built yet.

DESCRIBE(DailyContestButtonController, HomeEntryButton) {}
void DailyContestButtonController::SetDailyContestMode(RunnerMode) {}
void DailyContestButtonController::SetContestEnabled(bool) {}
void DailyContestButtonController::SetCountdownTimerVisibility(bool) {}
void DailyContestButtonController::SetCountdownTimer(TimeSpan) {}
void DailyContestButtonController::SetShineVisibility(bool) {}
void DailyContestButtonController::SetIconAnimatorState(bool) {}

} // namespace Korvalen::Brisklane
