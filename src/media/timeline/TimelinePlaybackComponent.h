#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class PlayableDirector;
}

namespace Korvalen::Timeline {

namespace PlayableDirectorExtensions {
/// Shows the first frame and stops.
void StopAndReset(Engine::PlayableDirector& director);
} // namespace PlayableDirectorExtensions

/// Decides what the `PlayableDirector` beside it leaves behind when it stops or is deactivated.
class TimelinePlaybackComponent : public Engine::Component {
public:
    enum class PlaybackStopBehaviour { None, ForceFirstFrame, ForceLastFrame, Destroy };

    PlaybackStopBehaviour BehaviourOnDeactivated = PlaybackStopBehaviour::None;
    PlaybackStopBehaviour BehaviourOnStop = PlaybackStopBehaviour::None;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Apply(PlaybackStopBehaviour behaviour);

    Ref<Engine::PlayableDirector> _timeline;
};

} // namespace Korvalen::Timeline
