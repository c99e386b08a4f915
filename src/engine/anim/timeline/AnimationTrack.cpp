/*
 * Poses a bound object from weighted animation clips each frame, then fires the events their
 * playables have passed. A mixer gathers its active inputs and hands them to a `PoseBlender`.
 * Usually one blender is kept between frames, but a lowest layer that is additive goes on top of
 * the pose already there, and is taken off again next frame.
 */
#include "engine/anim/timeline/AnimationTrack.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Engine {
namespace {

float ClipTime(const AnimationClip& clip, double time) {
    return WrapTime(static_cast<float>(time), clip.Length, clip.IsLooping() ? clip.Wrap : WrapMode::ClampForever);
}

/// How often the event has come round by this time of the clip's playable.
double Occurrences(const AnimationClip& clip, const ClipEvent& event, double time) {
    const double since = time - std::min(event.Time, clip.Length);
    if (time <= 0 || since < 0) return 0;
    // With length 2 and an event at 0.5, time 4.4 gives floor(3.9 / 2) + 1 = 2 and time 4.6 gives
    // 3, so the event fires between them.
    return clip.IsLooping() && clip.Length > 0 ? std::floor(since / clip.Length) + 1 : 1;
}

void FireEvents(const Playable& input, const Ref<SceneObject>& target) {
    const AnimationClip* clip = input.Behaviour<AnimationClipBehaviour>().Clip;
    if (!clip) return;
    const double from = input.PreviousTime(), to = input.Time();
    for (const ClipEvent& event : clip->Events) {
        // Several rounds within one frame still fire once, and time running backwards fires
        // nothing. The target is asked again for each event, since an earlier one may have
        // destroyed it.
        if (target && Occurrences(*clip, event, to) > Occurrences(*clip, event, from)) event.Invoke(*target);
    }
}

} // namespace

DESCRIBE(AnimationPlayableAsset, PlayableAsset) {
    FIELD(Clip);
}
DESCRIBE(AnimationTrack, TrackAsset) {}

void AnimationMixerBehaviour::ProcessFrame(Playable& mixer, const FrameData& frame, Object* bound) {
    const auto target = ObjectAs<SceneObject>(bound);
    if (!target) return;
    // The list is kept for the next frame; a mixer that runs inside this one makes its own.
    std::vector<PoseBlender::Input> inputs = std::move(_spareInputs);
    ActiveInputs(mixer, inputs);
    if (!Layers.empty() && Layers.front() == AnimationBlendMode::Additive)
        AddToPose(inputs, target->GetTransform());
    else
        Pose(inputs, target->GetTransform());
    _spareInputs = std::move(inputs);
    if (!frame.Advanced) return;
    // Inputs without weight fire their events too.
    for (const Playable* input : mixer.Inputs()) FireEvents(*input, target);
}

void AnimationMixerBehaviour::ActiveInputs(const Playable& mixer, std::vector<PoseBlender::Input>& inputs) const {
    inputs.clear();
    for (int index = 0; index < std::ssize(mixer.Inputs()); ++index) {
        const Playable& input = *mixer.Inputs()[index];
        const AnimationClip* clip = input.Behaviour<AnimationClipBehaviour>().Clip;
        if (!clip || input.Weight <= 0) continue;
        inputs.push_back({.Clip = clip, .Time = ClipTime(*clip, input.Time()), .Weight = input.Weight});
        if (Layers.empty()) continue;
        // The input's own index, not its place in the filtered list, keeps it matched to its entry
        // in `Layers`.
        inputs.back().Layer = index;
        inputs.back().BlendMode = Layers.at(index);
    }
}

void AnimationMixerBehaviour::Pose(std::span<PoseBlender::Input> inputs, Transform& root) {
    // The blender's bindings hold targets below one root, so another root needs a new blender.
    if (_root != &root) _blender = {};
    _root = &root;
    if (!inputs.empty()) _blender.Apply(inputs, root, PoseBlender::Remainder::Renormalize);
}

void AnimationMixerBehaviour::AddToPose(std::span<PoseBlender::Input> inputs, Transform& root) {
    // Where nothing else has written since, the last frame's addition comes off first, or it would pile up.
    for (const Addition& addition : std::exchange(_additions, {})) {
        // With `Before` 1 and `After` 1.5, a target that reads 1.5 goes back to 1; one that reads
        // 2 was written by something else and keeps it.
        if (addition.Target && addition.Target.Read() == addition.After) addition.Target.Write(addition.Before);
    }
    for (const PoseBlender::Input& input : inputs) {
        for (const ClipTrack& track : input.Clip->Tracks) {
            const BoundTarget target = BoundTarget::Bind(track.Target, root);
            if (target && track.Settings.empty()) _additions.push_back({target, target.Read()});
        }
    }
    // A new blender takes the present pose as the one at rest.
    PoseBlender().Apply(inputs, root, PoseBlender::Remainder::Renormalize);
    for (Addition& addition : _additions) {
        // Read back after blending, because the next frame compares for exact equality.
        if (addition.Target) addition.After = addition.Target.Read();
    }
}

Playable& AnimationPlayableAsset::CreatePlayable(PlayableGraph& graph, SceneObject*) {
    return graph.Add<AnimationClipBehaviour>(Clip);
}

Playable& AnimationTrack::CreateTrackMixer(PlayableGraph& graph, SceneObject*, int) {
    return graph.Add<AnimationMixerBehaviour>();
}

} // namespace Korvalen::Engine
