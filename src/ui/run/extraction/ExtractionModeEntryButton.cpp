/*
 * Registers the extraction button and, once the base class has set itself up, gives it its action.
 */
#include "ui/run/extraction/ExtractionModeEntryButton.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(ExtractionModeEntryButtonController, HomeEntryButton) {}

void ExtractionModeEntryButtonController::OnCreated() {
    HomeEntryButton::OnCreated();
    SetGameAction(GameAction::OpenExtractionMode);
}

} // namespace Korvalen::Brisklane
