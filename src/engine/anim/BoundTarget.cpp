/*
 * Resolves a track's target on an object once, so that later reads and writes go straight to a
 * node or a field. `Bind` yields either form: with `_field` set, values move channel by channel
 * through the field; without it, they go to the transform or the active switch of `_node`. Both
 * forms carry their value in a `Vector4`, and the public readers and writers meet in `ReadOf` and
 * `WriteOn`, which get a null node for a field.
 */
#include "engine/anim/BoundTarget.h"

#include "engine/scene/SceneObject.h"

namespace Korvalen::Engine {
namespace {

using Kind = TrackTarget::Kind;

// Matches by `IsA`, so the name of a base class finds the first component derived from it.
// Components without type information are passed over, and an unknown name finds nothing.
Component* FindComponent(const Transform& node, const std::string& typeName) {
    const TypeInfo* wanted = TypeInfo::Find(typeName);
    for (const auto& component : node.Owner().Components()) {
        const Component& candidate = *component;
        const TypeInfo* type = TypeInfo::Find(typeid(candidate));
        if (wanted && type && type->IsA(*wanted->Type)) return component.get();
    }
    return nullptr;
}

/// So that any element can be faded without having been prepared for it.
bool IsAddedOnDemand(const TrackTarget& target) {
    return target.ComponentName == "CanvasGroup";
}

Component* AddComponent(const Transform& node, const std::string& typeName) {
    std::unique_ptr<Object> created = Need(TypeInfo::Find(typeName)).CreateObject();
    return node.Owner().Attach(std::unique_ptr<Component>(static_cast<Component*>(created.release()))).Get();
}

} // namespace

BoundTarget BoundTarget::Bind(const TrackTarget& target, Transform& root) {
    BoundTarget bound;
    bound._what = target.What;
    const Ref<Transform> node = target.FindNode(root);
    if (node && target.What != Kind::Field) {
        bound._component = node;
        bound._node = node.Get();
        // A field found here takes precedence over `_node` in every read and write, since those
        // test `_field` first.
        if (target.What == Kind::Position) bound._field = BindField(*node, "AnchoredPosition");
    } else if (node) {
        Component* component = FindComponent(*node, target.ComponentName);
        if (!component && IsAddedOnDemand(target)) component = AddComponent(*node, target.ComponentName);
        bound._field = component ? BindField(*component, target.FieldName) : BoundField();
        // Without the field the component is dropped too, which makes the whole target test false.
        bound._component = bound._field ? component : nullptr;
    }
    return bound;
}

// Changes nothing on the object: a component that `Bind` would add counts as present. The field's
// name is not looked up.
bool BoundTarget::CanBind(const TrackTarget& target, Transform& root) {
    const Ref<Transform> node = target.FindNode(root);
    return node &&
           (target.What != Kind::Field || IsAddedOnDemand(target) || FindComponent(*node, target.ComponentName));
}

bool BoundTarget::operator==(const BoundTarget& other) const {
    return _what == other._what && _component == other._component && _field.Field == other._field.Field;
}

Transform& BoundTarget::GetTransform() const {
    if (_node && _component) return *_node;
    return _component->GetTransform();
}

Vector4 BoundTarget::Read() const {
    return ReadOf(_field ? nullptr : &GetTransform());
}

Vector4 BoundTarget::ReadLiving() const {
    return ReadOf(_field ? nullptr : &LivingTransform());
}

Vector4 BoundTarget::ReadOf(const Transform* node) const {
    Vector4 value(0);
    if (!_field) return ReadNode(_what, *node);
    for (int index = 0; index < _field.Channels(); ++index) value[index] = _field.Get(index);
    return value;
}

Vector4 BoundTarget::ReadNode(Kind what, const Transform& node) {
    switch (what) {
    case Kind::Position: return {node.LocalPosition(), 0};
    case Kind::Rotation: return ToVector(node.LocalRotation());
    case Kind::Scale: return {node.LocalScale(), 0};
    default: return {node.Owner().IsActiveSelf() ? 1 : 0, 0, 0, 0};
    }
}

void BoundTarget::Write(Vector4 value) const {
    WriteOn(_field ? nullptr : &GetTransform(), value);
}

void BoundTarget::WriteLiving(Vector4 value) const {
    WriteOn(_field ? nullptr : &LivingTransform(), value);
}

void BoundTarget::WriteOn(Transform* node, Vector4 value) const {
    if (!_field) return WriteNode(_what, *node, value);
    const Vector4 present = ReadOf(node);
    // Channels that the field lacks read as 0, so a caller should leave them 0; any other number
    // there makes the values differ and notifies the component though no channel is set.
    if (value == present) return;
    for (int index = 0; index < _field.Channels(); ++index) {
        if (value[index] != present[index]) _field.Set(value[index], index);
    }
    if (_component) _component->OnFieldsAnimated();
}

void BoundTarget::WriteNode(Kind what, Transform& node, Vector4 value) {
    // Rotations are compared number by number, so a quaternion and its negation count as different
    // although they turn alike.
    if (value == ReadNode(what, node)) return;
    switch (what) {
    case Kind::Position: return node.SetLocalPosition(value);
    case Kind::Rotation: return node.SetLocalRotation(ToQuaternion(value));
    case Kind::Scale: return node.SetLocalScale(value);
    default: return node.Owner().SetActive(value.x >= 0.5f);
    }
}

void BoundTarget::Write(const Node& setting) const {
    LoadContext context;
    context.Holder = &_component->Owner();
    // Nothing is compared with the present value here, so the component is notified on each call.
    _field.Read(setting, context);
    if (_component) _component->OnFieldsAnimated();
}

} // namespace Korvalen::Engine
