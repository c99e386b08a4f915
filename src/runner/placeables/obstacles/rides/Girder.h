#pragma once

#include "media/audio/AudioEventObject.h"
#include "runner/placeables/obstacles/moving/ObstacleWithLights.h"

namespace Korvalen::Audio {
class AudioEvent;
class AudioEventData;
} // namespace Korvalen::Audio

namespace Korvalen::Brisklane {

/// A beam that a runner on a board or cart grinds along. A row of girders is one slide, with one landing and one sound.
class Girder : public ObstacleWithLights {
public:
    Audio::AudioEventData* AudioEventSlideObject = nullptr;
    Audio::AudioEventObject AudioEventLand;

    /// The girder that the runner slides on.
    static Ref<Girder>& ActiveGirder();

    ObstacleCollisionConfig CollisionConfig() const override { return ObstacleCollisionConfig::Both; }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;
    void OnCustomTriggerEnter(CollidableObject& collidable) override;
    void OnCustomTriggerExit(CollidableObject& collidable) override;

    /// The slide's sound while this girder has one.
    const Ref<Audio::AudioEvent>& SlideSound() const { return _audioEventSlide; }

private:
    void StartSlide();
    void EndSlide();
    void StartSlideAudioEffect();
    void StopSlideAudioEffect();

    Ref<Audio::AudioEvent> _audioEventSlide;
};

} // namespace Korvalen::Brisklane
