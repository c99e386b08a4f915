/*
 * Turns a reference written in content into a loaded object. A reference is tried first as a path
 * to a part of the template being read, and only when no part answers is it loaded as a resource
 * path. Either way the target is narrowed to itself or one of its components, and a target that is
 * absent or of the wrong type fails with the node's file and line.
 */
#include "engine/assets/LoadContext.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentFiles.h"
#include "engine/core/Cast.h"
#include "engine/core/ClassName.h"
#include "engine/scene/SceneObject.h"

#include <charconv>

namespace Korvalen::Engine {
namespace {

/// The object itself or its first matching component. A selector, "Class" or "Class#2", narrows that down.
Object* Select(Object& object, std::string_view selector, LoadContext::Matches matches) {
    if (selector.empty() && matches(object)) return &object;
    const auto* owner = Engine::CastTo<const SceneObject>(&object);
    if (!owner) return nullptr;

    const std::string_view className = selector.substr(0, selector.find('#'));
    int wanted = 1;
    // The number counts only components that match, from one: with "Light#2", `className` is
    // "Light", `wanted` is 2, and the first match only lowers it to 1. Without a readable number
    // it stays 1.
    if (className != selector)
        std::from_chars(selector.data() + className.size() + 1, selector.data() + selector.size(), wanted);
    for (const auto& component : owner->Components()) {
        if (!className.empty() && ClassNameOf(*component) != className) continue;
        if (matches(*component) && --wanted == 0) return component.get();
    }
    return nullptr;
}

SceneObject* FindPart(const LoadContext& context, std::string_view path, const Node& node) {
    if (!context.Holder) return nullptr;
    const bool isFromRoot = path.starts_with('/');
    const SceneObject* start = isFromRoot ? context.FileRootOf(node) : context.Holder;
    const Ref<Transform> part = start->GetTransform().Find(path.substr(isFromRoot ? 1 : 0));
    return part ? &part->Owner() : nullptr;
}

Object* LoadWritten(std::string_view path, const Node& node) {
    if (path.starts_with('@')) path.remove_prefix(1);
    return Assets::LoadObject(ContentFiles::Instance().Absolute(path, node));
}

Object& Matching(Object* target, std::string_view selector, const Node& node, const std::type_info& type,
                 LoadContext::Matches matches) {
    if (!target) node.Fail(fmt::format("\"{}\" leads nowhere; expected a {}", node.Text(), ClassName(type)));
    Object* match = Select(*target, selector, matches);
    if (!match) node.Fail(fmt::format("there is no {} at \"{}\"", ClassName(type), node.Text()));
    return *match;
}

} // namespace

Object& LoadContext::ResolveReference(const Node& node, const std::type_info& type, Matches matches) const {
    const std::string_view text = node.Text();
    const std::string_view path = text.substr(0, text.find(':'));
    // For "Lamp:Light" the selector is "Light". For a bare "Lamp" the bound gives position 4, the
    // end, where 5 would make `substr` throw.
    const std::string_view selector = text.substr(std::min(path.size() + 1, text.size()));
    Object* part = FindPart(*this, path, node);
    return Matching(part ? part : LoadWritten(path, node), selector, node, type, matches);
}

Object& LoadContext::ResolveAsset(const Node& node, const std::type_info& type, Matches matches) {
    if (node.IsScalar()) return Matching(LoadWritten(node.Text(), node), {}, node, type, matches);
    return AssetStore::Instance().ReadAsset(node, type, {}, *this);
}

// On null, `Remap` keeps the reference as it was, so links that lead out of the cloned tree
// survive cloning.
Trackable* CloneMap::Find(const Trackable* original) const {
    const auto clone = _clones.find(original);
    return clone == _clones.end() ? nullptr : clone->second;
}

} // namespace Korvalen::Engine
