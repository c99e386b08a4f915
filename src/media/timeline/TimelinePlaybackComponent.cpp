/*
 * Applies one chosen behaviour when the neighbouring director stops, and another when this
 * component is deactivated. The listener is in place only from activation to deactivation. Both
 * routes can end in `Apply`, which shows a frame or destroys the owner.
 */
#include "media/timeline/TimelinePlaybackComponent.h"

#include "engine/anim/timeline/PlayableDirector.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Timeline {

DESCRIBE_ENUM(TimelinePlaybackComponent::PlaybackStopBehaviour, None, ForceFirstFrame, ForceLastFrame, Destroy);

DESCRIBE(TimelinePlaybackComponent, Engine::Component) {
    FIELD(BehaviourOnDeactivated);
    FIELD(BehaviourOnStop);
}

void PlayableDirectorExtensions::StopAndReset(Engine::PlayableDirector& director) {
    director.SetTime(0);
    director.InitialTime = 0;
    director.Evaluate();
    director.Stop();
}

void TimelinePlaybackComponent::OnCreated() {
    _timeline = GetComponent<Engine::PlayableDirector>();
    if (!_timeline) throw Engine::MissingObjectError("TimelinePlaybackComponent needs a timeline component.");
}

void TimelinePlaybackComponent::OnActivated() {
    if (_timeline) _timeline->Stopped.Add(this, [this](Engine::PlayableDirector*) { Apply(BehaviourOnStop); });
}

void TimelinePlaybackComponent::OnDeactivated() {
    if (!_timeline) return;
    // Removed first, because `StopAndReset` stops the director and could otherwise set off
    // `BehaviourOnStop` as well.
    _timeline->Stopped.RemoveAll(this);
    if (BehaviourOnDeactivated == PlaybackStopBehaviour::ForceFirstFrame)
        PlayableDirectorExtensions::StopAndReset(*_timeline);
    else
        Apply(BehaviourOnDeactivated);
}

void TimelinePlaybackComponent::Apply(PlaybackStopBehaviour behaviour) {
    if (behaviour == PlaybackStopBehaviour::None) return;
    if (behaviour == PlaybackStopBehaviour::Destroy) return Engine::Destroy(&Owner());
    // `None` and `Destroy` have returned by now, so what is not the last frame is the first.
    _timeline->SetTime(behaviour == PlaybackStopBehaviour::ForceLastFrame ? _timeline->Duration() : 0);
    _timeline->Evaluate();
}

} // namespace Korvalen::Timeline
