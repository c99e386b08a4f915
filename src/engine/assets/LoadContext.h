#pragma once

#include "engine/assets/Node.h"
#include "engine/core/Cast.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace Korvalen::Engine {

class SceneObject;

/// What a value that is being read from content may refer to.
class LoadContext {
public:
    using Matches = bool (*)(const Object&);

    /// In a template: the object whose component is being read.
    SceneObject* Holder = nullptr;
    /// In a template: the nearest object, from `Holder` up, that is the root of the file a node was written in.
    std::function<SceneObject*(const Node&)> FileRootOf;
    /// The key whose value is being read, which names an asset that is written in place.
    std::string Key;

    /// Resolves "Child/Part", ".", "../Sibling", "/FromFileRoot" or "@Another/Template", optionally followed by
    /// ":Component", to an object or component that matches. The "@" is needed only where a part has that path.
    Object& ResolveReference(const Node& node, const std::type_info& type, Matches matches) const;
    /// Resolves a resource path, or makes an asset that is written in place.
    Object& ResolveAsset(const Node& node, const std::type_info& type, Matches matches);
};

/// While a tree is cloned: which clone stands for which original.
class CloneMap {
public:
    void Add(const Trackable& original, Trackable& clone) { _clones[&original] = &clone; }
    /// None for an object outside the tree.
    Trackable* Find(const Trackable* original) const;

    template <class T>
    Ref<T> Remap(const Ref<T>& reference) const {
        Trackable* clone = Find(reference.Life().Target());
        return clone ? Ref<T>(Engine::CastTo<T>(clone)) : reference;
    }

private:
    std::unordered_map<const Trackable*, Trackable*> _clones;
};

} // namespace Korvalen::Engine
