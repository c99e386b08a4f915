#pragma once

#include "engine/core/Cast.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Korvalen::Engine {

/// A named node of the scene that carries components. It lives until it or an ancestor is destroyed.
///
/// A *template* is a tree of these that the asset store keeps outside the scene: it is never active in the hierarchy
/// and runs no hooks, but its fields can be read, and `Instantiate` clones it into the scene.
class SceneObject final : public Object {
public:
    std::string Name;
    std::string Tag;
    /// From 0 to 31; see `Layers`.
    int Layer = 0;

    ~SceneObject() override;

    /// A new, active, empty object. `TransformType` is `RectTransform` for an element of a canvas.
    template <class TransformType = Transform>
    static Ref<SceneObject> Create(std::string name, const Ref<Transform>& parent = nullptr) {
        return CreateWith(std::make_unique<TransformType>(), std::move(name), parent);
    }

    Transform& GetTransform() const { return *_transform; }

    /// Its own switch, whatever its ancestors' say.
    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool active);
    bool IsTemplate() const { return _isTemplate; }
    void SetLayerRecursively(int layer);

    /// On an active object the new component's creation and activation hooks have run when this returns.
    template <class T>
    Ref<T> AddComponent() {
        return Attach(std::make_unique<T>()).template As<T>();
    }
    /// Adds a component whose fields the caller has set already.
    Ref<Component> Attach(std::unique_ptr<Component> component);
    template <class T>
    Ref<T> GetOrAddComponent() {
        const auto existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// The transform comes first. Valid until a component is added or destroyed.
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        return Cast<T>(FindHere(&Is<T>));
    }
    Ref<Component> GetComponentOfExactType(const std::type_info& type) const;
    /// Looks at this object, then at each ancestor, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return Cast<T>(FindAbove(&Is<T>));
    }
    /// Looks at this object, then at its descendants, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return Cast<T>(FindBelow(&Is<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return CastAll<T>(FindAll(&Is<T>, std::nullopt));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return CastAll<T>(FindAll(&Is<T>, search));
    }

    /// Calls the described method of this name and argument count on each component that has one; false if none has.
    bool CallMethod(std::string_view method, std::span<const Payload> arguments = {});

private:
    friend class SceneGraph;
    using Filter = bool (*)(const Component&);

    SceneObject() = default;
    static Ref<SceneObject> CreateWith(std::unique_ptr<Transform> transform, std::string name,
                                       const Ref<Transform>& parent);

    template <class T>
    static bool Is(const Component& component) {
        return IsA<T>(component);
    }
    template <class T>
    static Ref<T> Cast(Component* component) {
        return CastTo<T>(component);
    }
    template <class T>
    static std::vector<Ref<T>> CastAll(const std::vector<Component*>& components) {
        std::vector<Ref<T>> result;
        for (Component* component : components) result.push_back(Cast<T>(component));
        return result;
    }

    Component* FindHere(Filter filter) const;
    Component* FindAbove(Filter filter) const;
    Component* FindBelow(Filter filter, Search search) const;
    std::vector<Component*> FindAll(Filter filter, std::optional<Search> descendants) const;

    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isTemplate = false;
    bool _isDying = false;
    bool _survivesLoads = false;
};

/// Clones a template or any object of the scene, with its name and local pose. References inside the tree lead to the
/// clones; all others are kept. If the clone is active, its creation and activation hooks have run on return.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent = nullptr);
/// The same, placed in the world before any hook runs.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, Vector3 position, Quaternion rotation,
                             const Ref<Transform>& parent = nullptr);
/// The same, but switched off, so that the caller can set fields before any hook runs.
Ref<SceneObject> InstantiateInactive(const Ref<SceneObject>& original, const Ref<Transform>& parent = nullptr);

namespace Detail {
Ref<Component> InstantiateOwnerOf(const Component& original, const Ref<Transform>& parent);
}

/// Clones the component's object and returns the component's clone.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = nullptr) {
    return Detail::InstantiateOwnerOf(*original, parent).template As<T>();
}

/// Destroys a scene object with its descendants, or one component, at the end of this frame or of the frame in which
/// the scaled delay is over. An empty reference is ignored.
void Destroy(const Ref<Object>& victim, float delaySeconds = 0);
/// The same at once. The memory stays until the frame ends, so the victim's own method may call this.
void DestroyNow(const Ref<Object>& victim);

template <class T>
Ref<T> Component::GetComponent() const {
    return Owner().GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInParent() const {
    return Owner().GetComponentInParent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(Search search) const {
    return Owner().GetComponentInChildren<T>(search);
}

template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(Search search) const {
    return Owner().GetComponentsInChildren<T>(search);
}

} // namespace Korvalen::Engine
