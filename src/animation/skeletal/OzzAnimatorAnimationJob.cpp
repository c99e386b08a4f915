/*
 * Resolves a skeleton's bindings to transforms and component fields once, in the constructor, and
 * then writes poses to them by index. Joints come first in a pose and properties follow, so the
 * skeleton must list its bindings in that order. Objects that appear under the root later are not
 * picked up until a new job is made.
 */
#include "animation/skeletal/OzzAnimatorAnimationJob.h"

#include "engine/scene/Transform.h"

namespace Korvalen::Ozz {

OzzAnimatorAnimationJob::OzzAnimatorAnimationJob(const OzzSkeleton& skeleton, Engine::Transform& root)
    : IsUnweighted(skeleton.NumBindings()) {
    for (const OzzSkeletonBinding& binding : skeleton.Bindings) {
        // A joint that is not found still takes a slot, which keeps the indexes in step with the
        // pose.
        if (binding.IsJoint())
            _joints.push_back(root.Find(binding.Path));
        else
            _properties.push_back(BindProperty(binding, root));
    }
}

OzzAnimatorAnimationJob::Property OzzAnimatorAnimationJob::BindProperty(const OzzSkeletonBinding& binding,
                                                                        Engine::Transform& root) {
    using Kind = Engine::TrackTarget::Kind;
    if (binding.ComponentType == OzzSkeletonBinding::ObjectType)
        return {Engine::BoundTarget::Bind({binding.Path, Kind::Active}, root), 0, PropertyKind::Bool};

    const std::string& name = binding.PropertyName;
    const size_t dot = name.find('.');
    // For a name such as "offset.y" the field is "offset" and the index 1; a name without a dot is
    // the whole field, at index 0.
    Property property{
        Engine::BoundTarget::Bind({binding.Path, Kind::Field, binding.ComponentType, name.substr(0, dot)}, root)};
    const size_t index = dot == std::string::npos ? 0 : std::string_view("xyzw").find(name.back());
    // Kind is still Other on this return, so WriteProperty skips the property. That covers a
    // missing target, an unknown letter and a channel that the field lacks, such as w on a field
    // of three.
    if (!property.Target || index >= static_cast<size_t>(property.Target.Field().Channels())) return property;

    const std::type_info& type = property.Target.Field().Field->Value->Type;
    property.Index = static_cast<int>(index);
    property.Kind = type == typeid(bool)  ? PropertyKind::Bool
                    : type == typeid(int) ? PropertyKind::Int
                                          : PropertyKind::Float;
    return property;
}

void OzzAnimatorAnimationJob::WritePose(const SoaPose& pose) const {
    const int jointCount = static_cast<int>(_joints.size());
    for (int index = 0; index < jointCount; ++index) {
        if (IsUnweighted[index] || !_joints[index]) continue;
        const JointValues values = SoaTransforms::GetJointValuesAtIndex(pose, index);
        _joints[index]->SetLocalPosition(values.Position);
        _joints[index]->SetLocalRotation(values.Rotation);
        _joints[index]->SetLocalScale(values.Scale);
    }
    for (int index = 0; index < std::ssize(_properties); ++index) {
        // The flags run through joints and properties together: with 10 joints, property 2 has
        // flag 12.
        if (!IsUnweighted[jointCount + index])
            WriteProperty(_properties[index], SoaTransforms::GetPropertyValueAtIndex(pose, jointCount, index));
    }
}

void OzzAnimatorAnimationJob::WriteProperty(const Property& property, float value) {
    if (!property.Target || property.Kind == PropertyKind::Other) return;
    // A blended 0.25 counts as true, since anything but 0 switches it on.
    if (property.Kind == PropertyKind::Bool)
        value = value != 0 ? 1 : 0;
    else if (property.Kind == PropertyKind::Int)
        value = Math::Round(value);
    // Read first, so that the field's other channels keep their values.
    Vector4 numbers = property.Target.Read();
    numbers[property.Index] = value;
    property.Target.Write(numbers);
}

} // namespace Korvalen::Ozz
