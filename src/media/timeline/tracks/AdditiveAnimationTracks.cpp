/*
 * Builds the mixers and clip playables of the additive animation tracks. One helper makes a mixer
 * whose layers all add. The additive track uses it as it is, while the layered track turns the
 * first layer into a blending base and keeps a plain mixer for its own clips. The clip override
 * finds its animation through the graph's resolver.
 */
#include "media/timeline/tracks/AdditiveAnimationTracks.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Timeline {

using Engine::AnimationBlendMode;
using Engine::AnimationMixerBehaviour;

namespace {

Playable& AddAdditiveMixer(PlayableGraph& graph, int layerCount) {
    Playable& mixer = graph.Add<AnimationMixerBehaviour>();
    // One layer for each input: a count of 3 gives three additive layers.
    mixer.Behaviour<AnimationMixerBehaviour>().Layers.assign(layerCount, AnimationBlendMode::Additive);
    return mixer;
}

} // namespace

DESCRIBE(AdditiveAnimationTrack, Engine::AnimationTrack) {}
DESCRIBE(LayeredAdditiveAnimationTrack, TrackAssetBase) {}

DESCRIBE(AnimationClipOverride, Engine::AnimationPlayableAsset) {
    FIELD(OverrideClip);
}

Playable& AdditiveAnimationTrack::CreateTrackMixer(PlayableGraph& graph, Engine::SceneObject*, int inputCount) {
    return AddAdditiveMixer(graph, inputCount);
}

Playable& LayeredAdditiveAnimationTrack::CreateTrackMixer(PlayableGraph& graph, Engine::SceneObject*, int) {
    return graph.Add<AnimationMixerBehaviour>();
}

Playable& LayeredAdditiveAnimationTrack::CreateLayerMixer(PlayableGraph& graph, Engine::SceneObject*, int inputCount) {
    Playable& mixer = AddAdditiveMixer(graph, inputCount);
    // The access is range-checked, so the caller must ask for at least one input.
    mixer.Behaviour<AnimationMixerBehaviour>().Layers.at(0) = AnimationBlendMode::Blend;
    return mixer;
}

Playable& AnimationClipOverride::CreatePlayable(PlayableGraph& graph, Engine::SceneObject*) {
    // Resolved once, when the playable is made, and not again during its frames.
    const auto clip = OverrideClip.OrNamed("clip").Resolve<Engine::AnimationClip>(graph.Resolver);
    return graph.Add<Engine::AnimationClipBehaviour>(clip.Get());
}

} // namespace Korvalen::Timeline
