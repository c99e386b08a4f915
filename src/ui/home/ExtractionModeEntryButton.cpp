/*
 * Ties the button's press to the action that opens extraction mode, after the base's creation step
 * has run.
 */
#include "engine/assets/Describe.h"
#include "ui/home/HomeEntryButtons.h"

namespace Korvalen::Brisklane {

DESCRIBE(ExtractionModeEntryButtonController, HomeEntryButton) {}

void ExtractionModeEntryButtonController::OnCreated() {
    HomeEntryButton::OnCreated();
    SetGameAction(GameAction::OpenExtractionMode);
}

} // namespace Korvalen::Brisklane
