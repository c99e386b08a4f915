#pragma once

#include "backend/net/IDownloadManager.h"
#include "engine/assets/Assets.h"

#include <filesystem>
#include <functional>
#include <map>
#include <vector>

namespace Korvalen::Enterprise {

class IPreferences;

/// A file that ships with the game and is served for its address without any download.
struct ConfiguredAsset {
    std::string CdnUrl;
    Engine::TextAsset* Asset = nullptr;
};

class DownloadManagerConfiguration : public Engine::Asset {
public:
    std::vector<ConfiguredAsset> ConfiguredAssets;
};

/// Downloads files into a cache folder, each as soon as it is asked for, so that however many come slowly they hold up
/// no other: each is bounded by its own bytes and time. A file that has not been used for seven days is deleted at the
/// next start.
class DownloadManager : public IDownloadManager, public Engine::Trackable {
public:
    static constexpr const char* DefaultCacheDirName = "kvremote";
    static constexpr const char* DownloadManagerPrefsKey = "DownloadManager::StoredDownloads";

    explicit DownloadManager(IPreferences& preferences, const DownloadManagerConfiguration* configuration = nullptr);

    /// Answers for addresses that a desktop serves from its own files; none for any other address, which is fetched.
    using LocalSource = std::function<std::optional<Engine::Bytes>(std::string_view url)>;
    static void SetLocalSource(LocalSource source);

    bool IsFileCachedOnDisk(const std::string& url) const override;
    std::optional<Engine::Bytes> CheckAndLoadFileFromDisk(const std::string& url, size_t maxBytes) override;
    /// A configured asset, or a file that the local source serves.
    bool IsOwnFile(const std::string& url) const override;
    Engine::Task<> DownloadFileWithoutRead(std::string url, bool forceDownload, Engine::Cancellation cancellation,
                                           size_t maxBytes, TimeSpan timeout) override;
    void Forget(const std::string& url) override;

    const std::string& GetFilePath(const std::string& url) const;

private:
    Engine::Task<> DownloadFile(std::string url, bool forceDownload, Engine::Cancellation cancellation, size_t maxBytes,
                                TimeSpan timeout);
    bool IsUsable(const std::string& path) const;
    void RefreshExpiry(const std::string& path);
    void RemoveExpiredDownloads();
    void SaveStoredDownloads();

    IPreferences& _preferences;
    std::filesystem::path _cacheDirPath;
    std::map<std::string, Engine::Bytes> _configuredAssets;
    /// When each cache file expires, in UTC ticks, by its path.
    std::map<std::string, int64_t> _storedDownloads;
    /// The cache file of each address asked after.
    mutable std::map<std::string, std::string> _filePaths;
};

} // namespace Korvalen::Enterprise
