/*
 * Downloads a mesh by polling, decodes it and hands it to the registered loaders. `Init` starts
 * the transfer, and repeated calls of `IsMeshDownloaded` carry it to a mesh or an error event. The
 * raw bytes are kept beside the decoded mesh, so that it can be rebuilt without another download.
 */
#include "foundation/cache/CachedMesh.h"

#include "engine/io/Http.h"
#include "engine/render/mesh/Mesh.h"
#include "foundation/cache/MeshSerializer.h"
#include "foundation/cache/WebMeshLoader.h"
#include "foundation/util/BuildConfig.h"
#include "foundation/util/io/CryptoUtils.h"

#include <sys/stat.h>

namespace Korvalen::Enterprise {

// The path hashes the member `Url`, which the class declares, and so initialises, before
// `CacheFilePath`; the parameter has been moved from by then.
CachedObject::CachedObject(const std::filesystem::path& cachePath, std::string url)
    : CacheExpiry(BuildConfig::IsDevel ? TimeSpan::FromMinutes(2) : TimeSpan::FromDays(7)), Url(std::move(url)),
      CacheFilePath(cachePath / CryptoUtils::Sha1(Url)) {}

void CachedObject::Init() {
    WebRequest = Engine::Http::Start({.Url = Url, .MaxResponseBytes = MaxBytes});
}

void CachedObject::ClearWebRequest() {
    if (const auto request = std::exchange(WebRequest, nullptr); request && !request->IsDone()) request->Abort();
}

// Age counts from the file's last modification. A missing file, or an expiry of zero, never counts
// as expired.
bool CachedObject::HasExpired() const {
    struct stat file{};
    if (CacheExpiry == TimeSpan::Zero() || stat(CacheFilePath.c_str(), &file) != 0) return false;
    return Engine::Clock::UtcNow() > DateTime::UnixEpoch().AddSeconds(static_cast<double>(file.st_mtime)) + CacheExpiry;
}

void CachedObject::Delete() const {
    std::error_code ignored;
    std::filesystem::remove(CacheFilePath, ignored);
}

CachedMesh::CachedMesh(std::string_view resourcePath) : Mesh(Engine::Assets::Load<Engine::Mesh>(resourcePath)) {
    Ready = true;
}

CachedMesh::DownloadStatus CachedMesh::IsMeshDownloaded() {
    if (!WebRequest || !WebRequest->IsDone()) return DownloadStatus::NotDone;

    // Taking the request out makes each result count once: the next poll answers `NotDone` until
    // `Init` is called again.
    const auto request = std::exchange(WebRequest, nullptr);
    const Engine::HttpResponse& response = request->Response();
    if (!response.Succeeded() || response.Body.empty()) {
        ErrorTimer = FailErrorTime;
        return Fail(DownloadStatus::Error);
    }

    try {
        LoadMesh(response.Body);
    } catch (const Engine::FormatError&) {
        return Fail(DownloadStatus::FormatNotSupported);
    }

    for (const auto& loader : _webMeshLoaders) {
        if (loader) loader->SetMesh(Mesh.Get());
    }
    OnMeshDownloaded.Raise(this);
    return DownloadStatus::Done;
}

CachedMesh::DownloadStatus CachedMesh::Fail(DownloadStatus status) {
    OnMeshErrorLoading.Raise(this, status);
    return status;
}

void CachedMesh::LoadMesh(Engine::Bytes bytes) {
    // Decoding comes first, so that bytes that are no mesh throw before `Bytes`, `Mesh` or `Ready`
    // change.
    Decode(bytes);
    Bytes = std::move(bytes);
    Ready = true;
}

bool CachedMesh::LoadMeshFromBytes() {
    if (WebRequest || Bytes.empty()) return false;
    Decode(Bytes);
    return true;
}

void CachedMesh::Decode(std::span<const uint8_t> bytes) {
    _decoded = std::make_shared<Engine::Mesh>(MeshSerializer::ReadMesh(bytes));
    Mesh = _decoded.get();
}

void CachedMesh::AddMeshLoader(WebMeshLoader& loader) {
    // Keeps a loader from being listed twice, and clears out entries whose loader is gone.
    RemoveMeshLoader(loader);
    _webMeshLoaders.emplace_back(&loader);
}

void CachedMesh::RemoveMeshLoader(const WebMeshLoader& loader) {
    std::erase_if(_webMeshLoaders, [&](const Ref<WebMeshLoader>& known) { return !known || known.Get() == &loader; });
}

// `Bytes` stays, so `LoadMeshFromBytes` can bring a downloaded mesh back.
void CachedMesh::Dispose() {
    ClearWebRequest();
    _decoded.reset();
    Mesh = nullptr;
}

} // namespace Korvalen::Enterprise
