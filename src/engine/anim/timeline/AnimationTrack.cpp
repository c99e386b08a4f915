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
    return clip.IsLooping() && clip.Length > 0 ? std::floor(since / clip.Length) + 1 : 1;
}

void FireEvents(const Playable& input, const Ref<SceneObject>& target) {
    const AnimationClip* clip = input.Behaviour<AnimationClipBehaviour>().Clip;
    if (!clip) return;
    const double from = input.PreviousTime(), to = input.Time();
    for (const ClipEvent& event : clip->Events) {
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
    Pose(mixer, target->GetTransform());
    if (!frame.Advanced) return;
    for (const Playable* input : mixer.Inputs()) FireEvents(*input, target);
}

void AnimationMixerBehaviour::Pose(const Playable& mixer, Transform& root) {
    if (_root != &root) _blender = {};
    _root = &root;

    std::vector<PoseBlender::Input> inputs;
    for (int index = 0; index < std::ssize(mixer.Inputs()); ++index) {
        const Playable& input = *mixer.Inputs()[index];
        const AnimationClip* clip = input.Behaviour<AnimationClipBehaviour>().Clip;
        if (!clip || input.Weight <= 0) continue;
        _blender.Bind(*clip, root);
        inputs.push_back({.Clip = clip, .Time = ClipTime(*clip, input.Time()), .Weight = input.Weight});
        if (Layers.empty()) continue;
        inputs.back().Layer = index;
        inputs.back().BlendMode = Layers.at(index);
    }
    if (!inputs.empty()) _blender.Apply(inputs, root, PoseBlender::Remainder::Renormalize);
}

Playable& AnimationPlayableAsset::CreatePlayable(PlayableGraph& graph, SceneObject*) {
    return graph.Add<AnimationClipBehaviour>(Clip);
}

Playable& AnimationTrack::CreateTrackMixer(PlayableGraph& graph, SceneObject*, int) {
    return graph.Add<AnimationMixerBehaviour>();
}

} // namespace Korvalen::Engine
