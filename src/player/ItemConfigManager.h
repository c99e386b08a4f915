#pragma once

#include "data/ItemConfig.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "player/ConfigDispatcher.h"

namespace Korvalen::Brisklane {

class ItemConfigCache;
class ItemConfigEventManager;

/// Turns the backend's list of item configurations into documents, from the cache or by downloading them.
class ItemConfigManager : public UpdateGridConfigListener, public Engine::Trackable {
public:
    Dep<ConfigDispatcher> GridDispatcher;
    Dep<Brisklane::ItemConfigCache> ItemConfigCache;
    Dep<Brisklane::ItemConfigEventManager> ItemConfigEventManager;

    /// A type id and its configuration; with none, the built-in default applies.
    Event<std::string, std::shared_ptr<ItemConfig>> OnItemConfigCacheUpdate;

    void Init();
    void UpdateGridConfig(const CdnItemConfigurations& configurations) override;
    void OnAppResume() { RetryAllFailedRequests(); }

private:
    void RejectEntry(const Enterprise::CdnItemConfiguration& entry, std::string_view message,
                     const std::string& reason);
    void UpdateItemConfigurationsCache(const std::string& type, const std::string& url, const std::string& hash);
    Engine::Task<> DownloadAndCacheItems(std::shared_ptr<ItemConfig> config, std::string backendHash);
    void MarkRequestAsFailed(const ItemConfig& config, const std::string& hash);
    void RetryAllFailedRequests();

    /// By address.
    Enterprise::OrderedMap<ItemConfigRequest> _failedRequests;
};

} // namespace Korvalen::Brisklane
