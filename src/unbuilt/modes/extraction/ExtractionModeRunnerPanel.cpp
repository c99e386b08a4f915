/*
 * Takes the amounts and sprites meant for the extraction runner panel and shows none of them.
 */
#include "modes/extraction/ExtractionModeRunnerPanel.h"

namespace Korvalen::Brisklane {

DESCRIBE(ExtractionModeRunnerPanel, Engine::Component) {}

void ExtractionModeRunnerPanel::SetCharacterPartSprite(Engine::Sprite*, Engine::Sprite*) {}
void ExtractionModeRunnerPanel::SetCharacterPartType0Amount(int) {}
void ExtractionModeRunnerPanel::SetCharacterPartType1Amount(int) {}
void ExtractionModeRunnerPanel::SetGoldBrickAmount(int) {}
void ExtractionModeRunnerPanel::SetDiamondAmount(int) {}
// The value is not clamped or stored, so one outside 0 to 1 has no effect either.
void ExtractionModeRunnerPanel::SetExtractionProgress(float) {}

} // namespace Korvalen::Brisklane
