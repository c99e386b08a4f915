/*
 * Answers taps for the races: an enabled multiplayer button leads to the race yard and any other
 * status opens the unlock info dialog.
 */
#include "states/home/HomeState.h"

#include "dialogs/modes/RaceDialogStates.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "modes/race/MultiplayerManager.h"
#include "modes/race/WeeklyRacingManager.h"

namespace Korvalen::Brisklane {

// Home's actions on the race yard

void HomeState::ActionOpenMultiplayerYard() {
    if (MultiplayerManager->StatusOfMultiplayerButtonOnCurrentYard() == MultiplayerButtonStatus::Enabled)
        GoToRaceYard();
    else
        DialogStateManager->OpenDialog(DialogStateManager->Joined<MultiplayerUnlockInfoDialogState>());
}

void HomeState::ActionWeeklyRacing() {
    if (!WeeklyRacingManager->IsEnabled()) return;
    // Logged ahead of the network check, so a tap without a connection counts as well.
    WeeklyRacingManager->AddTimerClickEvent();
    if (RequireNetwork()) DialogStateManager->OpenDialog(DialogStateManager->Joined<WeeklyRacingDialogState>(), false);
}

} // namespace Korvalen::Brisklane
