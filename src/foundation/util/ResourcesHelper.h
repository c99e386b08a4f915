#pragma once

#include "engine/core/ClassName.h"
#include "engine/scene/SceneObject.h"
#include "foundation/util/AssetReference.h"

namespace Korvalen::Enterprise::ResourcesHelper {

template <class T>
T* LoadResource(const AssetReference& reference) {
    return reference.Load<T>();
}

/// Clones the referenced template under `parent` and gives the clone, or its component `T` (none when it has none).
template <class T = Engine::SceneObject>
Ref<T> LoadInstance(const AssetReference& reference, const Ref<Engine::Transform>& parent) {
    const Ref<Engine::SceneObject> original = reference.Load<Engine::SceneObject>();
    if (!original) throw Engine::Error("Failed to load {}!", reference.ResourcePath);

    const auto instance = Engine::Instantiate(original, parent);
    if constexpr (std::same_as<T, Engine::SceneObject>) {
        return instance;
    } else {
        return instance->template GetComponent<T>();
    }
}

/// The same as a root of the scene; a missing component throws.
template <class T = Engine::SceneObject>
Ref<T> LoadInstance(const AssetReference& reference) {
    const Ref<T> instance = LoadInstance<T>(reference, nullptr);
    if (!instance)
        throw Engine::Error("Component {} not found: {}", Engine::ClassName(typeid(T)), reference.ResourcePath);
    return instance;
}

} // namespace Korvalen::Enterprise::ResourcesHelper
