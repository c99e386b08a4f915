#pragma once

#include "engine/core/Task.h"
#include "engine/io/Files.h"

namespace Korvalen::Engine {
class Texture;
}

namespace Korvalen::Brisklane {

/// An image file that is downloaded once into a cache folder, named by the SHA-1 of its URL, and kept in memory.
class CachedCreative : public Engine::Trackable {
public:
    /// `folder` ends with a separator.
    CachedCreative(std::string url, std::string folder, bool downloadImmediately);

    const std::string& Url() const { return _url; }
    /// The file is there, and is a picture.
    bool IsCached() const { return _isCached; }

    /// Does nothing once it is cached, nor while a download runs unless told to start another.
    void Download(bool overrideDownload = false);
    /// Reads the file again. One that is no picture is deleted, so that it can be downloaded anew.
    void RetrieveCachedData();
    /// Null while it is not cached.
    const std::shared_ptr<Engine::Texture>& GetCreative();
    /// The bytes stay, so that the texture can be made again.
    void UnloadTexture() { _image = nullptr; }
    void Dispose();

private:
    void OnImageDownload(bool success);

    std::string _url;
    std::string _filePath;
    Engine::Bytes _textureData;
    std::shared_ptr<Engine::Texture> _image;
    bool _isCached = false;
    bool _isDownloading = false;
    bool _isDisposed = false;
};

} // namespace Korvalen::Brisklane
