#pragma once

#include "backend/net/IDownloadManager.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Korvalen::Enterprise {

class IPreferences;

/// The hub's pictures, each fetched as soon as it is asked for, so that however many come slowly they hold up no other,
/// and kept in the cache folder without expiry: one picture per asset (an app's title) and the three newest banner
/// pictures. A picture is replaced when its asset gets a new address. Main thread only; the files are read and written
/// on workers, one at a time per file.
class HubMapDownloadManager : public IDownloadManager, public Engine::Trackable {
public:
    static constexpr const char* EmbeddedPromotionUid = "EmbeddedPromotion";
    static constexpr const char* StoredDownloadsKey = "HubMapDownloadManager::StoredDownloads";
    static constexpr const char* EmbeddedPromotionQueueKey = "HubMapDownloadManager::EmbeddedPromotionQueue";
    static constexpr size_t MaxEmbeddedPromotions = 3;

    explicit HubMapDownloadManager(IPreferences& preferences);

    /// Answers for addresses that a desktop serves from its own files; none for any other address, which is fetched.
    using LocalSource = std::function<std::optional<Engine::Bytes>(std::string_view url)>;
    static void SetLocalSource(LocalSource source);

    /// Whether an index lists the address; the file itself is not looked at.
    bool IsFileCachedOnDisk(const std::string& url) const override;
    /// None unless the address is listed and its file holds something.
    std::optional<Engine::Bytes> CheckAndLoadFileFromDisk(const std::string& url, size_t maxBytes) override;
    /// A file that the local source serves.
    bool IsOwnFile(const std::string& url) const override;
    /// Not offered here: it always throws.
    Engine::Task<> DownloadFileWithoutRead(std::string url, bool forceDownload, Engine::Cancellation cancellation,
                                           size_t maxBytes, TimeSpan timeout) override;
    /// The picture of this address, whichever asset or banner it was kept for.
    void Forget(const std::string& url) override;

    /// Gives the bytes of a picture, in a later frame: those of the file when it is listed and not empty, or else
    /// fetched and stored for `uid`, at once and beside any other fetch, so that a slow one holds up none. Throws for a
    /// file, stored or fetched, of more than `maxBytes`, and for a fetch that takes longer than `timeout` (zero for no
    /// bound).
    Engine::Task<Engine::Bytes> DownloadFile(std::string uid, std::string url, Engine::Cancellation cancellation,
                                             size_t maxBytes, TimeSpan timeout);
    /// Deletes the asset's stored picture, or for the banner every stored banner picture.
    void DeleteAssetCachedData(const std::string& assetUid);

    std::string GetFilePath(const std::string& url) const;
    const std::map<std::string, std::string>& StoredDownloads() const { return _storedDownloads; }
    const std::vector<std::string>& EmbeddedPromotionQueue() const { return _cachedEmbeddedPromotionUrls; }

private:
    void CleanupMissingEmbeddedPromotionCacheEntries();
    std::shared_ptr<std::mutex> GetFileLock(const std::string& path);
    Engine::Task<Engine::Bytes> Download(std::string uid, std::string url, Engine::Cancellation cancellation,
                                         size_t maxBytes, TimeSpan timeout);
    static Engine::Task<Engine::Bytes> DownloadData(std::string url, Engine::Cancellation cancellation, size_t maxBytes,
                                                    TimeSpan timeout);
    Engine::Task<Engine::Bytes> ReadFileAsync(std::string path, size_t maxBytes);
    Engine::Task<bool> WriteFileAsync(std::string path, Engine::Bytes bytes);
    void DeleteSavedData(const std::string& url);
    void DeleteEmbeddedPromotionSavedData(const std::string& url);
    void DeleteFile(const std::string& path);
    std::string GetStoredDownloadsKey(const std::string& url) const;
    void RegisterEmbeddedPromotionDownload(const std::string& url);
    void EnsureEmbeddedPromotionCacheCapacity(const std::string& url);
    void SaveStoredDownloads();
    void SaveEmbeddedPromotionQueue();

    /// Asset id to the address of the picture stored for it.
    std::map<std::string, std::string> _storedDownloads;
    /// Oldest first.
    std::vector<std::string> _cachedEmbeddedPromotionUrls;
    std::mutex _fileLock;
    std::map<std::string, std::shared_ptr<std::mutex>> _fileLocks;
    IPreferences& _preferences;
    std::filesystem::path _cacheDirPath;
};

} // namespace Korvalen::Enterprise
