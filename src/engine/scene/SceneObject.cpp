/*
 * Offers the operations that game code uses on scene objects: creating, cloning, searching,
 * switching and destroying. Whatever changes the tree goes through `SceneGraph`, while the
 * searches walk components and children directly. All forms of `Instantiate` share
 * `CloneIntoScene`, which clones, lets the caller adjust the copy and only then publishes it.
 */
#include "engine/scene/SceneObject.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/scene/SceneGraph.h"

namespace Korvalen::Engine {
namespace {

/// Clones the tree and lets `prepare` change the clone before any of its hooks run.
template <class Prepare>
Ref<SceneObject> CloneIntoScene(const SceneObject& original, const Ref<Transform>& parent, Prepare prepare) {
    // Only the parent is restricted; the original may well be a template.
    if (parent && parent->Owner().IsTemplate())
        throw ArgumentError("\"{}\" cannot be instantiated inside a template", original.Name);
    CloneMap clones;
    const Ref<SceneObject> clone = &SceneGraph::Instance().Clone(original, parent.Get(), clones);
    // The clone is linked but not yet active in the hierarchy, so even `SetActive(false)` runs no
    // hooks here.
    prepare(*clone, clones);
    SceneGraph::Instance().Publish(*clone);
    return clone;
}

} // namespace

DESCRIBE(SceneObject) {
    // Goes through the setter, so writing the property also updates activation and runs the hooks
    // this causes.
    type.Property("Active", &SceneObject::IsActiveSelf, &SceneObject::SetActive);
}

SceneObject::~SceneObject() {
    SceneGraph::CountDeath();
}

Ref<SceneObject> SceneObject::CreateWith(std::unique_ptr<Transform> transform, std::string name,
                                         const Ref<Transform>& parent) {
    SceneGraph& graph = SceneGraph::Instance();
    SceneObject& object = graph.NewObject(std::move(transform), std::move(name), false);
    // An object without a parent keeps layer 0.
    if (parent) object.Layer = parent->Owner().Layer;
    graph.Link(object.GetTransform(), parent.Get());
    graph.Publish(object);
    return &object;
}

void SceneObject::SetActive(bool active) {
    SceneGraph::Instance().SetActive(*this, active);
}

void SceneObject::SetLayerRecursively(int layer) {
    Layer = layer;
    for (const Transform* child : _transform->Children()) child->Owner().SetLayerRecursively(layer);
}

Ref<Component> SceneObject::Attach(std::unique_ptr<Component> component) {
    // A second transform would conflict with `_transform`, which stays the same for the object's
    // whole life.
    if (Engine::CastTo<Transform>(component.get())) throw ArgumentError("\"{}\" has a transform already", Name);
    Component& added = SceneGraph::Instance().Adopt(*this, std::move(component));
    // On an inactive object this runs no creation or activation hooks; they wait until it becomes
    // active.
    SceneGraph::Instance().Synchronise(added);
    return &added;
}

// Compares the dynamic type, so unlike `GetComponent` it does not accept a subclass.
Ref<Component> SceneObject::GetComponentOfExactType(const std::type_info& type) const {
    for (const auto& owned : _components) {
        if (Component& component = *owned; typeid(component) == type) return &component;
    }
    return nullptr;
}

// A called method may add components or destroy this object, so size and life are checked at each
// turn. `|=` does not short-circuit: the call is made even after an earlier one has succeeded.
bool SceneObject::CallMethod(std::string_view method, std::span<const Payload> arguments) {
    bool wasCalled = false;
    for (size_t i = 0; i < _components.size() && Life().IsAlive(); ++i)
        wasCalled |= Engine::CallMethod(*_components[i], method, arguments);
    return wasCalled;
}

Component* SceneObject::FindHere(Filter filter) const {
    for (const auto& component : _components) {
        if (filter(*component)) return component.get();
    }
    return nullptr;
}

Component* SceneObject::FindAbove(Filter filter) const {
    if (Component* found = FindHere(filter)) return found;
    const Ref<Transform> parent = _transform->Parent();
    return parent ? parent->Owner().FindAbove(filter) : nullptr;
}

Component* SceneObject::FindBelow(Filter filter, Search search) const {
    if (Component* found = FindHere(filter)) return found;
    for (const Transform* child : _transform->Children()) {
        // Tests the child's own switch, not its state in the hierarchy, so the search also works
        // in a template or below an inactive ancestor. A child that is switched off hides its
        // entire subtree.
        if (search == Search::ActiveOnly && !child->Owner()._isActiveSelf) continue;
        if (Component* found = child->Owner().FindBelow(filter, search)) return found;
    }
    return nullptr;
}

// Without a value in `descendants` only this object is searched. An object's own components come
// before those of its children, the same order in which `FindBelow` looks.
std::vector<Component*> SceneObject::FindAll(Filter filter, std::optional<Search> descendants) const {
    std::vector<Component*> found;
    // A lambda cannot name itself, so it receives itself as `recurse`.
    const auto collect = [&](const auto& recurse, const SceneObject& object) -> void {
        for (const auto& component : object._components) {
            if (filter(*component)) found.push_back(component.get());
        }
        if (!descendants) return;
        for (const Transform* child : object._transform->Children()) {
            if (descendants == Search::IncludeInactive || child->Owner()._isActiveSelf)
                recurse(recurse, child->Owner());
        }
    };
    collect(collect, *this);
    return found;
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent) {
    return CloneIntoScene(*original, parent, [](SceneObject&, const CloneMap&) {});
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation,
                             const Ref<Transform>& parent) {
    return CloneIntoScene(*original, parent, [&](SceneObject& clone, const CloneMap&) {
        // The clone has its parent by now, so this world pose is set relative to the final place
        // in the tree.
        clone.GetTransform().SetPositionAndRotation(position, rotation);
    });
}

Ref<SceneObject> InstantiateInactive(const Ref<SceneObject>& original, const Ref<Transform>& parent) {
    return CloneIntoScene(*original, parent, [](SceneObject& clone, const CloneMap&) { clone.SetActive(false); });
}

// The copy is looked up during preparation because the map ends with `CloneIntoScene`. The result
// is a `Ref`, since hooks run between the lookup and the return.
Ref<Component> Detail::InstantiateOwnerOf(const Component& original, const Ref<Transform>& parent) {
    Ref<Component> clone;
    CloneIntoScene(original.Owner(), parent, [&](SceneObject&, const CloneMap& clones) {
        clone = static_cast<Component*>(clones.Find(&original));
    });
    return clone;
}

void Destroy(const Ref<Object>& victim, float delaySeconds) {
    if (victim) SceneGraph::Instance().DestroyLater(victim, delaySeconds);
}

// The hooks run before this returns, whereas `Destroy` only queues the victim for `DestroyDue`.
void DestroyNow(const Ref<Object>& victim) {
    if (victim) SceneGraph::Instance().DestroyNow(*victim);
}

} // namespace Korvalen::Engine
