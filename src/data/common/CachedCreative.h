#pragma once

#include "engine/core/Task.h"
#include "engine/io/Files.h"

namespace Korvalen::Engine {
class Texture;
struct BoundedPicture;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// An image file that is downloaded once into a cache folder, named by the SHA-1 of its URL, and kept in memory.
/// The file is read and decoded on a worker, within the size that a picture of an event's screen can show; one that
/// does not decode within it counts as not downloaded.
class CachedCreative : public Engine::Trackable {
public:
    /// `folder` ends with a separator.
    CachedCreative(std::string url, std::string folder, bool downloadImmediately);

    const std::string& Url() const { return _url; }
    /// The file is there, and is a picture that has been decoded.
    bool IsCached() const { return _isCached; }
    /// The last download came to nothing: it failed, ran out of time, or brought what is no picture that its place can
    /// show. None is under way, and none comes unless `Download` is asked again.
    bool HasFailed() const { return _hasFailed; }

    /// Does nothing once it is cached, nor while a download runs unless told to start another. While the file is
    /// being read, it downloads afterwards if the file is no picture.
    void Download(bool overrideDownload = false);
    /// Reads the file again. One that is no picture, or too large a one, is deleted, so that it can be downloaded
    /// anew.
    void RetrieveCachedData();
    /// Null while it is not cached, and for a few frames after `UnloadTexture` while it is decoded again.
    const std::shared_ptr<Engine::Texture>& GetCreative();
    /// The bytes stay, so that the texture can be made again.
    void UnloadTexture();
    void Dispose();

private:
    Engine::Task<> ReadCachedFile();
    Engine::Task<> DecodeAgain();
    void TakePicture(Engine::BoundedPicture picture);
    void OnImageDownload(bool success);

    std::string _url;
    std::string _filePath;
    Engine::Bytes _textureData;
    std::shared_ptr<Engine::Texture> _image;
    Engine::Task<> _reading;
    bool _isCached = false;
    /// Whether the picture is one of the game's own, which may be drawn from SVG.
    bool _isOwnPicture = false;
    bool _isReading = false;
    bool _isDownloading = false;
    bool _downloadsAfterReading = false;
    /// Whether the read under way is of what a download just brought.
    bool _readsDownload = false;
    bool _hasFailed = false;
    bool _isDisposed = false;
};

} // namespace Korvalen::Brisklane
