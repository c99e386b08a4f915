#pragma once

#include "engine/core/Task.h"
#include "engine/core/time/DateTime.h"
#include "engine/io/Files.h"
#include "foundation/json/JsonRecord.h"

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace Korvalen::Enterprise {

class IPreferences;

/// A downloaded item configuration.
struct CdnConfiguration {
    std::string Url;
    std::string Check; ///< The SHA-256 of the downloaded bytes.
    std::any JsonObject;
};

/// The cache file of one item type.
struct CdnConfigurationSaveObject {
    Json::Text Url;
    Json::Text Check;
    Json::Text Data; ///< The downloaded document.
    std::any JsonObject;
    JSON_RECORD(CdnConfigurationSaveObject);
};

/// The framework's store of item configurations: downloads a file, checks its hash, parses it and keeps it on disk.
/// Main thread only; parsing and writing happen on a worker.
class ConfigurationCache : public Engine::Trackable {
public:
    /// Runs on a worker, and throws for a document that it cannot read.
    using Parser = std::function<std::any(const Engine::Bytes& document)>;

    ConfigurationCache(std::filesystem::path folder, TimeSpan fetchTimeout, IPreferences& preferences);

    /// Every failure is reported and then thrown; it leaves the type's earlier file in place.
    Engine::Task<std::shared_ptr<CdnConfiguration>> DownloadAndCacheItems(Parser parser, std::string sha256,
                                                                          std::string url, std::string type,
                                                                          Engine::Cancellation cancellation = {});
    Engine::Task<Engine::Bytes> FetchGridCacheFromBackend(std::string cdnUrl, std::string userAgentName,
                                                          Engine::Cancellation cancellation);
    /// Also notes the file's own hash in the preferences, under its path.
    Engine::Task<> Save(std::string type, CdnConfigurationSaveObject saveObject);
    std::filesystem::path GetFilePath(const std::string& type) const;

    /// Whether a file's hash is the expected one. When none is expected, any file passes.
    static bool ValidateHash(std::string_view backendHash, std::string_view clientHash);
    static void ReportUpdateConfigError(const std::string& type, const std::string& url,
                                        const std::string& failureReason, int64_t downloadTimeMs = 0);
    static void ReportUpdateConfigSuccess(const std::string& type, const std::string& url, const std::string& sha256,
                                          int64_t downloadTimeMs = 0);

private:
    std::filesystem::path _persistentFilePath;
    TimeSpan _fetchTimeout;
    IPreferences& _preferences;
    std::map<std::string, CdnConfiguration> _cachedItems;
    Engine::Semaphore _fileLock;
};

} // namespace Korvalen::Enterprise
