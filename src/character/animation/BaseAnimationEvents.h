#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace Korvalen::Audio {
class AbstractAudioEventData;
class AudioEvent;
} // namespace Korvalen::Audio

namespace Korvalen::Brisklane {

class BaseGameState;

/// Base of the components that clips send their events to. It plays their sounds, and silences them when the game's
/// state changes. A class that overrides one of the hooks must call the one here.
class BaseAnimationEvents : public Engine::Component {
public:
    using Sound = Audio::AbstractAudioEventData;
    static constexpr int MaxLoopAudioEvents = 4;

    /// While false no sound starts.
    bool AudioEnabled = true;

    virtual void Reset() { ClearSounds(); }
    /// Carries out the requested stops; the owner calls it every frame.
    virtual void OnUpdate();
    void ClearSounds();

    void PlayOneShotAudioEvent(Sound* sound) { PlayOneShotAudioEvent(sound, 1); }
    void PlayOneShotAudioEvent(Sound* sound, float volume);
    void PlayOneShotAudioEventWithRandomVolume(Sound* sound, float minimum, float maximum);
    void PlayLoopAudioEvent(int slot, Sound* sound);
    /// The loop stops at the next `OnUpdate`, so one that is started again before then goes on without a break.
    void StopLoopAudioEvent(int slot) { Slot(slot).IsStopRequested = true; }

protected:
    void OnCreated() override;
    void OnDeactivated() override { ClearSounds(); }
    void OnDestroyed() override;

private:
    struct LoopSlot {
        Ref<Audio::AudioEvent> Event;
        bool IsStopRequested = false;

        void Stop();
    };

    /// A one-shot voice as lent: the pool may lend it to another once it has gone back.
    struct OneShot {
        Ref<Audio::AudioEvent> Event;
        unsigned TimesReturned = 0;

        bool IsOurs() const;
    };

    LoopSlot& Slot(int index);
    void OnGameStateChange(BaseGameState*, const Payload&) { ClearSounds(); }

    std::array<LoopSlot, MaxLoopAudioEvents> _loopAudioEvents;
    std::vector<OneShot> _audioEvents;
};

/// The receiver on the intro's camera and van.
class IntroAnimationEvents : public BaseAnimationEvents {};

} // namespace Korvalen::Brisklane
