#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/assets/TypeInfo.h"

namespace Korvalen::Engine {

inline Vector4 ToVector(const Quaternion& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
inline Quaternion ToQuaternion(const Vector4& numbers) {
    return {numbers.w, numbers.x, numbers.y, numbers.z};
}

/// A track's target on one particular object.
class BoundTarget {
public:
    /// False when the object lacks the node or the component; only a missing canvas group is added.
    static BoundTarget Bind(const TrackTarget& target, Transform& root);
    static bool CanBind(const TrackTarget& target, Transform& root);

    explicit operator bool() const { return static_cast<bool>(_component); }
    bool operator==(const BoundTarget& other) const;
    TrackTarget::Kind What() const { return _what; }
    Transform& GetTransform() const;
    const BoundField& Field() const { return _field; }

    /// A rotation is read and written as a quaternion.
    Vector4 Read() const;
    /// Touches nothing when the value is there already.
    void Write(Vector4 value) const;
    void Write(const Node& setting) const;
    /// As `Read` and `Write`, for a target that the caller knows to be alive: whoever writes a whole pose each frame
    /// need not ask every node again.
    Vector4 ReadLiving() const;
    void WriteLiving(Vector4 value) const;
    /// The node whose own position, rotation, scale or activation it is; none for a field. While the target lives,
    /// `ReadNode` and `WriteNode` on it do what `ReadLiving` and `WriteLiving` do.
    Transform* OwnNode() const { return _field ? nullptr : _node; }
    static Vector4 ReadNode(TrackTarget::Kind what, const Transform& node);
    static void WriteNode(TrackTarget::Kind what, Transform& node, Vector4 value);

private:
    /// The node of a target that lives.
    Transform& LivingTransform() const { return _node ? *_node : GetTransform(); }
    /// `node` is none for a field.
    Vector4 ReadOf(const Transform* node) const;
    void WriteOn(Transform* node, Vector4 value) const;

    TrackTarget::Kind _what = TrackTarget::Kind::Position;
    Ref<Component> _component;
    /// For a node's own values, the node itself, which `_component` tells is still alive: every frame reads and
    /// writes it, and going through its object costs a trip through memory.
    Transform* _node = nullptr;
    /// For the position of a screen element: its anchored position, which stays right when the screen's size changes.
    BoundField _field;
};

} // namespace Korvalen::Engine
