/*
 * Keeps pictures in a cache folder, one file per address, and remembers through two indexes in the
 * preferences which addresses it holds. A map ties each asset to its address, and a queue lists
 * the banner addresses from oldest to newest. A fetch looks at the index and the file first, then
 * at the local source, then at the network, and it lists the address only once the file is
 * written. Indexes are changed by the calling coroutine without a lock, while file contents pass
 * through workers under a mutex per path. Dropping a picture removes both its file and its index
 * entry.
 */
#include "hubmap/core/HubMapDownloadManager.h"

#include "backend/persistence/StoredJson.h"
#include "engine/core/LockedValue.h"
#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "foundation/util/io/CryptoUtils.h"

#include <algorithm>

namespace Korvalen::Enterprise {
namespace {

using Engine::Files;

// The error_code overload makes a missing or unreadable file answer false instead of throwing. An
// empty file counts as no content, so a listed address with a zero-byte file is fetched again.
bool HasContent(const std::string& path) {
    std::error_code failure;
    const auto size = std::filesystem::file_size(path, failure);
    return !failure && size > 0;
}

/// A file that cannot be measured counts as too large: it is not read.
bool IsWithin(const std::string& path, size_t maxBytes) {
    std::error_code failure;
    const auto size = std::filesystem::file_size(path, failure);
    return !failure && size <= maxBytes;
}

bool FileExists(const std::string& path) {
    std::error_code failure;
    return std::filesystem::is_regular_file(path, failure);
}

bool Contains(const std::vector<std::string>& urls, const std::string& url) {
    return std::ranges::find(urls, url) != urls.end();
}

/// Set by the platform as the game starts; any thread may ask it.
Engine::LockedValue<HubMapDownloadManager::LocalSource>& Local() {
    // A function-local static is built at the first call, so the source can be set or asked for
    // whatever the order in which other statics start.
    static Engine::LockedValue<HubMapDownloadManager::LocalSource> source;
    return source;
}

} // namespace

// Replaces the former source for every manager, since it is static. A fetch copies the source as
// it begins to load, so a change affects later loads only.
void HubMapDownloadManager::SetLocalSource(LocalSource source) {
    Local().Set(std::move(source));
}

HubMapDownloadManager::HubMapDownloadManager(IPreferences& preferences)
    : _preferences(preferences), _cacheDirPath(Files::DataFolder() / "kvremote") {
    try {
        Files::CreateFolder(_cacheDirPath);
    } catch (const Engine::IoError& error) {
        // A full disk: each download makes the folder as it is written, once there is space.
        Engine::Log::Warning(error.what());
    }
    // A failed load may leave the container half filled, so it is emptied and the cache starts
    // with nothing listed.
    if (!StoredJson::TryLoad(_preferences, StoredDownloadsKey, _storedDownloads)) _storedDownloads.clear();
    if (!StoredJson::TryLoad(_preferences, EmbeddedPromotionQueueKey, _cachedEmbeddedPromotionUrls))
        _cachedEmbeddedPromotionUrls.clear();
    CleanupMissingEmbeddedPromotionCacheEntries();
}

// Brings the stored banner queue back in line with the disk and the limit. With five addresses
// listed and one file gone, four remain, then the oldest is deleted with its file and three are
// left. The asset map is not checked here: its missing files show up when a picture is loaded.
void HubMapDownloadManager::CleanupMissingEmbeddedPromotionCacheEntries() {
    const size_t before = _cachedEmbeddedPromotionUrls.size();
    std::erase_if(_cachedEmbeddedPromotionUrls,
                  [this](const std::string& url) { return !FileExists(GetFilePath(url)); });
    bool changed = _cachedEmbeddedPromotionUrls.size() != before;
    while (_cachedEmbeddedPromotionUrls.size() > MaxEmbeddedPromotions) {
        DeleteFile(GetFilePath(_cachedEmbeddedPromotionUrls.front()));
        _cachedEmbeddedPromotionUrls.erase(_cachedEmbeddedPromotionUrls.begin());
        changed = true;
    }
    // Saved only when something was dropped, so an ordinary start writes nothing.
    if (changed) SaveEmbeddedPromotionQueue();
}

// The name depends on the address alone, so two assets with the same address share one file, and
// deleting it for one takes it from the other too.
std::string HubMapDownloadManager::GetFilePath(const std::string& url) const {
    return (_cacheDirPath / CryptoUtils::Sha1(url)).string();
}

// `_fileLock` guards only the map, and the returned mutex guards the file. It is shared so that a
// worker can hold it independently of the map. Entries are not removed, so a path keeps the same
// mutex for as long as the manager lives.
std::shared_ptr<std::mutex> HubMapDownloadManager::GetFileLock(const std::string& path) {
    const std::scoped_lock guard(_fileLock);
    auto& lock = _fileLocks[path];
    if (!lock) lock = std::make_shared<std::mutex>();
    return lock;
}

bool HubMapDownloadManager::IsFileCachedOnDisk(const std::string& url) const {
    return std::ranges::any_of(_storedDownloads, [&](const auto& entry) { return entry.second == url; }) ||
           Contains(_cachedEmbeddedPromotionUrls, url);
}

// Asks the source for the whole file and drops the bytes, so the answer costs as much as serving
// it.
bool HubMapDownloadManager::IsOwnFile(const std::string& url) const {
    const LocalSource source = Local().Get();
    return source && source(url);
}

// Runs on the calling thread and waits if a worker is busy with the same file. An unlisted, empty,
// oversized or unreadable file gives nothing rather than an error, which lets the caller turn to a
// fetch.
std::optional<Engine::Bytes> HubMapDownloadManager::CheckAndLoadFileFromDisk(const std::string& url, size_t maxBytes) {
    const std::string path = GetFilePath(url);
    const auto lock = GetFileLock(path);
    const std::scoped_lock guard(*lock);
    if (!IsFileCachedOnDisk(url) || !HasContent(path) || !IsWithin(path, maxBytes)) return std::nullopt;
    try {
        std::optional<Engine::Bytes> bytes = Files::ReadBytes(path, maxBytes);
        if (!bytes || bytes->empty()) return std::nullopt;
        return bytes;
    } catch (const Engine::Error&) {
        return std::nullopt;
    }
}

Engine::Task<> HubMapDownloadManager::DownloadFileWithoutRead(std::string, bool, Engine::Cancellation, size_t,
                                                              TimeSpan) {
    // The hub keeps a picture only for the asset that asked for it, so every fetch goes through DownloadFile.
    throw Engine::NotSupportedError("HubMapDownloadManager fetches pictures for an asset: call DownloadFile");
}

// Cancellation is checked once more after the work is done, so a cancelled caller gets an
// exception and no bytes, although the picture may already be stored.
Engine::Task<Engine::Bytes> HubMapDownloadManager::DownloadFile(std::string uid, std::string url,
                                                                Engine::Cancellation cancellation, size_t maxBytes,
                                                                TimeSpan timeout) {
    Engine::Bytes bytes = co_await Download(std::move(uid), std::move(url), cancellation, maxBytes, timeout);
    cancellation.ThrowIfCancelled();
    co_return bytes;
}

Engine::Task<Engine::Bytes> HubMapDownloadManager::Download(std::string uid, std::string url,
                                                            Engine::Cancellation cancellation, size_t maxBytes,
                                                            TimeSpan timeout) {
    // The index is looked at only after this wait, so it reflects whatever was stored or deleted
    // in the meantime.
    co_await Engine::NextFrame();
    cancellation.ThrowIfCancelled();
    const std::string path = GetFilePath(url);
    const bool isEmbeddedPromotion = uid == EmbeddedPromotionUid;
    // A listed file that is too large ends in an error here and does not lead to a new fetch. One
    // that is missing or empty falls through to the fetch below.
    if (IsFileCachedOnDisk(url) && HasContent(path)) {
        if (!IsWithin(path, maxBytes)) throw Engine::IoError("The hub's picture {} is too large", path);
        co_return co_await ReadFileAsync(path, maxBytes);
    }

    Engine::Bytes bytes = co_await DownloadData(url, cancellation, maxBytes, timeout);
    if (isEmbeddedPromotion) EnsureEmbeddedPromotionCacheCapacity(url);
    // An address enters its index only with its file, so that a failed write is fetched again next time.
    if (co_await WriteFileAsync(path, bytes)) {
        if (isEmbeddedPromotion) {
            RegisterEmbeddedPromotionDownload(url);
        } else {
            // Overwrites the asset's former address without deleting that file, so a caller
            // replacing a picture first calls DeleteAssetCachedData.
            _storedDownloads[uid] = url;
            SaveStoredDownloads();
        }
    }
    // The bytes are returned even if the write failed: a full disk costs the cached copy, not the
    // picture.
    co_return bytes;
}

Engine::Task<Engine::Bytes> HubMapDownloadManager::DownloadData(std::string url, Engine::Cancellation cancellation,
                                                                size_t maxBytes, TimeSpan timeout) {
    // A local answer ends the load without a request, but the size limit holds for it as well.
    if (const LocalSource source = Local().Get())
        if (std::optional<Engine::Bytes> local = source(url)) {
            if (local->size() > maxBytes) throw Engine::IoError("Response too large");
            co_return std::move(*local);
        }
    Engine::HttpRequest request{.Url = url, .Method = "GET", .Timeout = timeout};
    request.MaxResponseBytes = maxBytes;
    Engine::HttpResponse response = co_await Engine::Http::Send(std::move(request), cancellation);
    // Checked before the response's error, so that a cancelled request ends as a cancellation and
    // not as a network failure.
    cancellation.ThrowIfCancelled();
    if (!response.Error.empty()) throw Engine::IoError(response.Error);
    // Only a whole answer of the file is one: no content, a part of it or a redirect that did not lead on is none.
    if (response.Status != 200) throw Engine::IoError("The server answered with status {}", response.Status);
    if (response.Body.empty()) throw Engine::IoError("Downloaded data is null");
    co_return std::move(response.Body);
}

// The lock is fetched while the lambda is built, on the calling side, so the worker holds its own
// share and does not touch the manager.
Engine::Task<Engine::Bytes> HubMapDownloadManager::ReadFileAsync(std::string path, size_t maxBytes) {
    co_return co_await Engine::RunOnWorker([path, maxBytes, lock = GetFileLock(path)] {
        const std::scoped_lock guard(*lock);
        std::optional<Engine::Bytes> bytes = Files::ReadBytes(path, maxBytes);
        if (!bytes) throw Engine::IoError("The hub's picture {} has gone", path);
        return std::move(*bytes);
    });
}

// Reports failure as false instead of throwing, because the caller already has the bytes and can
// go on without a stored copy.
Engine::Task<bool> HubMapDownloadManager::WriteFileAsync(std::string path, Engine::Bytes bytes) {
    co_return co_await Engine::RunOnWorker([path, bytes = std::move(bytes), lock = GetFileLock(path)] {
        const std::scoped_lock guard(*lock);
        try {
            Files::WriteBytes(path, bytes);
            return true;
        } catch (const std::exception&) {
            // Removes whatever the failed write left behind, so that a partial picture is not
            // taken for a whole one.
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
            return false;
        }
    });
}

// Waits for a read or write of the same file to finish. A file that is already gone is no error.
void HubMapDownloadManager::DeleteFile(const std::string& path) {
    const auto lock = GetFileLock(path);
    const std::scoped_lock guard(*lock);
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// Requires an address that the asset map lists: GetStoredDownloadsKey throws for any other, and by
// then the file is deleted. Both callers look it up first.
void HubMapDownloadManager::DeleteSavedData(const std::string& url) {
    DeleteFile(GetFilePath(url));
    _storedDownloads.erase(GetStoredDownloadsKey(url));
    SaveStoredDownloads();
}

void HubMapDownloadManager::DeleteEmbeddedPromotionSavedData(const std::string& url) {
    DeleteFile(GetFilePath(url));
    std::erase(_cachedEmbeddedPromotionUrls, url);
    SaveEmbeddedPromotionQueue();
}

// The banner queue is tried first. If an asset lists the same address, its entry stays without a
// file, and the next load finds no content and fetches again.
void HubMapDownloadManager::Forget(const std::string& url) {
    if (Contains(_cachedEmbeddedPromotionUrls, url)) return DeleteEmbeddedPromotionSavedData(url);
    if (std::ranges::any_of(_storedDownloads, [&](const auto& entry) { return entry.second == url; }))
        DeleteSavedData(url);
}

void HubMapDownloadManager::DeleteAssetCachedData(const std::string& assetUid) {
    if (assetUid == EmbeddedPromotionUid) {
        // The copy matters: the deletion erases the element from the vector, and a reference to it
        // would change or dangle while still in use.
        while (!_cachedEmbeddedPromotionUrls.empty())
            DeleteEmbeddedPromotionSavedData(std::string(_cachedEmbeddedPromotionUrls.back()));
        return;
    }
    if (const auto stored = _storedDownloads.find(assetUid); stored != _storedDownloads.end())
        DeleteSavedData(std::string(stored->second));
}

// Searches the map backwards, from address to asset. If several assets hold the address, the first
// in key order is given.
std::string HubMapDownloadManager::GetStoredDownloadsKey(const std::string& url) const {
    for (const auto& [uid, stored] : _storedDownloads)
        if (stored == url) return uid;
    throw Engine::InvalidOperationError("No stored downloads ket found for '{}'", url);
}

// Leaves room for one more. With a limit of three and A, B, C listed, a new D drops A, and
// registering D gives B, C, D. An address already listed needs no room.
void HubMapDownloadManager::EnsureEmbeddedPromotionCacheCapacity(const std::string& url) {
    if (Contains(_cachedEmbeddedPromotionUrls, url)) return;
    while (_cachedEmbeddedPromotionUrls.size() >= MaxEmbeddedPromotions)
        DeleteEmbeddedPromotionSavedData(std::string(_cachedEmbeddedPromotionUrls.front()));
}

// An address fetched again keeps its old place in the queue, so it is not treated as newer for
// that.
void HubMapDownloadManager::RegisterEmbeddedPromotionDownload(const std::string& url) {
    if (!Contains(_cachedEmbeddedPromotionUrls, url)) _cachedEmbeddedPromotionUrls.push_back(url);
    SaveEmbeddedPromotionQueue();
}

void HubMapDownloadManager::SaveStoredDownloads() {
    StoredJson::Store(_preferences, StoredDownloadsKey, _storedDownloads);
    _preferences.Save();
}

void HubMapDownloadManager::SaveEmbeddedPromotionQueue() {
    StoredJson::Store(_preferences, EmbeddedPromotionQueueKey, _cachedEmbeddedPromotionUrls);
    _preferences.Save();
}

} // namespace Korvalen::Enterprise
