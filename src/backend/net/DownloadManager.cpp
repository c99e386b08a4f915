#include "backend/net/DownloadManager.h"

#include "backend/persistence/StoredJson.h"
#include "engine/assets/Describe.h"
#include "engine/core/LockedValue.h"
#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "foundation/util/io/CryptoUtils.h"
#include "foundation/util/timers/TimeUtils.h"

namespace Korvalen::Enterprise {
namespace {

using Engine::Files;

constexpr int DaysToKeep = 7;

bool HasContent(const std::string& path) {
    std::error_code failure;
    const auto size = std::filesystem::file_size(path, failure);
    return !failure && size > 0;
}

/// Set by the platform as the game starts; any thread may ask it.
Engine::LockedValue<DownloadManager::LocalSource>& Local() {
    static Engine::LockedValue<DownloadManager::LocalSource> source;
    return source;
}

/// The bytes at an address: from the local source when it has them, or else from the network.
Engine::Task<Engine::Bytes> Fetch(std::string url, Engine::Cancellation cancellation, size_t maxBytes,
                                  TimeSpan timeout) {
    if (const DownloadManager::LocalSource source = Local().Get())
        if (std::optional<Engine::Bytes> local = source(url)) {
            if (local->size() > maxBytes) throw Engine::IoError("Response too large");
            co_return std::move(*local);
        }
    Engine::HttpRequest request{.Url = url, .Timeout = timeout};
    request.MaxResponseBytes = maxBytes;
    Engine::HttpResponse response = co_await Engine::Http::Send(std::move(request), cancellation);
    if (!response.Succeeded()) throw Engine::IoError(response.Error);
    // Only a whole answer of the file is one: no content, a part of it or a redirect that did not lead on is none.
    if (response.Status != 200) throw Engine::IoError("The server answered with status {}", response.Status);
    co_return std::move(response.Body);
}

} // namespace

void DownloadManager::SetLocalSource(LocalSource source) {
    Local().Set(std::move(source));
}

DESCRIBE(ConfiguredAsset) {
    FIELD(CdnUrl);
    FIELD(Asset);
}

DESCRIBE(DownloadManagerConfiguration, Engine::Asset) {
    FIELD(ConfiguredAssets);
}

DownloadManager::DownloadManager(IPreferences& preferences, const DownloadManagerConfiguration* configuration)
    : _preferences(preferences), _cacheDirPath(Files::DataFolder() / DefaultCacheDirName) {
    if (configuration) {
        for (const auto& [url, asset] : configuration->ConfiguredAssets) {
            if (!url.empty() && asset) _configuredAssets[url] = Engine::ToBytes(asset->Text);
        }
    }
    try {
        Files::CreateFolder(_cacheDirPath);
    } catch (const Engine::IoError& error) {
        // A full disk: each download makes the folder as it is written, once there is space.
        Engine::Log::Warning(error.what());
    }
    StoredJson::TryLoad(_preferences, DownloadManagerPrefsKey, _storedDownloads);
    RemoveExpiredDownloads();
}

const std::string& DownloadManager::GetFilePath(const std::string& url) const {
    // Screens ask after their pictures every frame: the digest is worked out once for each address.
    auto path = _filePaths.find(url);
    if (path == _filePaths.end()) path = _filePaths.emplace(url, _cacheDirPath / CryptoUtils::Sha1(url)).first;
    return path->second;
}

bool DownloadManager::IsFileCachedOnDisk(const std::string& url) const {
    return !url.empty() && (_configuredAssets.contains(url) || _storedDownloads.contains(GetFilePath(url)));
}

std::optional<Engine::Bytes> DownloadManager::CheckAndLoadFileFromDisk(const std::string& url, size_t maxBytes) {
    if (const auto builtIn = _configuredAssets.find(url); builtIn != _configuredAssets.end())
        return builtIn->second.size() <= maxBytes ? std::optional(builtIn->second) : std::nullopt;

    const std::string path = GetFilePath(url);
    if (url.empty() || !IsUsable(path)) return std::nullopt;
    std::error_code failure;
    if (const auto size = std::filesystem::file_size(path, failure); failure || size > maxBytes) return std::nullopt;
    try {
        // No lock is needed: a download replaces its file in one step.
        std::optional<Engine::Bytes> bytes = Files::ReadBytes(path, maxBytes);
        RefreshExpiry(path);
        return bytes;
    } catch (const Engine::Error&) {
        return std::nullopt;
    }
}

bool DownloadManager::IsOwnFile(const std::string& url) const {
    const LocalSource source = Local().Get();
    return _configuredAssets.contains(url) || (source && source(url));
}

Engine::Task<> DownloadManager::DownloadFileWithoutRead(std::string url, bool forceDownload,
                                                        Engine::Cancellation cancellation, size_t maxBytes,
                                                        TimeSpan timeout) {
    if (url.empty()) co_return;
    // Even a cached file completes in a later frame, so callers never run inside their own request.
    co_await Engine::NextFrame();
    cancellation.ThrowIfCancelled();
    co_await DownloadFile(url, forceDownload, cancellation, maxBytes, timeout);
    cancellation.ThrowIfCancelled();
}

Engine::Task<> DownloadManager::DownloadFile(std::string url, bool forceDownload, Engine::Cancellation cancellation,
                                             size_t maxBytes, TimeSpan timeout) {
    if (!forceDownload && _configuredAssets.contains(url)) co_return;

    const std::string path = GetFilePath(url);
    if (forceDownload || !IsUsable(path)) {
        Engine::Bytes data = co_await Fetch(url, cancellation, maxBytes, timeout);
        cancellation.ThrowIfCancelled();
        if (data.empty()) throw Engine::IoError("Downloaded data is null");
        co_await Engine::RunOnWorker([path, data = std::move(data)] { Files::WriteBytes(path, data); });
    }
    RefreshExpiry(path);
}

void DownloadManager::Forget(const std::string& url) {
    if (url.empty() || _configuredAssets.contains(url)) return;
    const std::string path = GetFilePath(url);
    if (_storedDownloads.erase(path) > 0) SaveStoredDownloads();
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

bool DownloadManager::IsUsable(const std::string& path) const {
    return _storedDownloads.contains(path) && HasContent(path);
}

void DownloadManager::RefreshExpiry(const std::string& path) {
    _storedDownloads[path] = TimeUtils::UtcNow().AddDays(DaysToKeep).Ticks();
    SaveStoredDownloads();
}

void DownloadManager::RemoveExpiredDownloads() {
    const auto removed = std::erase_if(_storedDownloads, [this](const auto& entry) {
        const auto& [path, expiry] = entry;
        // An index copied from another data folder names files that are not ours to delete.
        if (std::filesystem::path(path).parent_path() != _cacheDirPath || !HasContent(path)) return true;
        if (TimeUtils::UtcNow().Ticks() < expiry) return false;
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return true;
    });
    if (removed > 0) SaveStoredDownloads();
}

void DownloadManager::SaveStoredDownloads() {
    StoredJson::Store(_preferences, DownloadManagerPrefsKey, _storedDownloads);
    _preferences.Save();
}

} // namespace Korvalen::Enterprise
