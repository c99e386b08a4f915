#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/assets/TypeInfo.h"

#include <unordered_map>

namespace Korvalen::Engine {

/// A body part that a clip is restricted to.
struct MixingNode {
    Ref<Transform> Node;
    bool Recursive = true;
};

/// A track's target on one particular object.
class BoundTarget {
public:
    /// False when the object lacks the node or the component.
    static BoundTarget Bind(const TrackTarget& target, Transform& root);

    explicit operator bool() const { return static_cast<bool>(_component); }
    bool operator==(const BoundTarget& other) const;
    TrackTarget::Kind What() const { return _what; }
    Transform& Node() const;
    const BoundField& Field() const { return _field; }

    /// A rotation is read and written as a quaternion.
    Vector4 Read() const;
    /// Touches nothing when the value is there already.
    void Write(Vector4 value) const;
    void Write(const Engine::Node& setting) const;

private:
    TrackTarget::Kind _what = TrackTarget::Kind::Position;
    Ref<Component> _component;
    BoundField _field;
};

/// Mixes clips onto one object. A target's *rest* value is the one it had when a clip first named it.
///
/// Higher layers take their weight first and leave the rest to lower ones; within a layer, weights that add up to
/// more than 1 are scaled down. Additive clips then add their change since their first frame.
class PoseBlender {
public:
    struct Input {
        const AnimationClip* Clip = nullptr;
        float Time = 0;
        float Weight = 1;
        int Layer = 0;
        AnimationBlendMode BlendMode = AnimationBlendMode::Blend;
        /// Empty for the whole object.
        std::span<const MixingNode> Mask;
    };

    /// What becomes of the weight that the inputs leave unused on a target.
    enum class Remainder {
        /// The inputs share it; a target that none of them holds is left alone.
        Renormalize,
        /// It goes to the rest value, on every target of every clip bound so far.
        Rest,
    };

    /// Looks up the clip's targets below `root`, or those that were missing last time.
    void Bind(const AnimationClip& clip, Transform& root);
    /// Reorders `inputs`. Activation is written last, so the hooks it runs may use the blender again.
    void Apply(std::span<Input> inputs, Transform& root, Remainder remainder);

private:
    struct Slot {
        BoundTarget Target;
        Vector4 Rest{0};
        /// What tracks are evaluated against: `Rest`, but Euler degrees for a rotation.
        Vector4 RestCurves{0};
        const ClipTrack::Setting* WrittenSetting = nullptr;

        bool IsTouched = false;
        Vector4 Sum{0}, Weight{0}, LayerWeight{0}, Remaining{1};
        const ClipTrack::Setting* Setting = nullptr;
        float SettingWeight = 0;
    };

    int SlotOf(const BoundTarget& target);
    template <class Visitor>
    void ForEachTrack(const Input& input, Transform& root, Visitor visit);
    void BlendLayer(std::span<const Input> inputs, Transform& root);
    void AddInput(const Input& input, Transform& root);
    static void Accumulate(Slot& slot, Vector4 value, Vector4 weight);
    static void Resolve(Slot& slot, Remainder remainder);
    void WriteSlots();

    std::vector<Slot> _slots;
    /// By a clip's instance id, the slot of each of its tracks, or -1.
    std::unordered_map<int, std::vector<int>> _slotsOfClip;
};

} // namespace Korvalen::Engine
