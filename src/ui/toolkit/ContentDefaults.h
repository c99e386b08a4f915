#pragma once

#include "engine/assets/Describe.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Brisklane {

/// Describes a reference that leads to the component of its own object when content names no other.
template <class T, class Target, class Class>
void OwnUnlessSet(Engine::TypeBuilder<T>& type, std::string_view name, Ref<Target> Class::* member) {
    type.Field(name, member);
    type.AfterRead([member](T& component, const Engine::Node&, Engine::LoadContext& context) {
        if (!(component.*member) && context.Holder) component.*member = context.Holder->GetComponent<Target>();
    });
}

/// Describes an asset that is the one at `path` when content names no other.
template <class T, class Asset, class Class>
void AssetUnlessSet(Engine::TypeBuilder<T>& type, std::string_view name, Asset* Class::* member, const char* path) {
    type.Field(name, member);
    type.AfterRead([member, path](T& component, const Engine::Node&, Engine::LoadContext&) {
        if (!(component.*member)) component.*member = &Engine::Assets::Require<Asset>(path);
    });
}

} // namespace Korvalen::Brisklane
