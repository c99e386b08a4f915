/*
 * Plays clips back and checks them against the objects they move. A track turns a time into up to
 * four numbers laid over the rest value; PackedClip copies the tracks' curves into flat arrays so
 * that the same result takes fewer key searches. Sample poses an object without a player, through
 * a blender kept for each object. CheckTargets and CheckEvents report parts, components or
 * receivers that a clip needs but its object lacks.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/PoseBlender.h"
#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Engine {

DESCRIBE_ENUM(WrapMode, Default, Once, Loop, PingPong, ClampForever);
DESCRIBE_ENUM(AnimationBlendMode, Blend, Additive);

DESCRIBE(AnimationClip, Asset) {
    type.ReadWith(&AnimationClip::Read);
    // Covers the three event lists, since a clip may have events at its start and stop besides the
    // timed ones.
    type.Check([](AnimationClip& clip) {
        for (const auto* events : {&clip.Events, &clip.StartEvents, &clip.StopEvents})
            std::ranges::for_each(*events, &ClipEvent::CheckKnown);
    });
}

namespace {

/// Objects that clips were sampled onto without a player keep their rest values here.
struct SampledObjects {
    struct Entry {
        Ref<SceneObject> Object;
        PoseBlender Blender;
    };
    std::unordered_map<int, Entry> ById;

    PoseBlender& BlenderOf(SceneObject& object) {
        // Entries whose object is gone are dropped when an unknown object arrives. That keeps the
        // map from growing, while sampling a known object again costs no sweep.
        if (!ById.contains(object.InstanceId()))
            std::erase_if(ById, [](const auto& entry) { return !entry.second.Object; });
        return ById.try_emplace(object.InstanceId(), Entry{&object}).first->second.Blender;
    }
};

} // namespace

float WrapTime(float time, float length, WrapMode mode) {
    // Also keeps Repeat and PingPong from working with a length of 0.
    if (length <= 0) return 0;
    // At time 2.5 with length 2, Loop gives 0.5, PingPong 1.5 and the other modes 2.
    if (mode == WrapMode::Loop) return Math::Repeat(time, length);
    return mode == WrapMode::PingPong ? Math::PingPong(time, length) : Math::Clamp(time, 0, length);
}

Ref<Transform> TrackTarget::FindNode(Transform& root) const {
    if (Ref<Transform> node = root.Find(Path)) return node;
    const size_t slash = Path.find('/');
    // When the path doesn't start right below the root, its first part is searched at any depth
    // and the rest must follow from there. "Arm/Hand" is so found under "Body/Arm/Hand". Without a
    // slash, substr takes the whole path.
    const Ref<Transform> first = root.FindDescendant(Path.substr(0, slash));
    return first && slash != std::string::npos ? first->Find(Path.substr(slash + 1)) : first;
}

Vector4 ClipTrack::Evaluate(float time, Vector4 rest) const {
    for (int index = 0; index < 4; ++index) {
        if (!Curves[index]) continue;
        const float value = Curves[index].Evaluate(time);
        if (!IsRelative[index])
            rest[index] = value;
        else if (Target.What == TrackTarget::Kind::Scale)
            rest[index] *= value;
        else
            rest[index] += value;
    }
    return rest;
}

namespace {

bool SharesTimes(const ClipCurve& curve, const ClipCurve* before) {
    // With equal offset, scale and key times, a search in one curve finds the same place in the
    // other, so Evaluate may reuse it.
    return before && curve.TimeOffset == before->TimeOffset && curve.TimeScale == before->TimeScale &&
           std::ranges::equal(curve.Keys, before->Keys, {}, &ClipKey::Time, &ClipKey::Time);
}

} // namespace

PackedClip::PackedClip(std::span<const ClipTrack> tracks) {
    // One more than the tracks: the last entry closes the last range. Tracks with 3, 0 and 1
    // curves give 0, 3, 3, 4, and an empty track is an empty range.
    TrackCurves.reserve(tracks.size() + 1);
    for (const ClipTrack& track : tracks) {
        TrackCurves.push_back(static_cast<uint32_t>(Curves.size()));
        // Starts anew for each track, so a track's first curve never shares times and Evaluate
        // always searches before it reuses a place.
        const ClipCurve* before = nullptr;
        for (uint8_t index = 0; index < 4; ++index) {
            const ClipCurve& curve = track.Curves[index];
            if (!curve) continue;
            // KeyCount has 16 bits, so a curve of more than 65535 keys would be cut short without
            // this check.
            if (curve.Keys.size() > std::numeric_limits<uint16_t>::max())
                track.Source.Fail(fmt::format("a curve holds {} keys, more than a clip can play", curve.Keys.size()));
            Curve& packed = Curves.emplace_back();
            packed.TimeOffset = curve.TimeOffset;
            packed.TimeScale = curve.TimeScale;
            packed.FirstKey = static_cast<uint32_t>(Keys.size());
            packed.KeyCount = static_cast<uint16_t>(curve.Keys.size());
            packed.Index = index;
            packed.IsRelative = track.IsRelative[index];
            packed.SharesTimes = SharesTimes(curve, before);
            Keys.insert(Keys.end(), curve.Keys.begin(), curve.Keys.end());
            before = &curve;
        }
    }
    TrackCurves.push_back(static_cast<uint32_t>(Curves.size()));
}

// Must give the same numbers as ClipTrack::Evaluate. The kind is passed in because the packed form
// doesn't store it.
Vector4 PackedClip::Evaluate(size_t track, TrackTarget::Kind what, float time, Vector4 rest) const {
    const uint32_t end = TrackCurves[track + 1];
    size_t next = 0;
    for (uint32_t index = TrackCurves[track]; index < end; ++index) {
        const Curve& curve = Curves[index];
        const std::span<const ClipKey> keys(Keys.data() + curve.FirstKey, curve.KeyCount);
        const float at = curve.TimeOffset + curve.TimeScale * time;
        // Kept from the curve before when the times are shared: x, y and z keyed together need one
        // search instead of three.
        if (!curve.SharesTimes) next = KeyAfter(keys, at);
        const float value = EvaluateKeys(keys, next, at);
        float& number = rest[curve.Index];
        if (!curve.IsRelative)
            number = value;
        else if (what == TrackTarget::Kind::Scale)
            number *= value;
        else
            number += value;
    }
    return rest;
}

const PackedClip& AnimationClip::Packed() const {
    // Built on first use and again when the number of tracks differs. Other changes to the tracks
    // aren't noticed, and a rebuild ends the life of references handed out before.
    if (!_packed || _packed->TrackCount() != Tracks.size()) _packed.emplace(Tracks);
    return *_packed;
}

const ClipTrack::Setting* ClipTrack::SettingAt(float time) const {
    if (Settings.empty()) return nullptr;
    const auto next = std::ranges::upper_bound(Settings, time, {}, &Setting::Time);
    // Before the first setting, that first one applies already. With settings at 0.5 and 1, times
    // 0.2, 0.5 and 0.7 all give the one at 0.5.
    return &*(next == Settings.begin() ? next : next - 1);
}

void AnimationClip::Sample(SceneObject& object, float time) const {
    // Clamps whatever the clip's own wrap mode is, so a looping clip sampled past its end shows
    // its last moment.
    PoseBlender::Input input{this, WrapTime(time, Length, WrapMode::ClampForever)};
    Static<SampledObjects>().BlenderOf(object).Apply({&input, 1}, object.GetTransform(),
                                                     PoseBlender::Remainder::Renormalize);
}

void AnimationClip::CheckTargets(Transform& root) const {
    if (HasOptionalTargets) return;
    for (const ClipTrack& track : Tracks) {
        // The part is looked for first, so that a missing part and a missing component on an
        // existing part get different messages.
        if (!track.Target.FindNode(root))
            track.Source.Fail(fmt::format("{} has no part named {}", root.ObjectName(), track.Target.Path));
        if (!BoundTarget::CanBind(track.Target, root))
            track.Source.Fail(fmt::format("\"{}\" of {} has no {}", track.Target.Path, root.ObjectName(),
                                          track.Target.ComponentName));
    }
}

void AnimationClip::CheckEvents(const EventReceivers& receivers) const {
    for (const auto* events : {&Events, &StartEvents, &StopEvents}) {
        for (const ClipEvent& event : *events) event.CheckReceivedBy(receivers);
    }
}

} // namespace Korvalen::Engine
