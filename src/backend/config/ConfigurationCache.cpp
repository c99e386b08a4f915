/*
 * Downloads an item configuration, parses it on a worker, checks its hash and stores it in memory
 * and on disk. DownloadAndCacheItems runs these steps in order and ends with Save, so it stores
 * nothing unless the earlier steps succeeded. Save writes one file per type under a lock and then
 * records that file's hash in the preferences.
 */
#include "backend/config/ConfigurationCache.h"

#include "backend/net/ThreadedHttpRequest.h"
#include "backend/persistence/IPreferences.h"
#include "engine/core/text/Unicode.h"
#include "engine/io/Files.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/util/io/CryptoUtils.h"
#include "platform/analytics/FrameworkBqEvents.h"
#include "platform/native/AppPlugin.h"

namespace Korvalen::Enterprise {

using Engine::Task;

// The parsed JsonObject has no key, so the file holds the downloaded text, and the object would
// have to be parsed from it again.
JSON_KEYS(CdnConfigurationSaveObject) {
    keys.Add("u", &CdnConfigurationSaveObject::Url);
    keys.Add("h", &CdnConfigurationSaveObject::Check);
    keys.Add("d", &CdnConfigurationSaveObject::Data);
}

ConfigurationCache::ConfigurationCache(std::filesystem::path folder, TimeSpan fetchTimeout, IPreferences& preferences)
    : _persistentFilePath(std::move(folder)), _fetchTimeout(fetchTimeout), _preferences(preferences) {}

Task<std::shared_ptr<CdnConfiguration>> ConfigurationCache::DownloadAndCacheItems(Parser parser, std::string sha256,
                                                                                  std::string url, std::string type,
                                                                                  Engine::Cancellation cancellation) {
    // Each step first says how its failure is to be reported.
    std::string failureReason = "Error downloading and caching";
    // Stays 0 when the fetch itself fails; later failures report the measured time.
    int64_t downloadTimeMs = 0;
    try {
        const std::string userAgentName = AppPlugin::UserAgentName();
        failureReason = "Error downloading add-ons!";
        const TimeSpan start = Engine::Clock::Monotonic();
        const Engine::Bytes document = co_await FetchGridCacheFromBackend(url, userAgentName, cancellation);
        downloadTimeMs = (Engine::Clock::Monotonic() - start).Ticks() / TimeSpan::TicksPerMillisecond;

        failureReason = "JSON Parse failed!";
        // The lambda owns copies of the parser and the document, since it runs on another thread.
        const std::any parsed = co_await Engine::RunOnWorker([parser, document] { return parser(document); });

        const std::string check = CryptoUtils::ComputeSha256(document);
        // Set before the check so that the catch below can report both hashes.
        failureReason = fmt::format("Sha mismatch computed_sha256 {} != grid_sha256 {}", check, sha256);
        if (!ValidateHash(sha256, check)) throw Engine::Error("Invalid hash");

        failureReason = "Error saving items to disk";
        co_await Save(type, {url, check, std::string(Engine::AsText(document)), parsed});
        co_return std::make_shared<CdnConfiguration>(url, check, parsed);
    } catch (const Engine::CancelledError&) {
        // Cancellation passes through unreported, so that callers can tell it from a failure;
        // CdnConfigurationManager skips the item.
        throw;
    } catch (const std::exception&) {
        ReportUpdateConfigError(type, url, failureReason, downloadTimeMs);
        throw;
    }
}

Task<Engine::Bytes> ConfigurationCache::FetchGridCacheFromBackend(std::string cdnUrl, std::string userAgentName,
                                                                  Engine::Cancellation cancellation) {
    return ThreadedHttpRequest(cdnUrl, userAgentName, _fetchTimeout).StartCheckResponse(cancellation);
}

Task<> ConfigurationCache::Save(std::string type, CdnConfigurationSaveObject saveObject) {
    _cachedItems[type] = {Json::OrEmpty(saveObject.Url), Json::OrEmpty(saveObject.Check), saveObject.JsonObject};
    const std::filesystem::path path = GetFilePath(type);

    // Held across the write and the preference update, so that two saves cannot interleave and
    // leave one's file beside the other's hash.
    const auto lock = co_await _fileLock.Enter();
    // The result is the hash of the serialized cache file, not of the downloaded document, whose
    // hash is in Check.
    const std::string fileHash = co_await Engine::RunOnWorker([path, saveObject] {
        const std::string text = Json::Serialize(saveObject);
        Engine::Files::WriteText(path, text);
        return CryptoUtils::ComputeSha256(text);
    });
    _preferences.Set(path.string(), fileHash);
    _preferences.Save();
}

// The type "shop" gives "shop.json"; a new download of that type goes to the same file.
std::filesystem::path ConfigurationCache::GetFilePath(const std::string& type) const {
    return Engine::Files::Inside(_persistentFilePath, type + ".json");
}

// The case of the hexadecimal digits is ignored: "AB12" matches "ab12".
bool ConfigurationCache::ValidateHash(std::string_view backendHash, std::string_view clientHash) {
    return backendHash.empty() || Engine::EqualsIgnoreCase(backendHash, clientHash);
}

// The time is 0 when the caller has none, as in CdnConfigurationManager's reports.
void ConfigurationCache::ReportUpdateConfigError(const std::string& type, const std::string& url,
                                                 const std::string& failureReason, int64_t downloadTimeMs) {
    CdnConfigError::Create(downloadTimeMs, type, url, failureReason).Post();
}

void ConfigurationCache::ReportUpdateConfigSuccess(const std::string& type, const std::string& url,
                                                   const std::string& sha256, int64_t downloadTimeMs) {
    CdnConfigSuccess::Create(downloadTimeMs, type, url, sha256).Post();
}

} // namespace Korvalen::Enterprise
