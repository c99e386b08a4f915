/*
 * Keeps a shared entry for each web address and takes it from download to memory and disk. Load
 * and Preload put a new entry in both the address map and the loading queue; OnLateUpdate polls
 * the queue and passes finished entries to Save; Init brings saved files back through Reload. They
 * all work on one static Cache. File work runs on a worker, and the cache itself is changed only
 * outside those worker calls.
 */
#include "foundation/cache/WebMeshManager.h"

#include "backend/persistence/UserPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"
#include "foundation/cache/WebMeshLoader.h"

namespace Korvalen::Enterprise::WebMeshManager {
namespace {

constexpr const char* UrlsKey = "WebMeshManagerUrls";

using Entry = std::shared_ptr<CachedMesh>;
using Status = CachedMesh::DownloadStatus;

struct Cache {
    int ActionLimit = 3;
    std::vector<Entry> LoadingMeshes;
    std::map<std::string, Entry> UrlCachedMeshes;
    /// The addresses whose file has been written.
    std::vector<std::string> Urls;
};

Cache& TheCache() {
    return Engine::Static<Cache>();
}

Entry Find(const std::string& url) {
    const auto known = TheCache().UrlCachedMeshes.find(url);
    return known == TheCache().UrlCachedMeshes.end() ? nullptr : known->second;
}

Engine::Task<> CreateCacheFolder() {
    try {
        co_await Engine::RunOnWorker([folder = CachePath()] { Engine::Files::CreateFolder(folder); });
    } catch (const Engine::IoError& error) {
        // A full disk: each mesh is kept in memory, and its file waits for the next launch.
        Engine::Log::Warning(error.what());
    }
}

Engine::Task<> Reload(std::string url) {
    const auto entry = std::make_shared<CachedMesh>(CachePath(), url);
    try {
        const auto bytes = co_await Engine::RunOnWorker(
            [file = entry->CacheFilePath] { return Engine::Files::ReadBytes(file, CachedObject::MaxBytes); });
        // An expired file is not decoded, so its entry stays unready and is deleted below, as
        // happens when no bytes were read.
        if (bytes && !entry->HasExpired()) entry->LoadMesh(*bytes);
    } catch (const Engine::IoError&) {
    } catch (const Engine::FormatError&) {
        // Either way the entry stays unready, and its file makes room for a new download.
    }

    if (entry->Ready) {
        // emplace leaves an existing entry alone, so a download requested while old files are
        // still being read is not replaced.
        TheCache().UrlCachedMeshes.emplace(url, entry);
    } else {
        entry->Delete();
        std::erase(TheCache().Urls, url);
    }
}

// The entry is taken by value, so it lives until the write has ended. Its address is listed only
// after the write succeeds, and not twice.
Engine::Task<> Save(Entry entry) {
    try {
        co_await Engine::RunOnWorker(
            [file = entry->CacheFilePath, bytes = entry->Bytes] { Engine::Files::WriteBytes(file, bytes); });
        if (std::ranges::count(TheCache().Urls, entry->Url) == 0) TheCache().Urls.push_back(entry->Url);
    } catch (const Engine::IoError&) {
        // The mesh is downloaded again at the next launch.
    }
}

} // namespace

std::filesystem::path CachePath() {
    return Engine::Files::DataFolder() / "MeshCache";
}

Engine::Task<> Init(int actionLimit) {
    // The loop runs over this copy because Reload erases failed addresses from the cache's own
    // list. That list is filled before the first wait, so saving it during the reload does not
    // store an empty one.
    const std::vector<std::string> urls = UserPrefs::GetCollectionAsList(UrlsKey);
    TheCache().ActionLimit = actionLimit;
    TheCache().Urls = urls;

    co_await CreateCacheFolder();
    for (const std::string& url : urls) co_await Reload(url);
}

void SaveCachedMeshes() {
    UserPrefs::SetCollection(UrlsKey, TheCache().Urls);
}

// Only finished and pending downloads use up the budget. With a limit of 3 and a queue of A
// pending, B done, C failed and D pending, A leaves 2, B is removed and leaves 1, C moves to the
// back for free, and D leaves 0. The queue is then A, D, C. The index advances only past pending
// entries, because a removal shifts the next one into its place.
void OnLateUpdate() {
    auto& loading = TheCache().LoadingMeshes;
    size_t index = 0;
    for (int budget = TheCache().ActionLimit; budget > 0 && index < loading.size();) {
        const Entry entry = loading[index];
        // A failed download waits out its timer here. The return ends the pass, so the entries
        // behind it are not looked at in this frame either.
        if (entry->ErrorTimer > 0) {
            entry->ErrorTimer -= Engine::Time::Delta();
            return;
        }
        if (!entry->WebRequest) entry->Init();

        const Status status = entry->IsMeshDownloaded();
        if (status == Status::NotDone) {
            ++index;
        } else {
            std::erase(loading, entry);
        }
        if (status == Status::Error) loading.push_back(entry);
        if (status == Status::Done) Save(entry);
        if (status == Status::Done || status == Status::NotDone) --budget;
    }
}

Entry Preload(const std::string& url, Downloaded onDownloaded) {
    const Entry known = Find(url);
    if (known && !known->Ready) return known;

    const auto entry = std::make_shared<CachedMesh>(CachePath(), url);
    // The bytes in memory are decoded again, without a download. The new entry stays out of the
    // map, so later loads go on sharing the first one.
    if (known) {
        entry->LoadMesh(known->Bytes);
        if (onDownloaded) onDownloaded(entry.get());
        return entry;
    }

    if (onDownloaded) entry->OnMeshDownloaded.Add(nullptr, std::move(onDownloaded));
    TheCache().UrlCachedMeshes.emplace(url, entry);
    TheCache().LoadingMeshes.push_back(entry);
    return entry;
}

bool Load(WebMeshLoader& loader, Downloaded onDownloaded, Failed onError) {
    Entry entry = Find(loader.Url);
    // When the mesh is available, neither callback is called; the return value tells the caller
    // instead.
    if (entry && (entry->Mesh || entry->LoadMeshFromBytes())) {
        entry->AddMeshLoader(loader);
        loader.SetMesh(entry->Mesh.Get());
        return true;
    }

    // A download that is under way is joined; one that was given up is started afresh.
    if (std::ranges::count(TheCache().LoadingMeshes, entry) == 0) {
        // Preload returns a known but unready entry without queuing it, so the old entry has to
        // leave the map first.
        TheCache().UrlCachedMeshes.erase(loader.Url);
        entry = Preload(loader.Url);
    }
    if (onDownloaded) {
        entry->OnMeshDownloaded.Add(&loader, std::move(onDownloaded));
    } else {
        entry->AddMeshLoader(loader);
    }
    if (onError) entry->OnMeshErrorLoading.Add(&loader, std::move(onError));
    return false;
}

void Remove(const WebMeshLoader& loader) {
    // The entry is not taken off the queue here, so its download goes on without this loader.
    if (const Entry entry = Find(loader.Url)) entry->RemoveMeshLoader(loader);
}

} // namespace Korvalen::Enterprise::WebMeshManager
