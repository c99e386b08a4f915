#include "ui/toolkit/images/CachedSprite.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/sprites/Sprite.h"

namespace Korvalen::Brisklane {

// Downloads are off: only pictures from the content ever become ready.
CachedSprite::CachedSprite(std::string, std::string, Enterprise::MainExecutor*, bool) {}

CachedSprite::CachedSprite(std::string_view resourcePath)
    : _sprite(Engine::Assets::Load<Engine::Sprite>(resourcePath)) {}

Engine::Sprite* CachedSprite::Sprite() {
    return _sprite;
}

bool CachedSprite::Ready() const {
    return _sprite != nullptr;
}

void CachedSprite::TryUnload() {}

void CachedSprite::Dispose() {
    _sprite = nullptr;
}

} // namespace Korvalen::Brisklane
