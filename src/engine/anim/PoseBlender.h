#pragma once

#include "engine/anim/BoundTarget.h"

#include <unordered_map>

namespace Korvalen::Engine {

/// A body part that a clip is restricted to.
struct MixingNode {
    Ref<Transform> Node;
    bool Recursive = true;
};

/// Mixes clips onto one object. A target's *rest* value is the one it had when a clip first named it.
///
/// Higher layers take their weight first and leave the rest to lower ones; within a layer, weights that add up to
/// more than 1 are scaled down. Additive clips then add their change since their first frame.
class PoseBlender {
public:
    /// What `Bind` found of one clip on the object; it lasts as long as the blender.
    struct Binding;

    struct Input {
        const AnimationClip* Clip = nullptr;
        float Time = 0;
        float Weight = 1;
        int Layer = 0;
        AnimationBlendMode BlendMode = AnimationBlendMode::Blend;
        /// Empty for the whole object.
        std::span<const MixingNode> Mask;
        /// Of this blender, which spares it looking the clip up; none to have it do so.
        const Binding* Bound = nullptr;
    };

    /// What becomes of the weight that the inputs leave unused on a target.
    enum class Remainder {
        /// The inputs share it; a target that none of them holds is left alone.
        Renormalize,
        /// It goes to the rest value, on every target of every clip bound so far.
        Rest,
    };

    /// Looks up the clip's targets below `root`, or those that were missing last time.
    const Binding& Bind(const AnimationClip& clip, Transform& root);
    /// Reorders `inputs`. Activation is written last, so the hooks it runs may use the blender again.
    void Apply(std::span<Input> inputs, Transform& root, Remainder remainder);

private:
    /// What one `Apply` gathers for a target, number by number. They lie apart from the slots, in memory that every
    /// blender uses in turn, so that a frame finds them at hand.
    struct Mix {
        Vector4 Sum{0}, Weight{0}, LayerWeight{0}, Remaining{1};
        const ClipTrack::Setting* Setting = nullptr;
        float SettingWeight = 0;
        /// Set once the sum has become the value to write.
        bool IsResolved = false;
    };

    /// One of a clip's tracks as it meets this object: looked up once, so that a frame need not read the track's
    /// curves where they cannot change.
    struct BoundTrack {
        /// Into `_slots`; -1 where the object lacks the target.
        int Slot = -1;
        /// A bit for each number that the track holds.
        uint8_t Held = 0;
        bool IsSetting = false;
        /// Each curve has one key at most, so that the binding's constant is the track's value at any time.
        bool IsConstant = false;
    };

    /// What every frame reads of a target, small so that a figure's slots share few lines of memory; the target
    /// itself lies in `_targets`, in step.
    struct Slot {
        /// What tracks are evaluated against: the rest value, but Euler degrees for a rotation.
        Vector4 RestCurves{0};
        /// The target's `OwnNode`, which a frame reads and writes directly.
        Transform* Node = nullptr;
        TrackTarget::Kind What = TrackTarget::Kind::Position;
        /// A bit for each number that the target has; it reads 0 in the others.
        uint8_t Width = 0b1111;
        /// Whether the target lived when the scene last lost something.
        bool IsAlive = true;
    };
    /// What only some frames read of a target, in step with `_slots`.
    struct SlotRest {
        Vector4 Rest{0};
        /// 1 for each number that some clip holds.
        Vector4 Animated{0};
        /// For a field that is not made of numbers.
        const ClipTrack::Setting* WrittenSetting = nullptr;
    };

    int SlotOf(const BoundTarget& target);
    /// Asks each target whether it still lives, if anything in the scene has died since the last time.
    void RefreshLiving();
    /// Bound at the first call.
    const Binding& BindingOf(const Input& input, Transform& root);
    template <class Visitor>
    void ForEachTrack(const Input& input, const Binding& binding, std::span<Mix> mixes, Visitor visit);
    void BlendLayer(std::span<const Input> inputs, std::span<const Binding* const> bindings, std::span<Mix> mixes);
    /// `BlendLayer` for a layer of one clip whose tracks do not share a target, in one pass.
    void BlendAlone(const Input& input, const Binding& binding, std::span<Mix> mixes);
    /// Whether two of the tracks reach the same target. It allocates nothing, for it is asked as a clip starts to play.
    static bool SharesATarget(std::span<const BoundTrack> tracks);
    static void AddWeighted(const Input& input, const Binding& binding, const BoundTrack& bound, size_t track,
                            const Slot& slot, Mix& mix);
    /// Passes what the layer leaves of a target's weight on to the layers below.
    static void CloseLayer(Mix& mix);
    void AddInput(const Input& input, const Binding& binding, std::span<Mix> mixes);
    static Vector4 Evaluate(const ClipTrack& track, float time, const Slot& slot);
    static Vector4 Evaluate(const Binding& binding, size_t track, float time, const Slot& slot);
    static void Accumulate(const Slot& slot, Mix& mix, Vector4 value, Vector4 weight);
    void Resolve(size_t slot, Mix& mix, Remainder remainder) const;
    /// As the target's `ReadLiving` and `WriteLiving`.
    Vector4 ReadLiving(size_t slot) const;
    void WriteLiving(size_t slot, Vector4 value) const;
    Transform& TransformOf(size_t slot) const;
    void WriteSlots(std::span<const Mix> mixes);

    std::vector<Slot> _slots;
    std::vector<BoundTarget> _targets;
    std::vector<SlotRest> _rests;
    /// The scene's deaths when `RefreshLiving` last asked the targets.
    uint64_t _deathsSeen = ~uint64_t{0};
    /// By a clip's instance id.
    std::unordered_map<int, Binding> _bindings;
};

struct PoseBlender::Binding {
    /// In step with the clip's tracks. Small, since every frame reads them all.
    std::vector<BoundTrack> Tracks;
    /// The values of the constant tracks, in step with `Tracks`.
    std::vector<Vector4> Constants;
    /// The clip's curves, which a frame reads in place of its tracks.
    const PackedClip* Curves = nullptr;
    /// Whether two of its tracks reach the same target, as two paths to one node do.
    bool HasSharedSlots = false;
};

} // namespace Korvalen::Engine
