/*
 * Ties timeline clips, their playables and the track mixers together. The engine's clip is noted
 * on the clip asset, and the asset on its behaviour, so that a mixer can get from an input back to
 * the clip's times. Mixers take their stop and destroy settings from the graph's resolver and
 * revert the track's changes accordingly.
 */
#include "media/timeline/TrackBases.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"

namespace Korvalen::Timeline {

DESCRIBE(TimelineClipBase, Engine::PlayableAsset) {}
DESCRIBE(TrackAssetBase, Engine::TrackAsset) {}

Playable& TimelineClipBase::CreatePlayable(PlayableGraph& graph, Engine::SceneObject*) {
    Playable& playable = CreateScriptPlayable(graph);
    // ClipOf reads this back. It is set in the final method, so an override of
    // CreateScriptPlayable cannot leave it out.
    playable.Behaviour<PlayableBehaviourBase>().ClipReference = this;
    return playable;
}

Playable& TimelineClipBase::CreateScriptPlayable(PlayableGraph& graph) {
    return graph.Add<PlayableBehaviourBase>();
}

const Playable* FirstActiveInput(const Playable& mixer) {
    for (const Playable* input : mixer.Inputs()) {
        // Goes by order, not by size: with weights 0, 0.4 and 0.6 the second input is returned.
        if (input->Weight > 0) return input;
    }
    return nullptr;
}

void MixerBehaviourBase::OnGraphStart(Playable& mixer) {
    TakePlayerBehaviours(mixer.Graph());
}

void MixerBehaviourBase::OnGraphStop(Playable&) {
    if (StopBehaviour == StopPlaybackBehaviour::Revert) RevertChanges();
}

void MixerBehaviourBase::OnPlayableDestroy(Playable& mixer) {
    // A graph that was only ever evaluated has had no start.
    TakePlayerBehaviours(mixer.Graph());
    if (DestroyBehaviour == DestroyPlaybackBehaviour::Revert) RevertChanges();
}

void MixerBehaviourBase::TakePlayerBehaviours(const PlayableGraph& graph) {
    // Without such a player both fields keep their values, at first ForceFirstFrame and Revert, so
    // destroying the mixer then reverts while stopping it does not.
    if (const auto player = graph.Resolver.As<ITimelineDirector>()) {
        StopBehaviour = player->StopBehaviour;
        DestroyBehaviour = player->DestroyBehaviour;
    }
}

Playable& TrackAssetBase::CreatePlayable(PlayableGraph& graph, Engine::SceneObject* owner,
                                         const Engine::TimelineClip& clip) {
    // Comes before the base call, so that a playable made there can already ask its clip for
    // times. Other kinds of asset pass through unchanged.
    if (auto* asset = Engine::CastTo<TimelineClipBase>(clip.Asset.get())) asset->ParentClip = &clip;
    return TrackAsset::CreatePlayable(graph, owner, clip);
}

} // namespace Korvalen::Timeline
