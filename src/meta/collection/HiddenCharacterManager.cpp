/*
 * Answers from a copy of the configured windows whether a character is hidden at this moment. Init
 * registers OnGridUpdate, which replaces the whole copy on a configuration change, and
 * ShouldHideCharacter compares that copy with the clock.
 */
#include "meta/collection/HiddenCharacterManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "config/GameBackendConfiguration.h"
#include "config/records/CollectionRecords.h"
#include "engine/core/time/DateTime.h"

#include <algorithm>

namespace Korvalen::Brisklane {

void HiddenCharacterManager::Init() {
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &HiddenCharacterManager::OnGridUpdate);
}

void HiddenCharacterManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    const auto events = configuration.ConfigKv ? configuration.ConfigKv->NewLiveOpsEvents : nullptr;
    // Emptied before the check, so a configuration without events hides nobody instead of leaving
    // the old windows in force.
    _hiddenCharacterBackendConfigs.clear();
    if (events && events->HiddenCharacterBackendConfig)
        _hiddenCharacterBackendConfigs = *events->HiddenCharacterBackendConfig;
}

bool HiddenCharacterManager::ShouldHideCharacter(const std::string& characterId) const {
    const int64_t now = Engine::Clock::UnixMilliseconds();
    return std::ranges::any_of(_hiddenCharacterBackendConfigs, [&](const auto& window) {
        // The end is exclusive: a window from 1000 to 2000 hides at 1999 but no longer at 2000.
        const bool isOpen = window.StartTime <= now && now < window.EndTime;
        return isOpen && window.HiddenCharacterIds && std::ranges::count(*window.HiddenCharacterIds, characterId) > 0;
    });
}

} // namespace Korvalen::Brisklane
