/*
 * Stores each object's pose relative to its parent and works out world matrices only when they are
 * read. A changed local value marks the transform and its descendants stale; the next read
 * refreshes the ancestors first, then this matrix, and raises a version that tells the cached
 * inverse when to follow. World-space setters convert their value through the parent and end in
 * the local setters. Changes of parent or sibling order go through `SceneGraph`, while lookups by
 * name recurse over the children.
 */
#include "engine/scene/Transform.h"

#include "engine/assets/Describe.h"
#include "engine/scene/SceneGraph.h"

#include <algorithm>

namespace Korvalen::Engine {

DESCRIBE(Transform, Component) {
    type.Property("LocalPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
    type.Property("LocalRotation", &Transform::LocalRotation, &Transform::SetLocalRotation);
    type.Property("LocalScale", &Transform::LocalScale, &Transform::SetLocalScale);
}

Vector3 Transform::LocalPosition() const {
    return _position;
}

Vector3 Transform::LocalEulerAngles() const {
    return Math::EulerAngles(_rotation);
}

void Transform::SetLocalPosition(Vector3 position) {
    StoreLocalPosition(position);
    // Runs even when the position is unchanged, because the comparison in `StoreLocalPosition`
    // only decides about staleness.
    if (_hearsPositionSets) OnLocalPositionSet();
}

void Transform::StoreLocalPosition(Vector3 position) {
    // Writing an equal value keeps the matrices and the version, so descendants aren't invalidated
    // for nothing.
    if (std::exchange(_position, position) != position) PoseChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(_rotation, rotation) != rotation) PoseChanged();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    SetLocalRotation(Math::Euler(degrees));
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(_scale, scale) != scale) PoseChanged();
}

void Transform::PoseChanged() {
    Invalidate();
}

void Transform::Invalidate() {
    // A stale transform has only stale descendants, since reading one refreshes its ancestors first.
    if (std::exchange(_isStale, true)) return;
    // Nor does a walk go down to children none of which has been read since: they are all stale already.
    if (!std::exchange(_isReadBelow, false)) return;
    for (Transform* child : _children) child->Invalidate();
}

const Matrix4& Transform::LocalToWorld() const {
    if (_isStale) {
        const Matrix4 local = Math::Compose(_position, _rotation, _scale);
        if (_parent) {
            // The local pose applies first, then the parent's: under an unrotated parent at x = 10
            // with scale 2, a child at x = 1 lands at 12.
            _world = _parent->LocalToWorld() * local;
            // Without this mark the parent's next `Invalidate` would stop before its children, and
            // this matrix would stay outdated.
            _parent->_isReadBelow = true;
        } else {
            _world = local;
        }
        _isStale = false;
        // Counts refreshes, not writes: three writes followed by one read raise it once.
        ++_version;
    }
    return _world;
}

Matrix4 Transform::WorldToLocal() const {
    // Placing a child in the world asks for its parent's, and the answer walks up to the root: a pose that stands
    // still keeps its last one.
    if (const uint32_t version = PoseVersion(); _worldToLocalVersion != version) {
        _worldToLocal = InverseOfPose();
        // The first refresh makes the version 1, so the initial 0 here can't pass for a computed
        // inverse.
        _worldToLocalVersion = version;
    }
    return _worldToLocal;
}

Matrix4 Transform::InverseOfPose() const {
    Vector3 shrink;
    // An axis scaled to almost nothing gets 0 instead of a huge or infinite reciprocal.
    for (int axis = 0; axis < 3; ++axis) shrink[axis] = std::abs(_scale[axis]) < 1e-9f ? 0 : 1 / _scale[axis];
    // The inverse undoes the steps in reverse order: position, rotation, scale. The conjugate is
    // the inverse rotation only for a unit quaternion.
    Matrix4 local = Math::Compose(Math::Zero, Math::Identity, shrink) * glm::mat4_cast(glm::conjugate(_rotation));
    // Up to here the matrix has no translation. With position 4, scale 2 and no rotation this
    // column becomes -2, so 10 maps to 10 / 2 - 2 = 3, and 3 * 2 + 4 is 10 again.
    local[3] = Vector4(Math::TransformVector(local, -_position), 1);
    return _parent ? local * _parent->WorldToLocal() : local;
}

uint32_t Transform::PoseVersion() const {
    // Called for its effect: a stale transform would otherwise report the version from before the
    // change.
    LocalToWorld();
    return _version;
}

Vector3 Transform::Position() const {
    return LocalToWorld()[3];
}

Quaternion Transform::Rotation() const {
    // Multiplied from the rotations rather than read from the matrix, where scale and skew are
    // mixed in.
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Vector3 Transform::EulerAngles() const {
    return Math::EulerAngles(Rotation());
}

Vector3 Transform::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Transform::SetPosition(Vector3 position) {
    // On an axis the parent scales to zero, the local coordinate becomes 0 whatever position is
    // asked for.
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // Takes the parent's turn off the left: under a parent turned 90 degrees about an axis, a
    // world turn of 120 about it is stored as 30. Normalizing keeps rounding errors from building
    // up.
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(Math::Euler(degrees));
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::Forward() const {
    return TransformDirection(Math::Forward);
}

Vector3 Transform::Right() const {
    return TransformDirection(Math::Right);
}

Vector3 Transform::Up() const {
    return TransformDirection(Math::Up);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    // A point at the object's own position gives no direction, so the rotation stays.
    if (!Math::Approximately(point, Position())) SetRotation(Math::LookRotation(point - Position(), up));
}

void Transform::Rotate(Vector3 degrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would use the
    // parent's.
    SetLocalRotation(glm::normalize(_rotation * Math::Euler(degrees)));
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Math::AngleAxis(degrees, axis);
    // Both arguments are worked out from the old pose before either is set. Half a turn about Y
    // around the origin takes (1, 0, 0) to (-1, 0, 0).
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Math::TransformPoint(LocalToWorld(), local);
}

Vector3 Transform::TransformVector(Vector3 local) const {
    return Math::TransformVector(LocalToWorld(), local);
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    // Ignores scale, unlike `TransformVector`.
    return Rotation() * local;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Math::TransformPoint(WorldToLocal(), world);
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    return Math::TransformVector(WorldToLocal(), world);
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return glm::conjugate(Rotation()) * world;
}

Transform& Transform::Root() {
    return _parent ? _parent->Root() : *this;
}

void Transform::SetParent(const Ref<Transform>& parent, Keep keep) {
    SceneGraph::Instance().Reparent(*this, parent.Get(), keep);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw OutOfRangeError("\"{}\" has no child {}", Path(), index);
    return *_children[index];
}

int Transform::SiblingIndex() const {
    const std::vector<Transform*>& siblings = SceneGraph::Instance().SiblingsOf(*this);
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    SceneGraph::Instance().Reorder(*this, index);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Ref<Transform> Transform::Find(std::string_view path) const {
    // Ends the recursion, and also lets "Child/" mean the same as "Child".
    if (path.empty()) return &GetTransform();
    const std::string_view name = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    if (name == ".") return Find(rest);
    if (name == "..") return _parent ? _parent->Find(rest) : nullptr;
    for (const Transform* child : _children) {
        if (child->ObjectName() != name) continue;
        // A failed branch doesn't end the search: if two children are called "A" and only the
        // second has a "B", "A/B" is still found.
        if (Ref<Transform> found = child->Find(rest)) return found;
    }
    return nullptr;
}

Ref<Transform> Transform::FindDescendant(std::string_view name) const {
    for (Transform* child : _children) {
        if (child->ObjectName() == name) return child;
        if (Ref<Transform> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::string Transform::Path() const {
    return _parent ? _parent->Path() + '/' + ObjectName() : ObjectName();
}

} // namespace Korvalen::Engine
