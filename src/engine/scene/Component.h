#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Payload.h"
#include "engine/core/Task.h"
#include "engine/core/math/Math.h"

#include <string>
#include <vector>

namespace Korvalen::Engine {

class CloneMap;
class SceneObject;
class Transform;

/// Which descendants a search looks at. The object it starts from is always looked at.
enum class Search { ActiveOnly, IncludeInactive };

/// A piece of behaviour or data on a scene object, which owns it. Its described fields are set before any hook runs.
///
/// It is created when its object first becomes active in the hierarchy, and it is *running* while it is enabled and
/// its object is active. The creation and (de)activation hooks run inside the call that causes them and may change
/// activation again. An error that leaves a hook is logged.
class Component : public Object {
public:
    Component();
    ~Component() override;

    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const { return *_transform; }
    /// The owner's name.
    const std::string& ObjectName() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// True between `OnActivated` and `OnDeactivated`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    // The owner's searches; include SceneObject.h to use them.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInParent() const;
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const;

    /// Makes a started task a routine: it goes on while the component is disabled, and ends when the object is
    /// deactivated. Returns the same task, whose `Stop` ends just this one.
    Task<> StartRoutine(Task<> routine);
    void StopAllRoutines();

    /// Calls a described method after scaled seconds, also while disabled or inactive.
    void CallLater(std::string method, float seconds);
    /// Cancels the pending calls of one method, or of all.
    void CancelCalls(std::string_view method = {});
    bool IsCallPending(std::string_view method) const;

    /// Called after an animation has written described fields directly.
    virtual void OnFieldsAnimated() {}
    /// Called on a fresh clone, after its described fields were copied: for state that has no field.
    virtual void OnCloned(const Component& original, const CloneMap& clones) {}

protected:
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    /// Once, before the first update in which the component is running.
    virtual void OnFirstFrame() {}
    virtual void OnDeactivated() {}
    /// Only for a component that was created. References to it are still true here.
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool paused) {}
    virtual void OnAppFocus(bool focused) {}
    /// The object or one of its ancestors has got another parent.
    virtual void OnParentChanged() {}
    /// A direct child was added, removed or moved among its siblings.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneGraph;
    struct Extras;

    // The engine's calls in every frame; by contrast, a method named `OnUpdate` is one that its owner calls.
    // Override these as usual. They are private because the bodies here must not be called: each takes a component
    // that does not override it off the list for that step.
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnFixedStep();

    SceneObject* _owner = nullptr;
    /// The owner's, which it keeps for life: read in every frame, and one hop nearer here.
    Transform* _transform = nullptr;
    std::unique_ptr<Extras> _extras;
    /// Its place in the list of each step, or -1.
    int _stepSlots[3] = {-1, -1, -1};
    bool _skipsStep[3] = {};
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _hadFirstFrame = false;
    bool _isDying = false;
};

} // namespace Korvalen::Engine
