#pragma once

#include "engine/scene/Component.h"
#include "media/audio/AudioEventObject.h"

namespace Korvalen::Brisklane {

class GameController;
class OverdriveController;
class SpeedBooster;

/// The speed change of the pads in a race. Part of each pad's change is kept until the next bump.
class SpeedBoosterController : public Engine::Component {
public:
    static constexpr float MinimumBoosterSpeedCorrectionHistory = 0;
    static constexpr float MaximumBoosterSpeedCorrectionHistory = 6;

    Ref<Brisklane::GameController> GameController;
    Ref<Brisklane::OverdriveController> OverdriveController;
    /// How long a pad goes on acting after the last contact.
    float BoosterSpeedDurationAfterPositiveHit = 1;
    float BoosterSpeedDurationAfterNegativeHit = 0.1f;

    float SpeedCorrection() const;
    void OnUpdate(float deltaTime);
    void ActivateOrExtendSpeedBoost(const Ref<SpeedBooster>& speedBooster);
    void DeactivateSpeedBoost();
    void ChangeBoosterSpeedCorrectionHistory(float change);
    void ActLikeMaximumSpeedBoosterIsActivated();

private:
    Ref<SpeedBooster> _activeSpeedBooster;
    float _effectTimer = 0;
    float _boosterSpeedCorrectionHistory = 0;
};

/// The sprint that the player fires in a race.
class OverdriveController : public Engine::Component {
public:
    /// Fill the overdrive's bar.
    static constexpr int NumberOfOverdrivePickups = 65;

    Ref<Brisklane::GameController> GameController;
    Ref<Brisklane::SpeedBoosterController> SpeedBoosterController;
    float EffectDuration = 4;
    float EffectTimer = 0;

    bool IsOverdriveEffectActive() const { return EffectTimer > 0; }
    void ActivateOverdrive();
    void DeactivateOverdrive();
    void OnUpdate(float deltaTime);
    void Reset() { EffectTimer = 0; }
};

/// The short slow-down that a race has in place of a crash.
class RaceCrashController : public Engine::Component {
public:
    Ref<Brisklane::GameController> GameController;
    float EffectDuration = 1;
    Audio::AudioEventObject AudioEventBump;
    Audio::AudioEventObject AudioEventBumpOrrin, AudioEventBumpLumi, AudioEventBumpPip, AudioEventBumpBodo,
        AudioEventBumpFerro;

    bool IsCrashEffectActive() const { return _effectTimer > 0; }
    void ActivateCrashEffect();
    void DeactivateCrashEffect() { _effectTimer = 0; }
    void OnUpdate(float deltaTime);
    void PlayBumpSfx();

private:
    float _effectTimer = 0;
};

} // namespace Korvalen::Brisklane
