#pragma once

#include "character/props/CharacterPropEffectController.h"
#include "character/props/transports/RiderState.h"

namespace Korvalen::Engine {
class TrailRenderer;
}

namespace Korvalen::Brisklane {

/// The surfboard's wake. It watches whether the board is on the water, grows the trail after each landing, and holds
/// it still during a pause.
class SurfboardParticleSystemController : public CharacterPropEffectController {
public:
    Ref<Engine::ParticleSystem> SparksFX;
    Ref<Engine::ParticleSystem> WaterTrailBubblesFX;
    Ref<Engine::SceneObject> WaterSplashVFX;
    Ref<Engine::SceneObject> FoamSides;
    Ref<Engine::SceneObject> WaterTrailHolder;
    std::vector<Ref<Engine::TrailRenderer>> WaterTrailRenderers;

    /// The board has landed on the water, or has left it.
    Event<> OnEnableWaterFX, OnDisableWaterFX;

    void Init();
    void DeInit();
    void SetVFXAllowed(bool allowed) { _canPlayVFX = allowed; }
    void OnUpdate(float deltaTime) override;
    void OnAttach(const Ref<Engine::Transform>& rootTransform, const Ref<Character3DReference>& characterData) override;

    void PlayWaterTrail(bool wasPaused);
    void PauseWaterTrail();
    void StopWaterTrail();
    void RestoreTrailTime();
    void ResetTrail();

private:
    bool IsOnGround() const;
    bool ShouldPlayWaterFoamFX() const;
    bool CanResizeWaterTrail() const;
    void ResizeWaterTrail(float deltaTime);

    RiderState _rider;
    /// The trails' own lifetimes, from `Init` to `DeInit`.
    std::vector<float> _waterTrailTimes;
    float _pausedTime = 0;
    float _lastSplashFXPlayedTime = 0;
    /// Negative while the trail still waits to grow.
    float _trailEnablingTimer = -0.5f;
    bool _canPlayVFX = false;
};

} // namespace Korvalen::Brisklane
