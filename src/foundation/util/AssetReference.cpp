#include "foundation/util/AssetReference.h"

#include "engine/assets/Codec.h"
#include "engine/core/Static.h"

#include <malloc.h>

namespace Korvalen::Enterprise {
namespace {

struct Unloading {
    Engine::Task<> UnloadingResources;
};

} // namespace

void ReadValue(AssetReference& reference, const Engine::Node& node, Engine::LoadContext& context) {
    reference.ResourcePath = Engine::Read<Engine::AssetPath>(node, context).Path;
}

void ResourceManager::UnloadUnusedResources() {
    // The asset store keeps its assets until shutdown; what there is to release is the heap that freed objects left.
    auto& unloading = Engine::Static<Unloading>().UnloadingResources;
    if (unloading.IsDone()) unloading = Engine::RunOnWorker([] { malloc_trim(0); });
}

} // namespace Korvalen::Enterprise
