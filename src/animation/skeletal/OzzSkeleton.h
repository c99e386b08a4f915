#pragma once

#include "engine/core/Log.h"
#include "engine/core/math/Hash128.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace Korvalen::Engine {
class Transform;
}

namespace Korvalen::Ozz {

/// What one track drives: a joint, or one number of a component's field.
struct OzzSkeletonBinding {
    /// The component type of an object's own switch.
    static constexpr const char* ObjectType = "SceneObject";

    /// Below the animated object; empty for the object itself.
    std::string Path;
    /// Empty for a joint.
    std::string ComponentType;
    /// "Level", or "Offset.y" for one number of several.
    std::string PropertyName;

    bool IsJoint() const { return ComponentType.empty(); }
    bool IsProperty() const { return !IsJoint(); }
    std::string ToCompareString() const { return Path + ":" + ComponentType + ":" + PropertyName; }
    bool operator==(const OzzSkeletonBinding&) const = default;
};

class OzzSkeleton;
using SkeletonPtr = std::shared_ptr<const OzzSkeleton>;

struct OzzSkeletonMapping {
    SkeletonPtr From, To;
    /// For each binding of `From`, its index in `To`, or -1.
    std::vector<int> Mapping;

    static OzzSkeletonMapping Create(SkeletonPtr from, SkeletonPtr to);
};

/// By the ID of the skeleton that is mapped.
using SkeletonMappings = std::map<Engine::Hash128, OzzSkeletonMapping>;

/// What an animation drives, one binding per track: all joints, then all properties.
class OzzSkeleton {
public:
    explicit OzzSkeleton(std::vector<OzzSkeletonBinding> bindings);

    const std::vector<OzzSkeletonBinding> Bindings;
    /// The same for skeletons with the same bindings.
    const Engine::Hash128 SkeletonID;
    const int NumJoints;

    int NumBindings() const { return static_cast<int>(Bindings.size()); }
    int NumProperties() const { return NumBindings() - NumJoints; }
    int NumSoaTransforms() const;
    bool MatchesRig(const Engine::Transform& root) const;

    static Engine::Hash128 ComputeSkeletonID(std::span<const OzzSkeletonBinding> bindings);
    /// The one skeleton that all share, or a new one with the bindings of all, into which `mappings` then lead.
    static SkeletonPtr MergeSkeletons(std::span<const SkeletonPtr> skeletons, SkeletonMappings& mappings);
};

/// Kept in `Engine::Static`.
struct OzzRuntimeLogSeveritySettings {
    Engine::LogLevel SkeletonMismatchLogType = Engine::LogLevel::Exception;
};

} // namespace Korvalen::Ozz
