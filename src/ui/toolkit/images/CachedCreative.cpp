/*
 * Fetches an image into a file and reads it back as bytes, from which a texture is made on demand.
 * A finished download takes the same path as a file found at the start, so both get the same
 * picture check.
 */
#include "ui/toolkit/images/CachedCreative.h"

#include "engine/render/Texture.h"
#include "events/WebImageHelper.h"
#include "foundation/util/io/CryptoUtils.h"

namespace Korvalen::Brisklane {

CachedCreative::CachedCreative(std::string url, std::string folder, bool downloadImmediately)
    : _url(std::move(url)), _filePath(std::move(folder) + CryptoUtils::Sha1(_url)) {
    // Comes first, so that a cached file makes Download return at once.
    RetrieveCachedData();
    if (downloadImmediately) Download();
}

void CachedCreative::Download(bool overrideDownload) {
    if (_isCached || _isDisposed || (_isDownloading && !overrideDownload)) return;
    _isDownloading = true;
    WebImageHelper::RetrieveImage(_url, _filePath,
                                  Engine::Guarded(this, [this](bool success) { OnImageDownload(success); }));
}

void CachedCreative::RetrieveCachedData() {
    _isCached = false;
    try {
        std::optional<Engine::Bytes> bytes = Engine::Files::ReadBytes(_filePath);
        if (!bytes) return;
        _isCached = Engine::Bitmap::IsPicture(*bytes);
        if (_isCached)
            _textureData = std::move(*bytes);
        else
            Engine::Files::Delete(_filePath);
    } catch (const Engine::IoError&) {
        // A file that cannot be read counts as absent.
    }
}

const std::shared_ptr<Engine::Texture>& CachedCreative::GetCreative() {
    if (!_image && _isCached) {
        _image = Engine::Texture::FromFileBytes(_textureData);
        _image->Name = _url;
    }
    return _image;
}

void CachedCreative::Dispose() {
    _isDisposed = true;
    // Keeps GetCreative from building a texture out of the emptied bytes.
    _isCached = false;
    _textureData = {};
    UnloadTexture();
}

void CachedCreative::OnImageDownload(bool success) {
    // Cleared on failure too, so that Download can be tried again.
    _isDownloading = false;
    if (success && !_isDisposed) RetrieveCachedData();
}

} // namespace Korvalen::Brisklane
