/*
 * Keeps a web picture as a file named by the hash of its URL, and as a texture while that is
 * wanted. Construction starts reading the file; a download writes the same file and then starts
 * the read again. Reading and decoding run on a worker, and the code after the await updates the
 * object's state. The encoded bytes are kept, so an unloaded texture can be decoded again without
 * the file or the network.
 */
#include "data/common/CachedCreative.h"

#include "data/common/WebImageHelper.h"
#include "engine/core/Log.h"
#include "engine/render/PictureBound.h"
#include "engine/render/Texture.h"
#include "foundation/util/io/CryptoUtils.h"

#include <filesystem>

namespace Korvalen::Brisklane {

namespace {

/// The largest of these pictures is an event's background, which fills at most a 1080x2400 screen: 2.6 million
/// pixels. Four million pixels take 16 MB once decoded.
constexpr Engine::PictureBound Bound{.MaxSide = 2560, .MaxPixels = 4'000'000, .MaxFileBytes = 10'000'000};

// What the worker hands back. No Bytes means that there was no readable file, Bytes without Pixels
// a refused picture, and Bytes with Pixels a usable one.
struct ReadFile {
    std::optional<Engine::Bytes> Bytes;
    Engine::BoundedPicture Picture;
    bool IsOwnPicture = false;
};

Engine::PictureBound BoundFor(bool isOwnPicture) {
    Engine::PictureBound bound = Bound;
    bound.TakesSvg = isOwnPicture;
    return bound;
}

} // namespace

// The hash is taken from the member because the parameter has been moved from, so _url must be
// declared before _filePath. No separator is put after the folder.
CachedCreative::CachedCreative(std::string url, std::string folder, bool downloadImmediately)
    : _url(std::move(url)), _filePath(std::move(folder) + CryptoUtils::Sha1(_url)) {
    RetrieveCachedData();
    // While the read is still running, this request waits for its result, so a usable file saves
    // the download.
    if (downloadImmediately) Download();
}

void CachedCreative::Download(bool overrideDownload) {
    // The override gets past a running download, but not past a cached picture or a disposed
    // object.
    if (_isCached || _isDisposed || (_isDownloading && !overrideDownload)) return;
    if (_isReading) {
        _downloadsAfterReading = true;
        return;
    }
    _isDownloading = true;
    _hasFailed = false;
    WebImageHelper::RetrieveImage(_url, _filePath, Bound.MaxFileBytes,
                                  Engine::Guarded(this, [this](bool success) { OnImageDownload(success); }));
}

void CachedCreative::RetrieveCachedData() {
    _isCached = false;
    _reading.Stop();
    _reading = ReadCachedFile();
}

Engine::Task<> CachedCreative::ReadCachedFile() {
    _isReading = true;
    // Path and URL are captured as copies, so the worker does not depend on this object.
    ReadFile read = co_await Engine::RunOnWorker([path = _filePath, url = _url] {
        ReadFile file;
        std::error_code failure;
        // When the size cannot be had, as for a missing file, the read below settles the matter.
        // An oversized file gets empty Bytes so that it counts as refused, not as absent.
        if (const auto size = std::filesystem::file_size(path, failure); !failure && size > Bound.MaxFileBytes) {
            // Refused unread.
            file.Bytes.emplace();
            file.Picture.Refusal =
                fmt::format("its file of {} bytes is larger than its place takes ({} bytes)", size, Bound.MaxFileBytes);
            Engine::Files::Delete(path);
            return file;
        }
        try {
            file.Bytes = Engine::Files::ReadBytes(path, Bound.MaxFileBytes);
        } catch (const Engine::IoError&) {
            // A file that cannot be read counts as absent.
        }
        if (file.Bytes) {
            // Only an SVG document asks whether it is the game's own, which reads the game's file.
            const std::optional<Engine::PictureHeader> header = Engine::ReadPictureHeader(*file.Bytes);
            file.IsOwnPicture =
                header && header->Format == Engine::PictureFormat::Svg && WebImageHelper::IsOwnPicture(url);
            file.Picture = Engine::DecodeWithin(*file.Bytes, BoundFor(file.IsOwnPicture));
        }
        // A refused file is deleted so that it is not read and refused again next time.
        if (file.Bytes && !file.Picture.Pixels) Engine::Files::Delete(path);
        return file;
    });
    _isReading = false;
    // Cleared on each finished read, so that a later read is not taken for that of a download.
    const bool readsDownload = std::exchange(_readsDownload, false);
    if (_isDisposed) co_return;
    if (read.Bytes && !read.Picture.Pixels)
        Engine::Log::Warning(fmt::format("The picture {} is refused: {}", _url, read.Picture.Refusal));
    // A waiting download is dropped if the file proved usable.
    const bool downloads = std::exchange(_downloadsAfterReading, false);
    if (read.Picture.Pixels) {
        _textureData = std::move(*read.Bytes);
        _isOwnPicture = read.IsOwnPicture;
        TakePicture(std::move(read.Picture));
        _isCached = true;
    } else if (downloads) {
        Download();
    } else if (readsDownload) {
        // Without a download behind it, a missing or refused file is no failure.
        _hasFailed = true;
    }
}

Engine::Task<> CachedCreative::DecodeAgain() {
    Engine::BoundedPicture picture = co_await Engine::DecodeOnWorker(_textureData, BoundFor(_isOwnPicture));
    // The object may have been disposed of while the worker was decoding.
    if (_isCached && picture.Pixels) TakePicture(std::move(picture));
}

void CachedCreative::TakePicture(Engine::BoundedPicture picture) {
    _image = std::make_shared<Engine::Texture>(std::move(*picture.Pixels));
    _image->Name = _url;
}

const std::shared_ptr<Engine::Texture>& CachedCreative::GetCreative() {
    // Starts one decode at a time. The result may be null until it finishes, so callers must ask
    // again.
    if (!_image && _isCached && _reading.IsDone()) _reading = DecodeAgain();
    return _image;
}

// Other holders of the shared texture keep it alive.
void CachedCreative::UnloadTexture() {
    _image = nullptr;
}

void CachedCreative::Dispose() {
    _isDisposed = true;
    _isCached = false;
    _reading.Stop();
    _textureData = {};
    UnloadTexture();
}

void CachedCreative::OnImageDownload(bool success) {
    _isDownloading = false;
    // Dispose does not cancel a running download, so its result may still arrive here.
    if (_isDisposed) return;
    if (!success) {
        _hasFailed = true;
        return;
    }
    // Must be set before the read starts, so that an unusable file is reported as a failed
    // download.
    _readsDownload = true;
    RetrieveCachedData();
}

} // namespace Korvalen::Brisklane
