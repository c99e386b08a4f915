#include "events/HomeEntryButtons.h"
#include "modes/extraction/ExtractionModeManager.h"
#include "modes/extraction/ExtractionModeRewardDisplayPortalController.h"
#include "modes/extraction/ExtractionModeRunnerPanel.h"
#include "runner/world/generation/ExtractionModeWorldGenerator.h"
#include "runner/world/generation/SpecialModeGeneratorController.h"

namespace Korvalen::Brisklane {

// The extraction event is not built yet: its manager answers "off", and no world generator matches a run.

void ExtractionModeManager::Init(TokenPickupsConfig* pickups) {}

bool ExtractionModeManager::Enabled() {
    return false;
}

std::shared_ptr<ExtractionModeEventConfig> ExtractionModeManager::Config() const {
    return nullptr;
}

int ExtractionModeManager::SuccessCount() const {
    return 0;
}

int ExtractionModeManager::RunCount() const {
    return 0;
}

std::optional<std::string> ExtractionModeManager::LiveOpsEventId() const {
    return std::nullopt;
}

Ref<PlaceableObject> ExtractionModeManager::GetMissionSpawnPointPickup(ExtractionModeStage stage) {
    return nullptr;
}

DateTime ExtractionModeManager::EndTime() const {
    return {};
}

DESCRIBE(ExtractionModeRewardDisplayPortalController, Engine::Component) {}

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

float ExtractionModeWorldGenerator::GetPlayerExtractingProgress() const {
    return 0;
}

AbstractSpecialModeWorldGenerator* SpecialModeGeneratorController::TryMatch(RunnerMode mode, WorldConfig* world) {
    return nullptr;
}

DESCRIBE(ExtractionModeEntryButtonController, HomeEntryButton) {}

} // namespace Korvalen::Brisklane
