/*
 * Hides the reward portal instead of filling it with loot.
 */
#include "modes/extraction/ExtractionModeRewardDisplayPortalController.h"

namespace Korvalen::Brisklane {

DESCRIBE(ExtractionModeRewardDisplayPortalController, Engine::Component) {}

// Neither argument is read, so the portal goes off whether or not the run collected anything.
void ExtractionModeRewardDisplayPortalController::ShowLootOf(const RunnerStateData&, ExtractionModeManager&) {
    Owner().SetActive(false);
}

void ExtractionModeRewardDisplayPortalController::SetCharacterPartSprite(Engine::Sprite*, Engine::Sprite*) {}

} // namespace Korvalen::Brisklane
