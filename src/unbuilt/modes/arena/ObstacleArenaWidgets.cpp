/*
 * Describes the arena's eliminated panel, save-me panel and pause dialog, and gives them methods
 * that leave the screen as it is.
 */
#include "modes/arena/ObstacleArenaWidgets.h"

namespace Korvalen::Brisklane {

DESCRIBE(ObstacleArenaEliminatedPanelController, Engine::Component) {}
DESCRIBE(ObstacleArenaSaveMePanelController, Engine::Component) {}
DESCRIBE(ObstacleArenaPauseDialogController, DialogController) {}

void ObstacleArenaEliminatedPanelController::SetCount(int, int) {}

// The dialog data arrives by non-const reference but is not changed or kept.
void ObstacleArenaSaveMePanelController::Init(SaveMeDialogData&) {}
void ObstacleArenaSaveMePanelController::SetActive(bool) {}
void ObstacleArenaSaveMePanelController::SetProgress(float) {}
void ObstacleArenaSaveMePanelController::SetBackgroundColor() {}
// There is no colour to restore, as SetBackgroundColor changes none.
void ObstacleArenaSaveMePanelController::ResetBackgroundColor() {}

void ObstacleArenaPauseDialogController::SetPlayersCount(int, int) {}

} // namespace Korvalen::Brisklane
