#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/util/AssetReference.h"

namespace Korvalen::Enterprise {

/// Loads a template and instantiates it in a later frame. Without a parent it becomes a root of the scene.
namespace AsyncLoadingHelper {

Engine::Task<Ref<Engine::SceneObject>> LoadAndInstantiateAsyncByPath(std::string path,
                                                                     Ref<Engine::Transform> parent = nullptr);

/// Gives the new object's component `T`.
template <class T>
Engine::Task<Ref<T>> LoadAndInstantiateAsyncByAssetReference(AssetReference reference, Ref<Engine::Transform> parent) {
    Engine::SceneObject* original = co_await reference.LoadAsync<Engine::SceneObject>();
    if (!original) throw Engine::ContentError("Failed to load Main: {}", reference.ResourcePath);
    const Ref<T> component = Engine::Instantiate(original, parent)->GetComponent<T>();
    if (!component) throw Engine::ContentError("Failed to instantiate Main: {}", reference.ResourcePath);
    co_return component;
}

} // namespace AsyncLoadingHelper
} // namespace Korvalen::Enterprise
