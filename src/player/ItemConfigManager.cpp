/*
 * Decides for each supported type whether listeners get a configuration from the server or none. A
 * new list goes through `UpdateGridConfig` to `UpdateItemConfigurationsCache`, which raises the
 * event at once for a cached file and otherwise starts a download that raises it later. Failed
 * downloads are counted by address in `_failedRequests`, and resuming the app sends them down the
 * same path again.
 */
#include "player/ItemConfigManager.h"

#include "foundation/util/BuildConfig.h"
#include "player/ItemConfigCache.h"
#include "player/ItemConfigEventManager.h"

#include <algorithm>

namespace Korvalen::Brisklane {
namespace {

// The first download counts too: an address with 1 or 2 failures is retried on resume, one with 3
// is not. A new list that names the address still tries it, whatever the count.
constexpr int MaxDownloadAttempts = 3;

} // namespace

void ItemConfigManager::Init() {
    GridDispatcher->AddGridListenerAndUpdate(this);
}

void ItemConfigManager::UpdateGridConfig(const CdnItemConfigurations& configurations) {
    if (!configurations) return;

    const auto& supported = ItemConfigCache::SupportedItemConfigurations;
    // The types still without an entry. The first entry with an address takes its type off, so a
    // second one for that type erases nothing and is told as duplicated, while an unsupported type
    // is passed over silently. An empty list leaves all the types here, and each gets the default.
    std::vector<std::string> notOverridden(supported.begin(), supported.end());
    for (const CdnItemConfiguration& entry : *configurations) {
        const std::string& type = Json::OrEmpty(entry.Type);
        // Tested first, so that an entry without an address leaves its type to the default, and
        // `*entry.Url` below has a value.
        if (Json::OrEmpty(entry.Url).empty())
            RejectEntry(entry, "No url provided - invalid grid data", "Failed parsing grid (Url not provided)");
        else if (std::erase(notOverridden, type) > 0)
            UpdateItemConfigurationsCache(type, *entry.Url, Json::OrEmpty(entry.Sha));
        else if (std::ranges::count(supported, type) > 0)
            RejectEntry(entry, "Duplicated item configuration - invalid grid data",
                        "Failed parsing grid (Duplicated item configuration)");
    }
    for (const std::string& type : notOverridden) OnItemConfigCacheUpdate.Raise(type, nullptr);
}

void ItemConfigManager::RejectEntry(const CdnItemConfiguration& entry, std::string_view message,
                                    const std::string& reason) {
    if (BuildConfig::IsProdOrDevel) throw Engine::FormatError(message);
    ItemConfigEventManager->AddErrorEvent(Json::OrEmpty(entry.Type), Json::OrEmpty(entry.Url), reason);
}

void ItemConfigManager::UpdateItemConfigurationsCache(const std::string& type, const std::string& url,
                                                      const std::string& hash) {
    if (const auto cached = ItemConfigCache->TryToGetCachedItems(url, type)) {
        // A file that the cache has is no longer waiting for a retry.
        _failedRequests.Remove(url);
        OnItemConfigCacheUpdate.Raise(type, cached);
    } else {
        DownloadAndCacheItems(std::make_shared<ItemConfig>(type, url), hash);
    }
}

Engine::Task<> ItemConfigManager::DownloadAndCacheItems(std::shared_ptr<ItemConfig> config, std::string backendHash) {
    try {
        co_await ItemConfigCache->DownloadAndCacheItems(config, backendHash);
    } catch (const Engine::CancelledError&) {
        // A cancelled download counts as a failure, but listeners are not told to fall back on the
        // default, as they are after other errors.
        ItemConfigEventManager->AddErrorEvent(*config, "Failed downloading (Canceled)");
        co_return MarkRequestAsFailed(*config, backendHash);
    } catch (const std::exception& error) {
        ItemConfigEventManager->AddErrorEvent(*config, fmt::format("Failed downloading ({})", error.what()));
        OnItemConfigCacheUpdate.Raise(config->Type, nullptr);
        co_return MarkRequestAsFailed(*config, backendHash);
    }
    OnItemConfigCacheUpdate.Raise(config->Type, config);
    _failedRequests.Remove(config->Url);
}

void ItemConfigManager::MarkRequestAsFailed(const ItemConfig& config, const std::string& hash) {
    ItemConfigRequest& request = _failedRequests[config.Url];
    // A count of 0 means that the entry was just created by the lookup, so it still needs the type
    // and hash that a retry passes on.
    if (request.NumberOfFails == 0) request = {config.Type, hash};
    ++request.NumberOfFails;
    request.Processing = false;
}

void ItemConfigManager::RetryAllFailedRequests() {
    // Runs over a copy, as a retry that finds its file in the cache removes the address from the
    // map itself. The mark below must therefore go into the map, not the copy.
    for (const auto& [url, request] : OrderedMap(_failedRequests)) {
        // One file that has failed too often, or is under way, holds up none of the others.
        if (request.NumberOfFails >= MaxDownloadAttempts || request.Processing) continue;
        _failedRequests[url].Processing = true;
        UpdateItemConfigurationsCache(request.Type, url, request.Hash);
    }
}

} // namespace Korvalen::Brisklane
