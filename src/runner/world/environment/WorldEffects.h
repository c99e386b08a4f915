#pragma once

#include "engine/scene/SceneObject.h"

namespace Korvalen::Engine {
class ParticleSystem;
class Renderer;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// The snow and the icy vignette of a frozen world.
class FrozenWorldController : public Engine::Component {
public:
    std::vector<Ref<Engine::Renderer>> VignetteRenderers;
    Ref<Engine::ParticleSystem> SnowPS;
    /// Moves under the camera.
    Ref<Engine::Transform> FrozenWorldGroup;
    bool UseVignette = false;

    void Enable(const Ref<Engine::Transform>& camera);
    void Disable();
    void StartEffect();
    void EndEffect(bool instant);
    void StartHiddingVignette() { _vignetteEffectEnabled = false; }
    void OnUpdate(float deltaTime);
    /// The vignette's strength, from 0 to 1.
    float Progress() const { return _progress; }

private:
    void ShowVignette(bool visible);
    void SetIntensity(float intensity);

    bool _vignetteEffectEnabled = false;
    float _progress = 0;
};

class SpaceController : public Engine::Component {
public:
    Ref<Engine::ParticleSystem> SpaceDust;

    void Play();
    void Stop();
    void Reset() { Stop(); }
};

/// Rays of light that keep their distance from the camera.
class UnderwaterVfxController : public Engine::Component {
public:
    Ref<Engine::SceneObject> LightRays;
    Vector3 Offset{0};

    void Init(const Ref<Engine::Transform>& camera) { _camera = camera; }
    void Play() { LightRays->SetActive(true); }
    void Stop() { LightRays->SetActive(false); }
    void Reset() { Stop(); }
    void OnUpdate();

private:
    Ref<Engine::Transform> _camera;
};

/// Streaks of wind that keep their distance from the runner.
class WindLanesController : public Engine::Component {
public:
    Ref<Engine::ParticleSystem> WindLanes;
    Ref<Engine::ParticleSystem> WindBlowing;
    Vector3 Offset{0};

    void Play();
    void Stop();
    void Reset() { Stop(); }
    void OnUpdate();
};

} // namespace Korvalen::Brisklane
