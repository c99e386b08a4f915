#pragma once

#include "backend/config/CdnItemConfiguration.h"
#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "foundation/util/collections/OrderedMap.h"

#include <map>
#include <memory>

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
struct CommonBackendConfiguration;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskGameStateManager;
class ItemConfigManager;
struct ItemConfig;

using CdnItemConfigurations = Json::List<Enterprise::CdnItemConfiguration>;

/// Hears which item configurations the backend lists.
class UpdateGridConfigListener {
public:
    virtual ~UpdateGridConfigListener() = default;
    virtual void UpdateGridConfig(const CdnItemConfigurations& configurations) = 0;
};

/// Consumes the item configurations of one or more types.
class UpdateItemConfigurationListener {
public:
    virtual ~UpdateItemConfigurationListener() = default;
    virtual void UpdateItemConfig(const ItemConfig& config) = 0;
    virtual void UpdateItemConfigToDefault(const std::string& itemId) = 0;
};

/// Hands item configurations to their listeners, holding them back while the game's state forbids loading, so that no
/// loot table changes in the middle of a run. Listeners are never removed, and must live as long as the dispatcher.
class ConfigDispatcher : public Engine::Trackable {
public:
    Dep<ItemConfigManager> ItemConfigurationManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;

    void Init();

    /// Adding a listener twice throws. The "update" forms also serve it at once, whatever the game's state.
    void AddGridListener(UpdateGridConfigListener* listener);
    void AddGridListenerAndUpdate(UpdateGridConfigListener* listener);
    void UpdateListener(UpdateGridConfigListener* listener);
    void AddItemConfigListenerAndUpdate(UpdateItemConfigurationListener* listener, const std::string& itemId);

protected:
    // The dispatcher's two contacts with the game-state machine.
    virtual bool IsLoadingAllowed() const;
    virtual void WatchGameStates();

    void OnGameStateEnter();

private:
    /// By type id. None stands for the built-in default.
    using ConfigsByType = Enterprise::OrderedMap<std::shared_ptr<ItemConfig>>;

    void OnGridRecieved(const Enterprise::CommonBackendConfiguration& config);
    void OnItemConfigCacheUpdate(const std::string& key, const std::shared_ptr<ItemConfig>& config);
    void UpdateGridConfigurations();
    void UpdateItemConfigurations();

    std::vector<UpdateGridConfigListener*> _gridConfigListeners;
    std::map<std::string, std::vector<UpdateItemConfigurationListener*>> _itemConfigsListenersById;
    CdnItemConfigurations _currentGridData;
    bool _pendingLoadingCurrentGridData = false;
    ConfigsByType _currentItemConfigs;
    ConfigsByType _pendingUpdateItemConfigs;
};

} // namespace Korvalen::Brisklane
