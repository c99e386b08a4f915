/*
 * Loads a template by path and instantiates it once the load has finished.
 */
#include "flow/machine/AsyncLoadingHelper.h"

namespace Korvalen::Enterprise {

using namespace Engine;

// `path` is taken by value because the error message needs it after the suspension.
Task<Ref<SceneObject>> AsyncLoadingHelper::LoadAndInstantiateAsyncByPath(std::string path, Ref<Transform> parent) {
    SceneObject* original = co_await Assets::LoadAsync<SceneObject>(path);
    if (!original) throw ContentError("Failed to load: {}", path);
    co_return Instantiate(original, parent);
}

} // namespace Korvalen::Enterprise
