#pragma once

#include "engine/scene/SceneObject.h"

#include <array>
#include <unordered_map>

namespace Korvalen::Engine {

/// What only some components need.
struct Component::Extras {
    struct DelayedCall {
        std::string Method;
        Task<> Timer;
    };

    std::vector<Task<>> Routines;
    std::vector<DelayedCall> Calls;
};

/// The engine's inside view of the scene: it holds the objects' memory and runs the components' hooks.
///
/// Hooks may do anything, so every operation first brings all flags up to date and then lets each affected component
/// catch up with them (`Synchronise`), which does nothing if a nested operation got there first. Memory is freed only
/// between frames, so a plain pointer stays safe across a hook.
class SceneGraph {
public:
    enum Step { Update, LateUpdate, FixedUpdate, StepCount };

    static SceneGraph& Instance();
    /// How many scene objects and components have died so far. While it stays the same, every one of them that was
    /// alive when it was read lives still: a cache of many references can tell so without asking each. Never reset.
    static uint64_t Deaths() { return DeathCount(); }
    static void CountDeath() { ++DeathCount(); }
    /// Goes up whenever an object or a component joins or leaves the scene or a template, or an object moves to
    /// another parent or place among its siblings; not when one is switched on or off. While it stays the same, a
    /// search of the whole scene, inactive objects included, finds the same things in the same order. Never reset.
    static uint64_t Rearrangements() { return RearrangementCount(); }

    /// An object that is nowhere yet and runs no hooks until `Link` and `Publish`.
    SceneObject& NewObject(std::unique_ptr<Transform> transform, std::string name, bool isTemplate);
    /// Adds a component and runs no hooks.
    Component& Adopt(SceneObject& owner, std::unique_ptr<Component> component);
    /// Puts the transform under its parent, or among the roots, and runs no component hooks.
    void Link(Transform& child, Transform* parent, Keep keep = Keep::Local);
    /// Activates a tree that was just linked and tells its parent.
    void Publish(SceneObject& object);
    /// A linked but unpublished copy of a tree.
    SceneObject& Clone(const SceneObject& original, Transform* parent, CloneMap& clones);

    void SetActive(SceneObject& object, bool active);
    void Synchronise(Component& component);
    void Reparent(Transform& child, Transform* parent, Keep keep);
    /// Goes up whenever an object of the scene gets another parent, so that what was found above an object can be
    /// kept until then.
    uint64_t Reparentings() const { return _reparentings; }
    void Reorder(Transform& child, int index);
    std::vector<Transform*>& SiblingsOf(const Transform& transform);
    std::span<Transform* const> Roots() const { return _roots; }

    void DestroyLater(const Ref<Object>& victim, float delaySeconds);
    void DestroyNow(Object& victim);
    void DestroyDue();
    void MarkSurvivor(SceneObject& root) { root._survivesLoads = true; }
    void DestroyAllButSurvivors();
    /// The scene and all templates.
    void DestroyEverything();
    void FreeDestroyed();

    void RunFirstFrames();
    void RunFixedSteps();
    void RunStep(Step step);
    void SkipStep(Component& component, Step step);
    void NotifyAppPause(bool paused);
    void NotifyAppFocus(bool focused);

private:
    static uint64_t& DeathCount();
    static uint64_t& RearrangementCount();
    struct Doomed {
        Ref<Object> Victim;
        float Time;
    };

    void RefreshActivation(SceneObject& object);
    void PropagateActivation(SceneObject& object);
    void StartRunning(Component& component);
    void StopRunning(Component& component);
    void LeaveStep(Component& component, Step step);
    void Unlink(Transform& child);
    void NotifyChildrenChanged(Transform* parent);
    void NotifyParentChanged(Transform& moved);
    template <class Hook>
    void NotifyCreated(SceneObject& object, Hook hook);

    void DestroyObject(SceneObject& object);
    void DestroyComponent(Component& component);
    void NotifyDestroyed(SceneObject& object);
    void NotifyDestroyed(Component& component);
    void Bury(SceneObject& object);

    using ClonedPairs = std::vector<std::pair<const Component*, Component*>>;
    SceneObject& CloneStructure(const SceneObject& original, CloneMap& clones, ClonedPairs& pairs);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
    std::vector<Transform*> _roots;
    std::vector<Transform*> _templateRoots;
    /// A stack of the components that still have to catch up with a change of activation.
    std::vector<Component*> _affected;
    std::vector<Ref<Component>> _awaitingFirstFrame;
    /// The running components of each step. One that leaves makes a hole, which the next pass closes.
    std::array<std::vector<Component*>, StepCount> _steps;
    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Object>> _destroyed;
    float _fixedTimeOwed = 0;
    uint64_t _reparentings = 0;
};

} // namespace Korvalen::Engine
