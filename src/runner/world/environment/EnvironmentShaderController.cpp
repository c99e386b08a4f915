/*
 * Holds the environment on show and passes its fog, bend, glow and underwater values to global
 * shader properties. StartRun applies a first environment; from then on UpdateEnvironment measures
 * the way to the blend point and drives both the world blend and the underwater fade. A world
 * blend takes its progress from the runner's distance, not from time. The bend of the track runs
 * on a timer of its own through LerpToNextBendIfPossible, yet writes the same WorldCurvatureFactor
 * as the world blend.
 */
#include "runner/world/environment/EnvironmentShaderController.h"

#include "data/run/GameTime.h"
#include "engine/assets/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/render/WorldBend.h"
#include "runner/GameController.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/controllers/DefaultWorldController.h"

namespace Korvalen::Brisklane {

namespace {

using Engine::PropertyId;
using Engine::Shader;

const PropertyId NearFogColorId("_NearFogColor");
const PropertyId FogParametersId("_FogParameters");
const PropertyId FogParameters2Id("_FogParameters2");
const PropertyId TunnelGlowId("_TunnelGlowValue");
const PropertyId UnderwaterFactorId("_UnderwaterFactor");
const PropertyId CharacterPositionZId("_CharacterPositionZ");
const PropertyId GameTimeId("_GameTime");

} // namespace

DESCRIBE(EnvironmentShaderController, ActiveComponent) {
    FIELD(EnvironmentConfig);
    FIELD(DefaultEnvironmentConfig);
    FIELD(EnvironmentConfigBlendingAC);
    FIELD(TunnelGlowBlendingAC);
}

void EnvironmentShaderController::Init() {
    Shader::WarmUpAll();
    EndRun();
    PushEnvironment();
}

void EnvironmentShaderController::StartRun(const Brisklane::EnvironmentConfig& environment, Vector3 forward,
                                           Vector3 position, WorldConfig* startWorld) {
    // ApplyEnvironmentConfig reports an unload through _streaming if a blend is still running, so
    // this has to be set first.
    if (const auto game = GameController::Instance()) _streaming = game->WorldStreamingController;
    _continueBlending = false;
    _underwaterStatus = EffectFadeStatus::Inactive;
    _currentBlendTime = Math::Infinity;
    // With the target equal to the bend at the start, no bend change begins until a different
    // target arrives.
    _endRaceLerp = environment.WorldCurvatureFactor;
    ApplyEnvironmentConfig(environment, startWorld);
    UpdateEnvironment(forward, position, false);
}

void EnvironmentShaderController::EndRun() {
    Shader::Globals().SetFloat(TunnelGlowId, 1);
    Shader::Globals().SetFloat(UnderwaterFactorId, 0);
    ToggleUnderwaterEffect(false);
}

void EnvironmentShaderController::ApplyEnvironmentConfig(const Brisklane::EnvironmentConfig& environment,
                                                         WorldConfig* world) {
    _newEnvironment = environment;
    // Blending an environment with itself copies just the fields that Lerp covers; the horizon's
    // elements and tiling are copied separately.
    EnvironmentConfig.Lerp(environment, environment, 0);
    EnvironmentConfig.HorizonElements = environment.HorizonElements;
    EnvironmentConfig.TilableBackground = environment.TilableBackground;

    // A switch in the middle of a blend still has an outgoing world, which gets a hard unload here
    // because the soft unload in UpdateBlend will no longer reach it. This must happen before
    // _activeSideWorldConfig is overwritten.
    if (_isBlendingInProgress && _activeSideWorldConfig) _streaming->OnHardWorldUnload(*_activeSideWorldConfig);
    if (!_continueBlending) _isBlendingInProgress = false;

    Shader::Globals().SetFloat(TunnelGlowId, 0);
    PushEnvironment();
    _activeSideWorldConfig = world;
}

void EnvironmentShaderController::StartCameraBlend(const Brisklane::BlendingConfig& blending, Vector3 position) {
    BlendingConfig = blending;
    ActiveBlendPosition = position;
}

void EnvironmentShaderController::StartBlendingToNewEnvironmentConfig(const Brisklane::EnvironmentConfig& environment) {
    if (_isBlendingInProgress)
        throw Engine::InvalidOperationError("Blending already in progress when trying to blend again! True");

    Shader::Globals().SetFloat(TunnelGlowId, 1);
    _newEnvironment = environment;
    // The blend starts from what is on show now, including any bend the track has set, not from
    // the config the world began with.
    _oldEnvironment = EnvironmentConfig;
    _isBlendingInProgress = true;
    if (_activeSideWorldConfig) _activeSideWorldConfig->DefaultWorldController->OnSoftWorldUnloadStart();
}

void EnvironmentShaderController::SwitchToNewHorizonTemplate() {
    EnvironmentConfig.HorizonElements = _newEnvironment.HorizonElements;
    EnvironmentConfig.BackgroundPanSpeed = _newEnvironment.BackgroundPanSpeed;
    EnvironmentConfig.TilableBackground = _newEnvironment.TilableBackground;
    EnvironmentConfig.WidestHorizonElementBounds = _newEnvironment.WidestHorizonElementBounds;
}

void EnvironmentShaderController::UpdateEnvironment(Vector3 forward, Vector3 position, bool gameOver) {
    // Sign and distance are stored apart and multiplied in UpdateBlend: 20 units before the blend
    // point count as 20, and 20 units past it as -20.
    BlendingConfig.PlayerToTunelDirection = Math::Sign(glm::dot(forward, ActiveBlendPosition - position));
    BlendingConfig.DistanceToActiveBlendPosition = glm::distance(position, ActiveBlendPosition);
    if (_isBlendingInProgress) UpdateBlend();
    if (_underwaterStatus != EffectFadeStatus::Inactive) UpdateUnderwaterFade(GameTime::DeltaTime());

    Shader::Globals().SetFloat(CharacterPositionZId, position.z);
    // Once the game is over, the shaders' clock keeps its last value.
    if (!gameOver) Shader::Globals().SetFloat(GameTimeId, GameTime::Time());
}

void EnvironmentShaderController::UpdateBlend() {
    const auto& blend = BlendingConfig;
    const float ahead = blend.DistanceToActiveBlendPosition * blend.PlayerToTunelDirection;

    // The distance ahead falls as the runner advances, so the range runs downwards. With
    // EnvironmentBegin 40 and EnvironmentEnd -10, being 15 ahead gives (40 - 15) / 50 = 0.5 as
    // input for the curve.
    const float progress = Math::InverseLerp(blend.EnvironmentBegin, blend.EnvironmentEnd, ahead);
    EnvironmentConfig.Lerp(_oldEnvironment, _newEnvironment, EnvironmentConfigBlendingAC.Evaluate(progress));
    PushEnvironment();

    // The ends are swapped, so the input falls from 1 at GlowBegin to 0 at GlowEnd: with 30 and
    // 10, being 15 ahead gives 0.25.
    const float glow = TunnelGlowBlendingAC.Evaluate(Math::InverseLerp(blend.GlowEnd, blend.GlowBegin, ahead));
    if (_activeSideWorldConfig) _streaming->OnSoftWorldBlendingGlowChange(*_activeSideWorldConfig, glow);
    Shader::Globals().SetFloat(TunnelGlowId, glow);
    // The pointer is cleared as it is handed over, so the outgoing world is unloaded once and gets
    // no further glow changes. In a continued blend the pointer already names the newly applied
    // world, which must stay loaded.
    if (glow <= 0 && _activeSideWorldConfig && !_continueBlending)
        _streaming->OnSoftWorldUnload(*std::exchange(_activeSideWorldConfig, nullptr));

    // Environment and glow must both have reached their ends, so the lower of the two distances
    // decides. Until then another blend is refused.
    if (ahead <= std::min(blend.EnvironmentEnd, blend.GlowEnd)) _isBlendingInProgress = _continueBlending = false;
}

void EnvironmentShaderController::LerpToNextBendIfPossible(Vector4 target, float deltaTime) {
    const Vector4 change = target - _endRaceLerp;
    // The squared length is compared, so 1e-10 stands for a change of 0.00001. No new target is
    // taken during a world blend, because UpdateBlend writes the same factor. As _endRaceLerp then
    // stays unchanged, a later call with that target still notices the difference.
    if (!_isBlendingInProgress && glm::dot(change, change) >= 1e-10f) {
        _currentBlendTime = 0;
        // Starting from the current factor lets a new target take over halfway through an earlier
        // change without a jump.
        _startRaceLerp = EnvironmentConfig.WorldCurvatureFactor;
        _endRaceLerp = target;
    }
    if (_currentBlendTime > MaxBlendTime) return;

    EnvironmentConfig.WorldCurvatureFactor = Math::Lerp(_startRaceLerp, _endRaceLerp, _currentBlendTime / MaxBlendTime);
    SetWorldCurvatureEnabled(true);
    _currentBlendTime += deltaTime;
}

void EnvironmentShaderController::PushEnvironment() {
    PrecomputeFogParameters();
    SetWorldCurvatureEnabled(true);
}

// Works out the divisions once here and hands over the results. The default distances 5, 40 and 80
// give 1/35 at the end of the first vector, and 1/75, 1/40, 35 and 1/35 in the second. The three
// distances must differ, as equal ones mean a division by zero.
void EnvironmentShaderController::PrecomputeFogParameters() {
    const float start = EnvironmentConfig.FogStartDistance;
    const float firstEnd = EnvironmentConfig.FirstFogEndDistance;
    const float secondEnd = EnvironmentConfig.SecondFogEndDistance;
    const float firstLength = firstEnd - start;

    Engine::PropertyBlock& globals = Shader::Globals();
    globals.SetColor(NearFogColorId, EnvironmentConfig.NearFogColor);
    globals.SetVector(FogParametersId, {start, firstEnd, secondEnd, 1 / firstLength});
    globals.SetVector(FogParameters2Id,
                      {1 / (secondEnd - start), 1 / (secondEnd - firstEnd), firstLength, 1 / firstLength});
}

// Turning the bend off sends zeros but leaves EnvironmentConfig alone, so turning it on again
// restores the bend. The distance is sent as its reciprocal, 100 as 0.01.
void EnvironmentShaderController::SetWorldCurvatureEnabled(bool enabled) {
    Engine::WorldBend::SetGlobals(enabled ? EnvironmentConfig.WorldCurvatureFactor : Vector4(0),
                                  enabled ? 1 / EnvironmentConfig.WorldCurvatureDistance : 0);
}

void EnvironmentShaderController::FadeInUnderwaterEffect(float seconds, const Engine::Curve& curve) {
    ToggleUnderwaterEffect(true);
    FadeUnderwaterEffect(EffectFadeStatus::FadeIn, seconds, curve);
}

// The keyword stays on here, or the effect would vanish at once; UpdateUnderwaterFade switches it
// off when the time is used up.
void EnvironmentShaderController::FadeOutUnderwaterEffect(float seconds, const Engine::Curve& curve) {
    FadeUnderwaterEffect(EffectFadeStatus::FadeOut, seconds, curve);
}

void EnvironmentShaderController::FadeUnderwaterEffect(EffectFadeStatus status, float seconds,
                                                       const Engine::Curve& curve) {
    _underwaterStatus = status;
    _underwaterFadeTime = seconds;
    _underwaterFadeCurve = curve;
    _underwaterFadeTimer = 0;
}

void EnvironmentShaderController::UpdateUnderwaterFade(float deltaTime) {
    const bool isFadingOut = _underwaterStatus == EffectFadeStatus::FadeOut;
    if (_underwaterFadeTimer > _underwaterFadeTime) {
        if (isFadingOut) ToggleUnderwaterEffect(false);
        _underwaterStatus = EffectFadeStatus::Inactive;
        return;
    }
    const float progress = Math::InverseLerp(0, _underwaterFadeTime, _underwaterFadeTimer);
    // A fade-out walks the curve backwards: a quarter of the way through, the curve is read at
    // 0.75.
    Shader::Globals().SetFloat(UnderwaterFactorId,
                               _underwaterFadeCurve.Evaluate(isFadingOut ? 1 - progress : progress));
    _underwaterFadeTimer += deltaTime;
}

void EnvironmentShaderController::ToggleUnderwaterEffect(bool enabled) {
    if (enabled)
        Shader::GlobalKeywords().Enable("UNDERWATER");
    else
        Shader::GlobalKeywords().Disable("UNDERWATER");
}

void EnvironmentShaderController::ToggleCameraRenderType() {
    using enum Engine::OpaqueSortMode;
    auto& mode = Need(Engine::Camera::Main()).OpaqueSort;
    // The cycle is FrontToBack, NoDistanceSort, Default and then FrontToBack again.
    mode = mode == FrontToBack ? NoDistanceSort : mode == NoDistanceSort ? Default : FrontToBack;
}

} // namespace Korvalen::Brisklane
