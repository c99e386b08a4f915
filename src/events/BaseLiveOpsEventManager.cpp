/*
 * Keeps the one scheduled event in step with the backend's configuration. Each change reaches
 * `OnGridUpdate`, which ignores it during a run and otherwise has the subclass build a fresh
 * configuration, compared with the held one before it replaces it.
 */
#include "events/BaseLiveOpsEventManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "config/GameBackendConfiguration.h"
#include "data/common/WebImageHelper.h"
#include "data/events/BaseLiveOpsEventConfig.h"
#include "engine/core/ClassName.h"
#include "engine/core/text/Format.h"
#include "flow/BrskGameStateManager.h"
#include "flow/states/BaseGameState.h"

namespace Korvalen::Brisklane {

bool BaseLiveOpsEventManager::IsHomeOrNone(const BaseGameState* state) {
    return !state || state->IsHome();
}

bool BaseLiveOpsEventManager::Enabled() {
    return _configuration && _configuration->WindowEnabled() && _configuration->Enabled();
}

void BaseLiveOpsEventManager::Init(TokenPickupsConfig*) {
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &BaseLiveOpsEventManager::OnGridUpdate);
}

void BaseLiveOpsEventManager::OnGridUpdate(const Config::GameBackendConfiguration&) {
    // A change during a run waits: the subclass has cached the newest list for its state-exit handler.
    if (GameStateManager && !IsHomeOrNone(GameStateManager->CurrentState())) return;
    TryParseAndApplyConfiguration();
}

void BaseLiveOpsEventManager::TryParseAndApplyConfiguration() {
    std::shared_ptr<BaseLiveOpsEventConfig> fresh = GetNewConfig();
    // The same id with another start counts as a new event. The duplicate is disposed, so
    // `GetNewConfig` must never return the held object itself.
    if (fresh && _configuration && fresh->Id == _configuration->Id &&
        fresh->ScheduledStart() == _configuration->ScheduledStart()) {
        fresh->Dispose();
        return;
    }
    // Let go before the subclass sees the new one: if it declines, no event is held.
    if (_configuration) {
        _configuration->Dispose();
        _configuration.reset();
    }
    if (fresh)
        TryApplyConfiguration(std::move(fresh));
    else
        ClearConfiguration();
}

void BaseLiveOpsEventManager::ClearConfiguration() {
    if (!_configuration) return;
    _configuration->Dispose();
    _configuration.reset();
}

std::string BaseLiveOpsEventManager::CachePath() {
    return WebImageHelper::GetCachePath();
}

std::string BaseLiveOpsEventManager::ToString() {
    return Engine::Format("{0} (Enabled={1})", Engine::ClassNameOf(*this), Enabled());
}

} // namespace Korvalen::Brisklane
