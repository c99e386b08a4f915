#pragma once

#include "engine/assets/Node.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Engine {

class LoadContext;
class TrackAsset;

/// Tells a graph which objects its tracks drive and what its exposed references stand for.
class IExposedResolver {
public:
    virtual ~IExposedResolver() = default;

    /// `id` is the `StableHash` of the reference's name.
    virtual Ref<Object> GetReferenceValue(int id, bool& idValid) const = 0;
    virtual Ref<Object> GetGenericBinding(const TrackAsset* key) const = 0;
};

/// The object itself if it is a `T`, else the first `T` on it or beside it.
template <class T>
Ref<T> ObjectAs(const Ref<Object>& object) {
    if (const auto itself = object.As<T>()) return itself;
    if (const auto component = object.As<Component>()) return ObjectAs<T>(&component->Owner());
    const auto owner = object.As<SceneObject>();
    return owner ? owner->GetComponent<T>() : nullptr;
}

/// An object that a shared timeline knows only by name. Unless the director lists the name under `References`, it is
/// a path from the director.
struct ExposedReference {
    std::string ExposedName;
    Node Source;

    template <class T>
    Ref<T> Resolve(const Ref<IExposedResolver>& resolver) const {
        return ObjectAs<T>(ResolveObject(resolver));
    }
    Ref<Object> ResolveObject(const Ref<IExposedResolver>& resolver) const;
    /// The same reference, under this name if it has none.
    ExposedReference OrNamed(std::string name) const;
};

void ReadValue(ExposedReference& value, const Node& node, LoadContext& context);

} // namespace Korvalen::Engine
