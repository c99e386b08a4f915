#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Audio {

class AbstractAudioEventData;
class AudioEvent;

/// Plays a sound from its activation on, and fades it out when it is deactivated.
class AudioEventBehaviour : public Engine::Component {
public:
    AbstractAudioEventData* AudioEventData = nullptr;
    float Volume = 1;
    float Pitch = 1;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnEventDestroy(AudioEvent* event);

    Ref<AudioEvent> _audioEvent;
};

} // namespace Korvalen::Audio
