#pragma once

#include "character/props/CharacterPropAnimationController.h"

namespace Korvalen::Audio {
class AudioEventData;
}

namespace Korvalen::Brisklane {

class SurfboardParticleSystemController;

/// The water world's board, with its wake and its sounds.
class SurfboardController : public CharacterPropAnimationController {
public:
    Ref<SurfboardParticleSystemController> PropFXController;
    Audio::AudioEventData* OnLandAudio = nullptr;
    Audio::AudioEventData* OnCrashAudio = nullptr;
    /// Follows the character while it surfs, and is parked under `WaterTrailHolderParent` otherwise.
    Ref<Engine::Transform> WaterTrailHolder;
    Ref<Engine::Transform> WaterTrailHolderParent;

    void Attach(Character3DReference& characterData) override;
    bool Stop(std::string_view name) override;
    void Hide() override;

    void AttachFX();
    void DetachFX();
    void PauseFX();
    void PlayFX(bool fromPauseOrEnter);
    void StopFX(bool runEnd);
    void PlayCrashSFX() { PlayAudioEvent(OnCrashAudio); }

private:
    static void PlayAudioEvent(Audio::AudioEventData* sound);
    void OnEnableWaterTrailFX();
    void OnDisableWaterTrailFX() { StopFX(false); }

    Ref<Engine::Transform> _rootTransform;
    bool _isBoardAttached = false;
};

} // namespace Korvalen::Brisklane
