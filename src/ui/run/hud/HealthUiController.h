#pragma once

#include "engine/scene/Component.h"
#include "media/audio/AudioEventObject.h"

namespace Korvalen::Engine {
class Image;
class ParticleSystem;
class RectTransform;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class GameController;
class RunnerUiAnimationController;

/// The breath that is left in a survival run.
class HealthUiController : public Engine::Component {
public:
    Ref<Brisklane::GameController> GameController;
    Ref<Brisklane::RunnerUiAnimationController> RunnerUiAnimationController;
    Ref<Engine::Image> ProgressBarImage;
    Ref<Engine::RectTransform> ProgressBarGlow;
    Ref<Engine::ParticleSystem> ProgressPS;
    Audio::AudioEventObject AudioEventObjectAlmostEmpty;
    float BlinkingHealthTreshold = 15;

    void Reset() { _healthBlinking = false; }
    void OnUpdate();
    /// One icon for each unit flies to the bar, in quick succession.
    void SetCheckpointWaterGain(float amount);
    void PlayHealthBlinkingSFX() { AudioEventObjectAlmostEmpty.Play(); }

private:
    void SetProgress(float progress);
    void SetBlinking(bool blinking);
    void FlyCheckpointWater();

    bool _healthBlinking = false;
    float _checkpointWaterCount = 0;
    float _checkpointTimer = 0;
};

/// Marks the icon of a health pick-up.
class HealthPickUpUIController : public Engine::Component {};

} // namespace Korvalen::Brisklane
