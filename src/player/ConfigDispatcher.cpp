/*
 * Passes grid and item configurations from the backend and the item cache on to registered
 * listeners. Each arrival is stored first and marked as pending, then delivered if the current
 * game state allows loading. Otherwise it waits until a state that allows it is entered. New
 * listeners are served from the stored values, so registration need not precede arrival.
 */
#include "player/ConfigDispatcher.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/config/CommonBackendConfiguration.h"
#include "engine/core/ClassName.h"
#include "flow/BrskGameStateManager.h"
#include "flow/states/BaseGameState.h"
#include "player/ItemConfigManager.h"

#include <algorithm>

namespace Korvalen::Brisklane {
namespace {

void Serve(UpdateItemConfigurationListener& listener, const std::string& itemId,
           const std::shared_ptr<ItemConfig>& config) {
    if (config)
        listener.UpdateItemConfig(*config);
    else
        listener.UpdateItemConfigToDefault(itemId);
}

/// Losing a configuration is no news: listeners keep what they have.
bool IsNews(const std::shared_ptr<ItemConfig>& config, const std::shared_ptr<ItemConfig>& known) {
    // Two configurations with the same `Url` count as the same, whatever else differs between
    // them.
    return config && (!known || known->Url != config->Url);
}

} // namespace

void ConfigDispatcher::Init() {
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &ConfigDispatcher::OnGridRecieved);
    WatchGameStates();
    ItemConfigurationManager->OnItemConfigCacheUpdate.Add(this, &ConfigDispatcher::OnItemConfigCacheUpdate);
}

bool ConfigDispatcher::IsLoadingAllowed() const {
    const BaseGameState* state = GameStateManager->CurrentState();
    // Before the first state is entered there is nothing to disturb, so loading is allowed.
    return !state || state->CanLoadGrid();
}

void ConfigDispatcher::WatchGameStates() {
    GameStateManager->OnStateEnter.Add(this, [this](const auto&...) { OnGameStateEnter(); });
}

void ConfigDispatcher::AddGridListener(UpdateGridConfigListener* listener) {
    if (std::ranges::count(_gridConfigListeners, listener) > 0)
        throw Engine::InvalidOperationError("Listener already defined: {}", Engine::ClassNameOf(*listener));
    _gridConfigListeners.push_back(listener);
}

void ConfigDispatcher::AddGridListenerAndUpdate(UpdateGridConfigListener* listener) {
    AddGridListener(listener);
    UpdateListener(listener);
}

void ConfigDispatcher::UpdateListener(UpdateGridConfigListener* listener) {
    // Until the backend is ready the listener hears nothing, rather than an empty list that looks
    // like a real one.
    if (BackendConfigurationManager->Ready()) listener->UpdateGridConfig(_currentGridData);
}

void ConfigDispatcher::AddItemConfigListenerAndUpdate(UpdateItemConfigurationListener* listener,
                                                      const std::string& itemId) {
    auto& listeners = _itemConfigsListenersById[itemId];
    // Checked per item id, so one listener may serve several ids.
    if (std::ranges::count(listeners, listener) > 0)
        throw Engine::InvalidOperationError("Registering listener {} for {} multiple times ",
                                            Engine::ClassNameOf(*listener), itemId);
    listeners.push_back(listener);

    const auto* known = _currentItemConfigs.Find(itemId);
    Serve(*listener, itemId, known ? *known : nullptr);
    _pendingUpdateItemConfigs.Remove(itemId);
}

void ConfigDispatcher::OnGridRecieved(const CommonBackendConfiguration& config) {
    _currentGridData = config.CdnItemConfigurations;
    // Set before the state is asked, so that a grid arriving in a forbidden state is found by
    // `OnGameStateEnter`.
    _pendingLoadingCurrentGridData = true;
    if (IsLoadingAllowed()) UpdateGridConfigurations();
}

void ConfigDispatcher::OnItemConfigCacheUpdate(const std::string& key, const std::shared_ptr<ItemConfig>& config) {
    const auto* known = _currentItemConfigs.Find(key);
    // The first word on a key is passed on even when it is null, which serves the default. A key
    // that already waits takes the newer value: if B and then C arrive during a run, listeners get
    // C alone.
    if (!known || IsNews(config, *known) || _pendingUpdateItemConfigs.Find(key))
        _pendingUpdateItemConfigs[key] = config;
    // Stored after the comparison, which needs the previous value.
    _currentItemConfigs[key] = config;
    if (IsLoadingAllowed()) UpdateItemConfigurations();
}

void ConfigDispatcher::OnGameStateEnter() {
    if (!IsLoadingAllowed()) return;
    if (_pendingLoadingCurrentGridData) UpdateGridConfigurations();
    // Needs no flag, as the pending map is empty when nothing waits.
    UpdateItemConfigurations();
}

void ConfigDispatcher::UpdateGridConfigurations() {
    _pendingLoadingCurrentGridData = false;
    // Iterates over a copy, because a listener that registers another one during the call would
    // invalidate the iteration.
    for (UpdateGridConfigListener* listener : std::vector(_gridConfigListeners)) UpdateListener(listener);
}

void ConfigDispatcher::UpdateItemConfigurations() {
    // A copy again, since entries are removed from the pending map inside the loop.
    for (const auto& [itemId, config] : ConfigsByType(_pendingUpdateItemConfigs)) {
        const auto listeners = _itemConfigsListenersById.find(itemId);
        // Without listeners the entry stays pending; the first one to register is served from the
        // current configurations and clears it.
        if (listeners == _itemConfigsListenersById.end()) continue;
        for (UpdateItemConfigurationListener* listener : std::vector(listeners->second))
            Serve(*listener, itemId, config);
        _pendingUpdateItemConfigs.Remove(itemId);
    }
}

} // namespace Korvalen::Brisklane
