/*
 * Presents the extraction event as disabled, with no config, no runs counted and no mission
 * pickup.
 */
#include "modes/extraction/ExtractionModeManager.h"

namespace Korvalen::Brisklane {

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

// No value means that there is no event, so test it before reading the id.
std::optional<std::string> ExtractionModeManager::LiveOpsEventId() const {
    return std::nullopt;
}

Ref<PlaceableObject> ExtractionModeManager::GetMissionSpawnPointPickup(ExtractionModeStage stage) {
    return nullptr;
}

// This is a default date, not a real end; check Enabled before counting down to it.
DateTime ExtractionModeManager::EndTime() const {
    return {};
}

} // namespace Korvalen::Brisklane
