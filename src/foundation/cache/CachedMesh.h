#pragma once

#include "engine/core/Event.h"
#include "engine/core/time/DateTime.h"
#include "engine/io/Files.h"
#include "foundation/Enterprise.h"

namespace Korvalen::Engine {
class HttpTransfer;
class Mesh;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {

class WebMeshLoader;

/// Something that is downloaded once and then kept in a file.
class CachedObject {
public:
    enum class DownloadStatus { Done, NotDone, Error, FormatNotSupported };

    /// Seconds before a failed download is tried again.
    static constexpr float FailErrorTime = 0.5f;
    /// The most that one download, or its file, may hold.
    static constexpr size_t MaxBytes = std::size_t{64} << 20;

    /// It has been loaded, or its download has finished.
    bool Ready = false;
    TimeSpan CacheExpiry;
    std::string Url;
    /// Named by the SHA-1 of the address.
    std::filesystem::path CacheFilePath;
    Engine::Bytes Bytes;
    std::shared_ptr<Engine::HttpTransfer> WebRequest;
    float ErrorTimer = 0;

    /// Starts the download.
    void Init();
    void ClearWebRequest();

    bool HasExpired() const;
    /// Removes the file; errors are ignored.
    void Delete() const;

protected:
    CachedObject() = default;
    CachedObject(const std::filesystem::path& cachePath, std::string url);
    ~CachedObject() = default;
};

/// A mesh from the web or from the game's content, so that features can treat both alike. Main thread only.
class CachedMesh : public CachedObject {
public:
    /// None until it has loaded, after `Dispose`, and when the content has no such mesh.
    Ref<Engine::Mesh> Mesh;
    Event<CachedMesh*> OnMeshDownloaded;
    Event<CachedMesh*, DownloadStatus> OnMeshErrorLoading;

    /// A mesh of the game's content, which is ready at once.
    explicit CachedMesh(std::string_view resourcePath);
    CachedMesh(const std::filesystem::path& cachePath, std::string url) : CachedObject(cachePath, std::move(url)) {}

    /// Looks at the running download, and hands the mesh out when it has arrived.
    DownloadStatus IsMeshDownloaded();
    /// Throws `FormatError` when the bytes are no mesh.
    void LoadMesh(Engine::Bytes bytes);
    /// Decodes `Bytes` again; false while downloading or without bytes.
    bool LoadMeshFromBytes();

    void AddMeshLoader(WebMeshLoader& loader);
    void RemoveMeshLoader(const WebMeshLoader& loader);

    void Dispose();

private:
    void Decode(std::span<const uint8_t> bytes);
    DownloadStatus Fail(DownloadStatus status);

    std::shared_ptr<Engine::Mesh> _decoded;
    std::vector<Ref<WebMeshLoader>> _webMeshLoaders;
};

} // namespace Korvalen::Enterprise
