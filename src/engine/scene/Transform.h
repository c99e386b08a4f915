#pragma once

#include "engine/scene/Component.h"

#include <span>
#include <string_view>

namespace Korvalen::Engine {

/// Which pose stays the same when an object gets another parent.
enum class Keep { World, Local };

/// An object's pose and its place in the hierarchy. Every scene object has exactly one.
class Transform : public Component {
public:
    Transform() = default;

    Vector3 LocalPosition() const;
    Quaternion LocalRotation() const { return _rotation; }
    Vector3 LocalEulerAngles() const;
    Vector3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees);
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAngles() const;
    /// The product of the scales up to the root; exact only without skew.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    void LookAt(Vector3 point, Vector3 up = Math::Up);
    /// Turns around the object's own axes.
    void Rotate(Vector3 degrees);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    const Matrix4& LocalToWorld() const;
    /// An axis that is scaled to zero maps to zero.
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 TransformVector(Vector3 local) const;
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 InverseTransformVector(Vector3 world) const;
    Vector3 InverseTransformDirection(Vector3 world) const;
    /// Differs from its last value whenever the world pose may have changed.
    uint32_t PoseVersion() const;

    Ref<Transform> Parent() const { return _parent; }
    Transform& Root();
    /// None makes it a root of the scene. It becomes the last sibling.
    void SetParent(const Ref<Transform>& parent, Keep keep = Keep::World);
    /// Also true for itself.
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform& Child(int index) const;
    /// Valid until the children change: to create, move or destroy them on the way, walk by index.
    std::span<Transform* const> Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The descendant at "Child/Grandchild", active or not; ".." goes up, "" and "." stay.
    Ref<Transform> Find(std::string_view path) const;
    /// The first descendant with this name, depth first.
    Ref<Transform> FindDescendant(std::string_view name) const;
    /// The names from the root down, joined by "/".
    std::string Path() const;

protected:
    // For a subclass that derives the local position from something else, as a canvas rectangle does.

    /// Has `OnLocalPositionSet` called: a plain transform spares a pose's write the call.
    struct HearsPositionSets {};
    explicit Transform(HearsPositionSets) : _hearsPositionSets(true) {}

    /// Called after `SetLocalPosition`, however it came about, where the subclass asked for it.
    virtual void OnLocalPositionSet() {}
    /// Called when it has a new parent, created or not, before the pose is restored for `Keep::World`.
    virtual void OnReparented(Keep keep) {}
    /// Sets the position without calling `OnLocalPositionSet`.
    void StoreLocalPosition(Vector3 position);

private:
    friend class SceneGraph;

    void PoseChanged();
    void Invalidate();
    Matrix4 InverseOfPose() const;

    // What a change of pose walks through lies together, on one line of memory where it can, apart from the world
    // matrix that only a read brings up to date: a frame that poses the figures invalidates every node below each.
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable bool _isStale = true;
    /// Whether a child has worked out its world matrix since this one was last invalidated.
    mutable bool _isReadBelow = false;
    bool _hearsPositionSets = false;
    mutable uint32_t _version = 0;
    Vector3 _position{0};
    Quaternion _rotation = Math::Identity;
    Vector3 _scale{1};
    mutable Matrix4 _world{1};
    /// The last `WorldToLocal`, and the version of the pose that it was worked out for.
    mutable Matrix4 _worldToLocal{1};
    mutable uint32_t _worldToLocalVersion = 0;
};

} // namespace Korvalen::Engine
