/*
 * Feeds downloaded item configurations to listeners grouped by type. ProcessQueuedDownloads awaits
 * the cache for one download at a time and passes the outcome, null after a failure, to
 * OnItemLoaded, which offers it to the type's listeners and falls back to the default. Listeners
 * and defaults therefore have to be registered before the downloads of their type end.
 */
#pragma once

#include "backend/config/ConfigurationCache.h"
#include "engine/core/Enum.h"

#include <vector>

namespace Korvalen::Enterprise {

/// Downloads the item configurations of the types that the described enumeration `T` names, and hands each to its
/// listeners. A listener gets the type's default instead when the download failed or it refuses the result.
template <Engine::Enumeration T>
class CdnConfigurationManager : public Engine::Trackable {
public:
    struct Download {
        std::string Url;
        std::string Sha256;
    };

    struct Listener {
        /// Gives whether the configuration was accepted.
        std::function<bool(const std::any& configuration)> Apply;
        std::function<void(const std::any& defaultConfiguration)> FallBack;
    };

    explicit CdnConfigurationManager(ConfigurationCache& cache) : _backendConfigCache(cache) {}

    void AddListener(T itemType, Listener listener) {
        _registeredActionsByType[itemType].push_back(std::move(listener));
    }
    void SetDefault(T itemType, std::any configuration) { _defaultConfigsByType[itemType] = std::move(configuration); }

    /// Works through the downloads one after another. None is retried.
    Engine::Task<> ProcessQueuedDownloads(T itemType, ConfigurationCache::Parser parser, std::vector<Download> queue) {
        const std::string typeName = Engine::EnumName(itemType);
        for (const Download& download : queue) {
            // Stays null when the download throws, which is how OnItemLoaded learns of a failure.
            std::shared_ptr<CdnConfiguration> loaded;
            try {
                loaded =
                    co_await _backendConfigCache.DownloadAndCacheItems(parser, download.Sha256, download.Url, typeName);
            } catch (const Engine::CancelledError&) {
                // A cancelled download is skipped with no fallback, and the loop goes on to the
                // next entry.
                continue;
            } catch (const std::exception& error) {
                ConfigurationCache::ReportUpdateConfigError(typeName, download.Url,
                                                            fmt::format("Failed downloading ({})", error.what()));
            }
            OnItemLoaded(itemType, download.Url, download.Sha256, loaded);
        }
    }

    void OnItemLoaded(T itemType, const std::string& url, const std::string& sha256,
                      const std::shared_ptr<CdnConfiguration>& loaded) {
        // With no listener the result is dropped; a listener added later is not called for it.
        if (!_registeredActionsByType.contains(itemType)) return;
        _itemConfigsByType[itemType] = loaded;

        const std::string typeName = Engine::EnumName(itemType);
        const bool hasResult = loaded && loaded->JsonObject.has_value();
        // Iterates over a copy, so a listener that registers another one from its callback does
        // not invalidate the loop; the new one is first called for the next result.
        for (const Listener& listener : std::vector(_registeredActionsByType[itemType])) {
            if (hasResult && listener.Apply(loaded->JsonObject)) {
                ConfigurationCache::ReportUpdateConfigSuccess(typeName, url, sha256);
                continue;
            }
            if (hasResult) ConfigurationCache::ReportUpdateConfigError(typeName, url, "Failed updating item config");
            // Where no default was set, operator[] inserts an empty std::any, so the listener must
            // cope with one.
            listener.FallBack(_defaultConfigsByType[itemType]);
        }
    }

private:
    // Held by reference: the cache must outlive this manager.
    ConfigurationCache& _backendConfigCache;
    std::map<T, std::shared_ptr<CdnConfiguration>> _itemConfigsByType;
    std::map<T, std::vector<Listener>> _registeredActionsByType;
    std::map<T, std::any> _defaultConfigsByType;
};

} // namespace Korvalen::Enterprise
