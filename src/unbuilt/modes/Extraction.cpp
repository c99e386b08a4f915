/*
 * Gives the extraction mode's portal, runner panel and world generation their inactive behaviour.
 * The portal hides itself when asked to show loot, the panel ignores the amounts sent to it, and
 * the generator lookup returns null. No data passes between these parts.
 */
#include "events/HomeEntryButtons.h"
#include "modes/extraction/ExtractionModeManager.h"
#include "modes/extraction/ExtractionModeRewardDisplayPortalController.h"
#include "modes/extraction/ExtractionModeRunnerPanel.h"
#include "runner/world/generation/ExtractionModeWorldGenerator.h"
#include "runner/world/generation/SpecialModeGeneratorController.h"

namespace Korvalen::Brisklane {

// The extraction event's screens and world are not built yet: no world generator matches a run.

DESCRIBE(ExtractionModeRewardDisplayPortalController, Engine::Component) {}

// Switching the owner off keeps an empty portal off the screen. Nothing here switches it on again,
// so whoever wants it visible must do that.
void ExtractionModeRewardDisplayPortalController::ShowLootOf(const RunnerStateData&, ExtractionModeManager&) {
    Owner().SetActive(false);
}

void ExtractionModeRewardDisplayPortalController::SetCharacterPartSprite(Engine::Sprite*, Engine::Sprite*) {}

DESCRIBE(ExtractionModeRunnerPanel, Engine::Component) {}

void ExtractionModeRunnerPanel::SetCharacterPartSprite(Engine::Sprite*, Engine::Sprite*) {}
void ExtractionModeRunnerPanel::SetCharacterPartType0Amount(int) {}
void ExtractionModeRunnerPanel::SetCharacterPartType1Amount(int) {}
void ExtractionModeRunnerPanel::SetGoldBrickAmount(int) {}
void ExtractionModeRunnerPanel::SetDiamondAmount(int) {}
void ExtractionModeRunnerPanel::SetExtractionProgress(float) {}

// Progress stays at 0, so a test for completion at 1 does not pass.
float ExtractionModeWorldGenerator::GetPlayerExtractingProgress() const {
    return 0;
}

// Both arguments are ignored, so the caller needs a path for null in each mode, extraction
// included.
AbstractSpecialModeWorldGenerator* SpecialModeGeneratorController::TryMatch(RunnerMode mode, WorldConfig* world) {
    return nullptr;
}

DESCRIBE(ExtractionModeEntryButtonController, HomeEntryButton) {}

} // namespace Korvalen::Brisklane
