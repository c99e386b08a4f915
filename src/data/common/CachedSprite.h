#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Korvalen::Engine {
class Sprite;
}

namespace Korvalen::Enterprise {
class MainExecutor;
}

namespace Korvalen::Brisklane {

class CachedCreative;

/// A picture from the game's content, or one that is downloaded once into a cache folder. Whoever made it disposes it.
class CachedSprite {
public:
    CachedSprite(std::string url, std::string cacheFolder, Enterprise::MainExecutor* mainExecutor,
                 bool downloadImmediately);
    explicit CachedSprite(std::string_view resourcePath);

    /// Null until it is ready, for a few frames after `TryUnload`, and again once it is disposed.
    Engine::Sprite* Sprite();
    bool Ready() const;
    /// A downloaded picture whose download came to nothing (`CachedCreative::HasFailed`): its place goes on without it.
    bool Failed() const;
    /// Frees a downloaded picture's texture; the next `Sprite` makes it again.
    void TryUnload();
    void Dispose();

private:
    std::shared_ptr<CachedCreative> _cachedCreative;
    std::shared_ptr<Engine::Sprite> _madeSprite;
    Engine::Sprite* _resourceSprite = nullptr;
};

} // namespace Korvalen::Brisklane
