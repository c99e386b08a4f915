/*
 * Serves one sprite from either of two sources, fixed by the constructor used: a resource loaded
 * by its path, or a texture that `CachedCreative` downloads. A set `_cachedCreative` marks the
 * second kind, and the other methods branch on it.
 */
#include "data/common/CachedSprite.h"

#include "data/common/CachedCreative.h"
#include "engine/canvas/sprites/Sprite.h"

namespace Korvalen::Brisklane {

CachedSprite::CachedSprite(std::string url, std::string cacheFolder, Enterprise::MainExecutor*,
                           bool downloadImmediately)
    : _cachedCreative(std::make_shared<CachedCreative>(std::move(url), std::move(cacheFolder), downloadImmediately)) {}

CachedSprite::CachedSprite(std::string_view resourcePath)
    : _resourceSprite(Engine::Assets::Load<Engine::Sprite>(resourcePath)) {}

Engine::Sprite* CachedSprite::Sprite() {
    if (!_cachedCreative) return _resourceSprite;
    // `GetCreative` can be null although `IsCached` holds, while the texture is decoded again.
    // Nothing is stored then, so the next call tries once more.
    if (!_madeSprite && _cachedCreative->IsCached())
        if (const std::shared_ptr<Engine::Texture>& texture = _cachedCreative->GetCreative())
            _madeSprite = Engine::Sprite::Create(texture);
    return _madeSprite.get();
}

bool CachedSprite::Ready() const {
    return _cachedCreative ? _cachedCreative->IsCached() : _resourceSprite != nullptr;
}

bool CachedSprite::Failed() const {
    return _cachedCreative && _cachedCreative->HasFailed();
}

void CachedSprite::TryUnload() {
    // If the old sprite stayed, `Sprite` would never ask for the new texture.
    _madeSprite = nullptr;
    if (_cachedCreative) _cachedCreative->UnloadTexture();
}

void CachedSprite::Dispose() {
    if (_cachedCreative) _cachedCreative->Dispose();
    _madeSprite = nullptr;
    _resourceSprite = nullptr;
}

} // namespace Korvalen::Brisklane
