#pragma once

#include "engine/assets/Assets.h"
#include "foundation/Enterprise.h"

namespace Korvalen::Engine {
class LoadContext;
}

namespace Korvalen::Enterprise {

/// A field that names an asset or template without loading it. In content it is written as the path.
struct AssetReference {
    std::string ResourcePath;

    bool IsValid() const { return !ResourcePath.empty(); }

    /// None when nothing of that type is there. The store keeps what it loads, so loading again is cheap.
    template <class T>
    T* Load() const {
        return IsValid() ? Engine::Assets::Load<T>(ResourcePath) : nullptr;
    }

    template <class T>
    Engine::Task<T*> LoadAsync() const {
        return Engine::Assets::LoadAsync<T>(ResourcePath);
    }

    bool operator==(const AssetReference&) const = default;
};

void ReadValue(AssetReference& reference, const Engine::Node& node, Engine::LoadContext& context);

namespace ResourceManager {
/// Gives memory that is no longer used back to the system, in the background; nothing while that is still under way.
void UnloadUnusedResources();
} // namespace ResourceManager

} // namespace Korvalen::Enterprise
