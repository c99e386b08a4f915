/*
 * Samples a clip's curves against a rig and packs the keys into an animation resource. Converter
 * fills two parallel lists, where the binding at an index names what the track at that index
 * drives. ConvertClip adds the joints by walking the node tree, then the remaining numeric and
 * active tracks, and finally splits the result: the tracks become bytes, the bindings become the
 * skeleton. Changing the order of these passes changes the track indices.
 */
#include "animation/skeletal/ClipConverter.h"

#include "animation/skeletal/library/RawAnimation.h"
#include "engine/anim/BoundTarget.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"

#include <set>

namespace Korvalen::Ozz {
namespace {

using Engine::ClipTrack, Engine::Transform;
using Kind = Engine::TrackTarget::Kind;
using Keys = std::vector<RawAnimation::Key>;

constexpr float SamplesPerSecond = 60;
/// A jump becomes a ramp of this many seconds.
constexpr float JumpSeconds = 1e-4f;

// Holds references to the clip and the rig, so both must outlive it.
class Converter {
public:
    Converter(const Engine::AnimationClip& clip, Transform& rig) : _clip(clip), _rig(rig) {
        Baked.Duration = clip.Length;
    }

    std::vector<OzzSkeletonBinding> Bindings;
    RawAnimation Baked;

    void AddJoints(Transform& node, std::span<const std::string> onlyParts) {
        // A match empties the list for this node and its whole subtree, and an empty list keeps
        // everything.
        if (std::ranges::count(onlyParts, node.ObjectName()) > 0) onlyParts = {};
        const auto isKeyed = [&](Kind kind) { return FindTrack(node, kind) != nullptr; };
        // The object itself is usually placed by code.
        const bool isJoint =
            &node != &_rig || std::ranges::any_of(std::array{Kind::Position, Kind::Rotation, Kind::Scale}, isKeyed);
        if (isJoint && onlyParts.empty()) {
            Add({PathOf(node)}, {Bake(FindTrack(node, Kind::Position), {node.LocalPosition(), 0}), BakeRotation(node),
                                 Bake(FindTrack(node, Kind::Scale), {node.LocalScale(), 0})});
        }
        // Children are visited even if their parent was left out, since a wanted part may lie
        // deeper.
        for (Transform* child : node.Children()) AddJoints(*child, onlyParts);
    }

    void AddProperties(const ClipTrack& track) {
        const Engine::TrackTarget& target = track.Target;
        const Ref<Transform> node = target.FindNode(_rig);
        // Position, rotation and scale were handled by AddJoints, and a target that the rig does
        // not contain is skipped.
        if (!node || (target.What != Kind::Field && target.What != Kind::Active)) return;
        for (int index = 0; index < 4; ++index) {
            if (!track.Curves[index]) continue;
            // Bakes all four channels and then cuts each key down to the one at `index`, so every
            // curve gets a single-value track of its own.
            Keys keys = Bake(&track, Vector4(0));
            for (RawAnimation::Key& key : keys) key.Value = {key.Value[index]};
            // The first channel goes by the bare field name and later ones get a suffix, so index
            // 2 ends in ".z".
            if (target.What == Kind::Active)
                Add({PathOf(*node), OzzSkeletonBinding::ObjectType, "Active"}, {keys});
            else
                Add({PathOf(*node), target.ComponentName,
                     index > 0 ? target.FieldName + "." + "xyzw"[index] : target.FieldName},
                    {keys});
        }
    }

private:
    // The first track for a binding wins and later ones are dropped. Both lists grow together,
    // which keeps their indices matched.
    void Add(OzzSkeletonBinding binding, RawAnimation::Track track) {
        if (std::ranges::count(Bindings, binding) > 0) return;
        Bindings.push_back(std::move(binding));
        Baked.Tracks.push_back(std::move(track));
    }

    std::string PathOf(const Transform& node) const {
        // The rig itself has the empty path. For nodes below it, the rig's path and one separator
        // are cut off.
        return &node == &_rig ? "" : node.Path().substr(_rig.Path().size() + 1);
    }

    const ClipTrack* FindTrack(const Transform& node, Kind kind) const {
        // The result points into the clip's own track list.
        for (const ClipTrack& track : _clip.Tracks) {
            if (track.Target.What == kind && track.Target.FindNode(_rig) == &node) return &track;
        }
        return nullptr;
    }

    /// An even grid, and both sides of every key.
    std::set<float> SampleTimes(const ClipTrack& track) const {
        // The set sorts the times and drops repeats, so keys come out in ascending order. The end
        // is added here because the grid stops before it: one second gives 0/60 to 59/60.
        std::set<float> times{_clip.Length};
        for (int sample = 0; sample < _clip.Length * SamplesPerSecond; ++sample)
            times.insert(sample / SamplesPerSecond);
        for (const Engine::ClipCurve& curve : track.Curves) {
            for (const Engine::ClipKey& key : curve.Keys) {
                for (const float side : {-JumpSeconds, 0.0f})
                    times.insert(Math::Clamp((key.Time + side - curve.TimeOffset) / curve.TimeScale, 0, _clip.Length));
            }
        }
        return times;
    }

    Keys Bake(const ClipTrack* track, Vector4 rest) const {
        Keys keys;
        // Without a track there is one key at time 0 that holds the rest value.
        for (const float time : track ? SampleTimes(*track) : std::set{0.0f}) {
            const Vector4 value = track ? track->Evaluate(time, rest) : rest;
            // Key times are shares of the clip's length, and a clip of length 0 has its key at 0.
            const RawAnimation::Key key{_clip.Length > 0 ? time / _clip.Length : 0,
                                        {value.x, value.y, value.z, value.w}};
            // Keeps just the first and last key of a run of equal values: 5, 5, 5, 5, 7 becomes 5,
            // 5, 7. Two equal keys must already be there, since dropping the only one would turn
            // the start of the hold into a ramp.
            const bool extendsHold =
                keys.size() >= 2 && keys.back().Value == key.Value && keys[keys.size() - 2].Value == key.Value;
            if (extendsHold) keys.pop_back();
            keys.push_back(key);
        }
        return keys;
    }

    Keys BakeRotation(const Transform& node) const {
        // Samples Euler angles and converts each key afterwards, so the dense grid makes the
        // quaternions follow the angle curves.
        Keys keys = Bake(FindTrack(node, Kind::Rotation), {node.LocalEulerAngles(), 0});
        for (RawAnimation::Key& key : keys) {
            const Engine::Quaternion rotation = Math::Euler(key.Value[0], key.Value[1], key.Value[2]);
            key.Value = {rotation.x, rotation.y, rotation.z, rotation.w};
        }
        return keys;
    }

    const Engine::AnimationClip& _clip;
    Transform& _rig;
};

} // namespace

std::shared_ptr<OzzAnimationClipResource> ConvertClip(const Engine::AnimationClip& clip, Transform& rig,
                                                      std::span<const std::string> onlyParts) {
    Converter converter(clip, rig);
    converter.AddJoints(rig, onlyParts);
    for (const ClipTrack& track : clip.Tracks) converter.AddProperties(track);

    std::vector<std::uint8_t> bytes = converter.Baked.Write();
    auto resource = std::make_shared<OzzAnimationClipResource>();
    resource->Name = clip.Name;
    resource->Skeleton = std::make_shared<const OzzSkeleton>(std::move(converter.Bindings));
    // Hashed before the next line moves the bytes away.
    resource->ClipID = Engine::Hash128::Compute(Engine::AsText(bytes));
    resource->SetAnimationData(std::move(bytes));
    return resource;
}

} // namespace Korvalen::Ozz
