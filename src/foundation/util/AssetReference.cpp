#include "foundation/util/AssetReference.h"

#include "engine/assets/Codec.h"
#include "engine/core/Memory.h"

namespace Korvalen::Enterprise {

void ReadValue(AssetReference& reference, const Engine::Node& node, Engine::LoadContext& context) {
    reference.ResourcePath = Engine::Read<Engine::AssetPath>(node, context).Path;
}

void ResourceManager::UnloadUnusedResources() {
    // The asset store keeps its assets until shutdown; what there is to release is the heap that freed objects left.
    Engine::ReturnFreeMemory();
}

} // namespace Korvalen::Enterprise
