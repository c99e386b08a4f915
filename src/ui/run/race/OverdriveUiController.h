#pragma once

#include "data/run/IRunnerHud.h"
#include "engine/scene/Component.h"
#include "media/audio/AudioEventObject.h"

namespace Korvalen::Engine {
class Image;
class ParticleSystem;
class RectTransform;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class GameActionButton;
class GameController;
class RunnerUiAnimationController;

/// The meter that pick-ups fill in a race, and the button that takes its place when it is full.
class OverdriveUiController : public Engine::Component, public IOverdriveHud {
public:
    static constexpr int PickupsToFill = 65;

    Ref<Brisklane::GameController> GameController;
    Ref<Brisklane::RunnerUiAnimationController> RunnerUiAnimationController;
    Ref<Engine::SceneObject> ProgressBarBackground;
    Ref<Engine::Image> ProgressBarImage;
    Ref<Engine::RectTransform> ProgressBarGlow;
    Ref<GameActionButton> ToggleButton;
    /// While it is ready, as it becomes ready, while it is in use, and as the meter fills.
    Ref<Engine::ParticleSystem> EnabledPS, ActivatedPS, CameraPS, ProgressPS;
    Audio::AudioEventObject AudioEventOnOverdriveEnabled;
    /// A loop, so it must be persistent.
    Audio::AudioEventObject AudioEventOnOverdriveActivated;
    Audio::AudioEventObject AudioEventOnOverdriveFinished;
    float ProgressGlowDuration = 0.5f;
    /// The follow camera's field of view during an overdrive.
    float CameraFov = 40;

    /// The hand points at the button the next time that it appears.
    bool CanShowTutorialHand = false;

    float OverdriveCameraFov() const override { return CameraFov; }
    void OnUpdate();
    bool IsOverDriveAvailableAndVisible() const;
    void PlayOverdriveCameraPS() override;
    void StopOverdriveCameraPS() override;
    void PlayOverdriveActivatedSfx() override { AudioEventOnOverdriveActivated.Play(); }
    void StopOverdriveActivatedSfx() override { AudioEventOnOverdriveActivated.Stop(true); }
    void PlayOverdriveFinishedSfx() override { AudioEventOnOverdriveFinished.Play(); }
    void PlayOverdriveEnabledPSIfNeeded();
    void StopOverdriveEnabledPS() override;
    void HideTutorialHand() override;

protected:
    void OnCreated() override;

private:
    void SetProgress(float progress);
    void SetButtonVisible(bool visible);
    void SetCharacterGlow(bool on);

    float _progressGlowTimer = 0;
};

} // namespace Korvalen::Brisklane
