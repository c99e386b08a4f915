#pragma once

#include "animation/skeletal/OzzSkeleton.h"
#include "animation/skeletal/SoaTransforms.h"
#include "engine/anim/BoundTarget.h"

namespace Korvalen::Ozz {

/// A skeleton bound to one object, which writes poses to it. What the object lacks is skipped.
class OzzAnimatorAnimationJob {
public:
    OzzAnimatorAnimationJob(const OzzSkeleton& skeleton, Engine::Transform& root);

    /// Per binding: no layer has any weight on it in this frame, so it is left alone.
    std::vector<bool> IsUnweighted;

    void WritePose(const SoaPose& pose) const;

private:
    enum class PropertyKind { Float, Int, Bool, Other };

    struct Property {
        Engine::BoundTarget Target;
        int Index = 0;
        PropertyKind Kind = PropertyKind::Other;
    };

    static Property BindProperty(const OzzSkeletonBinding& binding, Engine::Transform& root);
    static void WriteProperty(const Property& property, float value);

    std::vector<Ref<Engine::Transform>> _joints;
    std::vector<Property> _properties;
};

} // namespace Korvalen::Ozz
