/*
 * Declares the controller that carries one live environment through a run: set outright, blended
 * over distance into the next, and bent over time to suit the track. EnvironmentConfig is the
 * result that goes to the shaders, while _oldEnvironment and _newEnvironment are the two ends of a
 * world blend. Init comes first, then StartRun, repeated calls of UpdateEnvironment, and EndRun.
 */
#pragma once

#include "engine/core/math/Curve.h"
#include "foundation/util/ActiveComponent.h"
#include "runner/world/environment/EnvironmentConfig.h"

namespace Korvalen::Brisklane {

class WorldConfig;
class WorldStreamingController;

enum class EffectFadeStatus { Inactive, FadeIn, FadeOut };

/// Owns the environment that is being shown, blends it from world to world, and hands it to the shaders.
class EnvironmentShaderController : public ActiveComponent {
public:
    /// Seconds in which a race track changes its bend.
    static constexpr float MaxBlendTime = 3.5f;
    static constexpr const char* IntensityVariableName = "_Intensity";
    static constexpr const char* AddShaderVariableName = "_Add";
    static constexpr const char* CoinBrightnessVariableName = "_CoinBrightness";

    // The field has the same name as its type and hides it inside the class, hence the Brisklane::
    // wherever the type is meant.
    Brisklane::EnvironmentConfig EnvironmentConfig;
    /// For the screens outside a run.
    Brisklane::EnvironmentConfig DefaultEnvironmentConfig;
    Engine::Curve EnvironmentConfigBlendingAC = Engine::Curve::EaseInOut(0, 0, 1, 1);
    Engine::Curve TunnelGlowBlendingAC = Engine::Curve::Linear(0, 0, 1, 1);

    Brisklane::BlendingConfig BlendingConfig;
    Vector3 ActiveBlendPosition{0};

    void Init();
    void StartRun(const Brisklane::EnvironmentConfig& environment, Vector3 forward, Vector3 position,
                  WorldConfig* startWorld);
    void UpdateEnvironment(Vector3 forward, Vector3 position, bool gameOver);
    void EndRun();

    /// Switches at once. `world` may be none.
    void ApplyEnvironmentConfig(const Brisklane::EnvironmentConfig& environment, WorldConfig* world);
    void ApplyDefaultEnvironmentConfig() { ApplyEnvironmentConfig(DefaultEnvironmentConfig, nullptr); }
    /// Says where the next blend takes place.
    void StartCameraBlend(const Brisklane::BlendingConfig& blending, Vector3 position);
    // Call StartCameraBlend first, or the progress is measured against the previous blend point.
    // Throws if a blend is still running.
    void StartBlendingToNewEnvironmentConfig(const Brisklane::EnvironmentConfig& environment);
    /// Lets a running blend outlast the next immediate switch.
    void TryToContinueBlending() { _continueBlending = _isBlendingInProgress; }
    bool IsBlendingInProgress() const { return _isBlendingInProgress; }
    void SwitchToNewHorizonTemplate();

    void LerpToNextBendIfPossible(Vector4 target, float deltaTime);
    void SetWorldCurvatureEnabled(bool enabled);
    void PrecomputeFogParameters();

    void FadeInUnderwaterEffect(float seconds, const Engine::Curve& curve);
    void FadeOutUnderwaterEffect(float seconds, const Engine::Curve& curve);
    static void ToggleUnderwaterEffect(bool enabled);
    static void ToggleCameraRenderType();

private:
    void FadeUnderwaterEffect(EffectFadeStatus status, float seconds, const Engine::Curve& curve);
    void UpdateUnderwaterFade(float deltaTime);
    void UpdateBlend();
    void PushEnvironment();

    Dep<WorldStreamingController> _streaming;
    Brisklane::EnvironmentConfig _oldEnvironment;
    Brisklane::EnvironmentConfig _newEnvironment;
    // The world on show, which becomes the outgoing one during a blend. Null under the default
    // environment, and from the outgoing world's soft unload until the next environment is
    // applied.
    WorldConfig* _activeSideWorldConfig = nullptr;
    bool _isBlendingInProgress = false;
    bool _continueBlending = false;

    // Infinity lies beyond MaxBlendTime and so means that no bend change is running.
    float _currentBlendTime = Math::Infinity;
    Vector4 _startRaceLerp{0};
    Vector4 _endRaceLerp{0};

    EffectFadeStatus _underwaterStatus = EffectFadeStatus::Inactive;
    float _underwaterFadeTime = 0;
    float _underwaterFadeTimer = 0;
    Engine::Curve _underwaterFadeCurve;
};

} // namespace Korvalen::Brisklane
