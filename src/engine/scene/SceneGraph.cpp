/*
 * Keeps the tree of scene objects, owns their memory and drives the components' hooks frame by
 * frame. A new tree passes through `NewObject`, `Link` and `Publish`; only the last of these runs
 * component hooks. Every change of activation first updates the flags of the whole subtree, then
 * `Synchronise` compares each affected component's flags with its state and runs the hooks that
 * are due. Destruction runs the hooks, ends the lives and parks the memory in `_destroyed` until
 * `FreeDestroyed`. Since hooks can re-enter nearly all of this, state is set before a hook is
 * called and loops go by index or over copies.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/assets/TypeInfo.h"
#include "engine/core/Cast.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace Korvalen::Engine {
namespace {

// First frames come before the fixed steps because `RunStep` passes over a component that has not
// had its first frame.
const FrameStep prepareStep(Phase::Prepare, [] {
    SceneGraph::Instance().RunFirstFrames();
    SceneGraph::Instance().RunFixedSteps();
});
const FrameStep updateStep(Phase::Update, [] {
    SceneGraph::Instance().RunStep(SceneGraph::Update);
    SceneGraph::Instance().RunFirstFrames();
});
// Running first frames before the pass lets a component that was activated since the update take
// part in this late pass.
const FrameStep lateUpdateStep(Phase::LateUpdate, [] {
    SceneGraph::Instance().RunFirstFrames();
    SceneGraph::Instance().RunStep(SceneGraph::LateUpdate);
    SceneGraph::Instance().RunFirstFrames();
});
const FrameStep destroyStep(Phase::Destruction, [] { SceneGraph::Instance().DestroyDue(); });
const FrameStep freeStep(Phase::Destruction, [] { SceneGraph::Instance().FreeDestroyed(); }, 2);

// `typeid` of the reference gives the most derived type, so a subclass is created even through a
// base reference. The new object does not have the original's field values yet.
template <class T>
std::unique_ptr<T> CreateLike(const T& original) {
    const TypeInfo& type = TypeInfo::Of(typeid(original));
    if (!type.CreateObject) throw InvalidOperationError("A {} cannot be cloned", type.Name);
    return std::unique_ptr<T>(static_cast<T*>(type.CreateObject().release()));
}

} // namespace

SceneGraph& SceneGraph::Instance() {
    return Static<SceneGraph>();
}

// Building

SceneObject& SceneGraph::NewObject(std::unique_ptr<Transform> transform, std::string name, bool isTemplate) {
    // The constructor is private, so `make_unique` could not reach it; this class is a friend.
    std::unique_ptr<SceneObject> owned(new SceneObject());
    SceneObject& object = *owned;
    _objects.emplace(&object, std::move(owned));
    object.Name = std::move(name);
    object._isTemplate = isTemplate;
    // Must be set before `Adopt`, which copies it into the component. Adopting the transform here
    // also makes it the first component.
    object._transform = transform.get();
    Adopt(object, std::move(transform));
    return object;
}

// The caller has to follow up with `Synchronise` or `Publish`, or the component stays without its
// hooks.
Component& SceneGraph::Adopt(SceneObject& owner, std::unique_ptr<Component> component) {
    ++RearrangementCount();
    component->_owner = &owner;
    component->_transform = owner._transform;
    return *owner._components.emplace_back(std::move(component));
}

// The parent is read after the activation hooks, so if one of them moved the object, its new
// parent is told.
void SceneGraph::Publish(SceneObject& object) {
    RefreshActivation(object);
    NotifyChildrenChanged(object._transform->_parent);
}

// Works in passes: the complete structure first, then the fields, then `OnCloned`. A field may
// refer to any object or component in the tree, so `clones` must know all of them before the first
// field is copied.
SceneObject& SceneGraph::Clone(const SceneObject& original, Transform* parent, CloneMap& clones) {
    ClonedPairs pairs;
    SceneObject& clone = CloneStructure(original, clones, pairs);
    // Linked only once the tree is complete, so an original cloned beneath itself does not meet
    // its own copy among its children.
    Link(*clone._transform, parent);
    // `dynamic_cast` to a void pointer yields the start of the most derived object, wherever its
    // `Component` base lies.
    for (const auto& [from, to] : pairs)
        TypeInfo::Of(typeid(*from)).CopyFields(dynamic_cast<const void*>(from), dynamic_cast<void*>(to), clones);
    for (const auto& [from, to] : pairs) to->OnCloned(*from, clones);
    return clone;
}

SceneObject& SceneGraph::CloneStructure(const SceneObject& original, CloneMap& clones, ClonedPairs& pairs) {
    SceneObject& clone = NewObject(CreateLike(*original._transform), original.Name, false);
    clone.Tag = original.Tag;
    clone.Layer = original.Layer;
    clone._isActiveSelf = original._isActiveSelf;
    clones.Add(original, clone);

    for (const auto& component : original._components) {
        // `NewObject` has adopted the clone's transform already, so it is only paired here, not
        // added a second time.
        Component& copy =
            component.get() == original._transform ? *clone._transform : Adopt(clone, CreateLike(*component));
        clones.Add(*component, copy);
        pairs.emplace_back(component.get(), &copy);
    }
    for (const Transform* child : original._transform->_children)
        Link(*CloneStructure(child->Owner(), clones, pairs)._transform, clone._transform);
    return clone;
}

// Hierarchy

std::vector<Transform*>& SceneGraph::SiblingsOf(const Transform& transform) {
    // A transform without a parent belongs to one of two root lists, so `_parent` must be right
    // whenever this is called.
    if (transform._parent) return transform._parent->_children;
    return transform.Owner()._isTemplate ? _templateRoots : _roots;
}

void SceneGraph::Link(Transform& child, Transform* parent, Keep keep) {
    ++RearrangementCount();
    // Set before `SiblingsOf`, which reads it to choose the list.
    child._parent = parent;
    SiblingsOf(child).push_back(&child);
    child.Invalidate();
    child.OnReparented(keep);
}

void SceneGraph::Unlink(Transform& child) {
    ++RearrangementCount();
    // Erased while `_parent` still leads to the right list. Afterwards the transform is in no list
    // until it is linked again.
    std::erase(SiblingsOf(child), &child);
    child._parent = nullptr;
}

void SceneGraph::Reparent(Transform& child, Transform* parent, Keep keep) {
    Transform* const formerParent = child._parent;
    if (parent == formerParent || !child.Life().IsAlive()) return;
    if (parent && parent->IsChildOf(child))
        throw ArgumentError("\"{}\" cannot become its own descendant", child.Path());
    if (child.Owner()._isTemplate || (parent && parent->Owner()._isTemplate))
        throw InvalidOperationError("\"{}\" cannot be moved into or out of a template", child.Path());

    // The world pose has to be read while the old parent still determines it.
    const Vector3 position = child.Position();
    const Quaternion rotation = child.Rotation();
    Vector3 scale = child.WorldScale();
    Unlink(child);
    Link(child, parent, keep);
    ++_reparentings;
    if (keep == Keep::World) {
        // A world scale of 6 under a parent scale of 2 becomes a local 3. An axis on which the
        // parent's scale is 0 gets 0 instead of a division by zero.
        const Vector3 parentScale = parent ? parent->WorldScale() : Math::One;
        for (int axis = 0; axis < 3; ++axis) scale[axis] = parentScale[axis] == 0 ? 0 : scale[axis] / parentScale[axis];
        child.SetLocalScale(scale);
        child.SetPositionAndRotation(position, rotation);
    }

    // The moved tree hears first, then the former parent. `Publish` then adapts activation to the
    // new ancestors and tells the new parent.
    NotifyParentChanged(child);
    NotifyChildrenChanged(formerParent);
    Publish(child.Owner());
}

void SceneGraph::Reorder(Transform& child, int index) {
    std::vector<Transform*>& siblings = SiblingsOf(child);
    index = Math::Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Life is tested first: a destroyed transform is unlinked, so the list found for it may be
    // empty and the index invalid.
    if (!child.Life().IsAlive() || siblings[index] == &child) return;
    ++RearrangementCount();
    std::erase(siblings, &child);
    // The index counts places after the removal: moving A to 2 in A B C D leaves B C D, then gives
    // B C A D.
    siblings.insert(siblings.begin() + index, &child);
    NotifyChildrenChanged(child._parent);
}

// Goes by index and rereads the size, because a hook may add components and so move the vector's
// storage.
template <class Hook>
void SceneGraph::NotifyCreated(SceneObject& object, Hook hook) {
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (component._isCreated && !component._isDying) RunLoggingErrors([&] { hook(component); });
    }
}

void SceneGraph::NotifyChildrenChanged(Transform* parent) {
    if (parent) NotifyCreated(parent->Owner(), [](Component& component) { component.OnChildrenChanged(); });
}

void SceneGraph::NotifyParentChanged(Transform& moved) {
    NotifyCreated(moved.Owner(), [](Component& component) { component.OnParentChanged(); });
    for (size_t i = 0; i < moved._children.size(); ++i) NotifyParentChanged(*moved._children[i]);
}

// Activation

void SceneGraph::SetActive(SceneObject& object, bool active) {
    if (object._isActiveSelf == active) return;
    object._isActiveSelf = active;
    RefreshActivation(object);
}

// Nested calls use `_affected` as a stack. If this call owns entries 0 to 4 and a hook changes
// activation, the nested call appends from 5 on, handles those and shrinks back to 5, leaving the
// outer range intact.
void SceneGraph::RefreshActivation(SceneObject& object) {
    const size_t first = _affected.size();
    PropagateActivation(object);
    for (size_t i = first; i < _affected.size(); ++i) Synchronise(*_affected[i]);
    _affected.resize(first);
}

void SceneGraph::PropagateActivation(SceneObject& object) {
    const Transform* parent = object._transform->_parent;
    const bool isActive = object._isActiveSelf && !object._isTemplate && !object._isDying &&
                          (!parent || parent->Owner()._isActiveInHierarchy);
    // An unchanged object ends the descent, since what lies below depends on this flag and on
    // switches that did not change.
    if (isActive == object._isActiveInHierarchy) return;
    object._isActiveInHierarchy = isActive;
    for (const auto& component : object._components) _affected.push_back(component.get());
    for (Transform* child : object._transform->_children) PropagateActivation(child->Owner());
}

// `isLive` is asked again after each hook, because the hook may have deactivated or destroyed the
// component. A component without an owner is not live.
void SceneGraph::Synchronise(Component& component) {
    const auto isLive = [&] {
        return component._owner && component._owner->_isActiveInHierarchy && !component._isDying;
    };
    if (isLive() && !component._isCreated) {
        // Set before the hook, so that a nested call does not create it twice. A disabled
        // component is created too; it just does not run.
        component._isCreated = true;
        RunLoggingErrors([&] { component.OnCreated(); });
    }

    const bool shouldRun = isLive() && component._isEnabled;
    if (shouldRun && !component._isRunning)
        StartRunning(component);
    else if (!shouldRun && component._isRunning)
        StopRunning(component);
    // Disabling alone leaves the routines going; only an inactive or dying component loses them.
    if (!isLive()) component.StopAllRoutines();
}

void SceneGraph::StartRunning(Component& component) {
    component._isRunning = true;
    for (int step = 0; step < StepCount; ++step) {
        if (component._skipsStep[step]) continue;
        component._stepSlots[step] = static_cast<int>(_steps[step].size());
        _steps[step].push_back(&component);
    }
    // Switching off and on before the first frame queues it twice; `RunFirstFrames` lets only one
    // entry through.
    if (!component._hadFirstFrame) _awaitingFirstFrame.push_back(&component);
    RunLoggingErrors([&] { component.OnActivated(); });
}

void SceneGraph::StopRunning(Component& component) {
    component._isRunning = false;
    for (const Step step : {Update, LateUpdate, FixedUpdate}) LeaveStep(component, step);
    RunLoggingErrors([&] { component.OnDeactivated(); });
}

// Frame steps

void SceneGraph::LeaveStep(Component& component, Step step) {
    // Leaves a hole instead of erasing, so a pass in progress and the other components' slots stay
    // valid. The exchange makes a second call harmless.
    if (const int slot = std::exchange(component._stepSlots[step], -1); slot >= 0) _steps[step][slot] = nullptr;
}

void SceneGraph::SkipStep(Component& component, Step step) {
    // Remembered, so that `StartRunning` does not list the component for this step again.
    component._skipsStep[step] = true;
    LeaveStep(component, step);
}

void SceneGraph::RunFirstFrames() {
    for (size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
        Component* component = _awaitingFirstFrame[i].Get();
        // An entry that is not running is dropped with its flag still false, so `StartRunning`
        // queues it again later. Entries added by hooks are reached in this same loop.
        if (!component || !component->_isRunning || std::exchange(component->_hadFirstFrame, true)) continue;
        RunLoggingErrors([&] { component->OnFirstFrame(); });
    }
    _awaitingFirstFrame.clear();
}

// The remainder carries over: with a step of 0.02, 0.01 owed and a delta of 0.045, two steps run
// and about 0.015 stays owed.
void SceneGraph::RunFixedSteps() {
    for (_fixedTimeOwed += Time::Delta(); _fixedTimeOwed >= Time::FixedDelta; _fixedTimeOwed -= Time::FixedDelta)
        RunStep(FixedUpdate);
}

void SceneGraph::RunStep(Step step) {
    // Indexed by `Step`, so the order must match that enum.
    static constexpr std::array Hooks = {&Component::OnFrame, &Component::OnLateFrame, &Component::OnFixedStep};
    std::vector<Component*>& running = _steps[step];

    // Those that start running during the pass wait for the next one.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        Component* component = running[i];
        if (component && component->_hadFirstFrame) RunLoggingErrors([&] { (component->*Hooks[step])(); });
    }
    // Holes are closed only after the pass, and the slots are then renumbered: A, hole, B becomes
    // A, B, and B's slot goes from 2 to 1.
    if (std::erase(running, nullptr) == 0) return;
    for (size_t i = 0; i < running.size(); ++i) running[i]->_stepSlots[step] = static_cast<int>(i);
}

void SceneGraph::NotifyAppPause(bool paused) {
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        if (component && component->_isCreated) RunLoggingErrors([&] { component->OnAppPause(paused); });
    }
}

void SceneGraph::NotifyAppFocus(bool focused) {
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        if (component && component->_isCreated) RunLoggingErrors([&] { component->OnAppFocus(focused); });
    }
}

// Destruction

void SceneGraph::DestroyLater(const Ref<Object>& victim, float delaySeconds) {
    _doomed.push_back({victim, Time::Now() + delaySeconds});
}

void SceneGraph::DestroyDue() {
    for (size_t i = 0; i < _doomed.size(); ++i) {
        Object* victim = _doomed[i].Victim.Get();
        if (!victim || _doomed[i].Time > Time::Now()) continue;
        // Cleared before the call, so the entry goes away even if destruction throws, and a hook
        // that adds to `_doomed` may move the storage.
        _doomed[i].Victim = nullptr;
        RunLoggingErrors([&] { DestroyNow(*victim); });
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.Victim; });
}

void SceneGraph::DestroyNow(Object& victim) {
    auto* component = Engine::CastTo<Component>(&victim);
    auto* object = component ? &component->Owner() : Engine::CastTo<SceneObject>(&victim);
    // For a scene object `component` is null and cannot equal its transform, so the last test
    // concerns components alone.
    if (!object || object->_isTemplate || component == object->_transform)
        throw ArgumentError(
            "Only objects of the scene and their components can be destroyed, not transforms or assets");
    if (component)
        DestroyComponent(*component);
    else
        DestroyObject(*object);
}

uint64_t& SceneGraph::DeathCount() {
    static uint64_t count = 0;
    return count;
}

uint64_t& SceneGraph::RearrangementCount() {
    static uint64_t count = 0;
    return count;
}

void SceneGraph::DestroyComponent(Component& component) {
    if (component._isDying) return;
    NotifyDestroyed(component);
    // Life ends after the hooks, so references still hold in `OnDestroyed`.
    component.EndLife();
    CountDeath();
    ++RearrangementCount();

    auto& components = component.Owner()._components;
    // Searched for only now, as the hooks may have changed the list.
    const auto owned = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    _destroyed.push_back(std::move(*owned));
    components.erase(owned);
}

void SceneGraph::DestroyObject(SceneObject& object) {
    if (std::exchange(object._isDying, true)) return;
    // The dying flag makes the whole subtree inactive, so its deactivation hooks run before the
    // first `OnDestroyed`.
    RefreshActivation(object);
    NotifyDestroyed(object);

    Transform* const parent = object._transform->_parent;
    Unlink(*object._transform);
    Bury(object);
    NotifyChildrenChanged(parent);
}

void SceneGraph::NotifyDestroyed(SceneObject& object) {
    object._isDying = true;
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        if (component) NotifyDestroyed(*component);
    }
    // Iterates over a copy because hooks may rearrange the children; one that was moved elsewhere
    // meanwhile is spared.
    for (Transform* child : std::vector(object._transform->_children)) {
        if (child->_parent == object._transform) NotifyDestroyed(child->Owner());
    }
}

void SceneGraph::NotifyDestroyed(Component& component) {
    if (std::exchange(component._isDying, true)) return;
    // With the dying flag set, this deactivates a running component and stops its routines before
    // `OnDestroyed`.
    Synchronise(component);
    if (component._isCreated) RunLoggingErrors([&] { component.OnDestroyed(); });
}

void SceneGraph::Bury(SceneObject& object) {
    // Extracting moves the ownership, not the object. An empty result means that it was buried
    // before.
    auto owned = _objects.extract(&object);
    if (!owned) return;
    _destroyed.push_back(std::move(owned.mapped()));
    object.EndLife();
    for (const auto& component : object._components) component->EndLife();
    CountDeath();
    for (Transform* child : object._transform->_children) Bury(child->Owner());
}

void SceneGraph::DestroyAllButSurvivors() {
    // Uses a copy, since each destruction alters `_roots`. A root that a hook has put under a
    // parent meanwhile is skipped, and roots that hooks create are not visited.
    for (Transform* root : std::vector(_roots)) {
        if (!root->_parent && !root->Owner()._survivesLoads) DestroyObject(root->Owner());
    }
}

// The lists are read afresh each time, so roots that hooks create are destroyed too.
void SceneGraph::DestroyEverything() {
    // Newest first, so that what was there from the start is still there for the others' hooks.
    while (!_roots.empty()) DestroyObject(_roots.back()->Owner());
    while (!_templateRoots.empty()) DestroyObject(_templateRoots.back()->Owner());
}

// Each pointer leaves its slot before its object is deleted, so a destructor that extends the list
// may move the storage.
void SceneGraph::FreeDestroyed() {
    // A destructor may destroy more.
    for (size_t i = 0; i < _destroyed.size(); ++i) std::exchange(_destroyed[i], nullptr);
    _destroyed.clear();
}

} // namespace Korvalen::Engine
