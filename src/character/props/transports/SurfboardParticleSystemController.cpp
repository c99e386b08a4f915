/*
 * Runs the wake from the state of the rider. Each OnUpdate plays or stops the bubbles and the
 * sparks, and passes along the two water events, which the surfboard's controller answers with
 * PlayWaterTrail and StopWaterTrail. A timer shared by ResetTrail and ResizeWaterTrail delays and
 * then scales the trail. Pausing and resuming overwrite the trail lifetimes, so Init records them
 * first and DeInit puts them back.
 */
#include "character/props/transports/SurfboardParticleSystemController.h"

#include "character/model/CharacterRigController.h"
#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"
#include "engine/render/effects/TrailRenderer.h"

namespace Korvalen::Brisklane {
namespace {

// In seconds: the shortest gap between two times that PlayWaterTrail itself switches the trail
// holder on.
constexpr float SplashFXRefreshRate = 0.35f;
// A rig at a local height of 0.1 counts as on the ground, one at 0.15 does not.
constexpr float GroundedLimitPosition = 0.15f;
/// After a landing the trail waits this long, and then takes as long again to grow.
constexpr float TrailTimerLimit = 0.5f;
/// How long the points from before a pause stay after it.
constexpr float SecondsAfterPause = 1;
constexpr const char* RestoreCall = "RestoreTrailTime";

} // namespace

DESCRIBE(SurfboardParticleSystemController, CharacterPropEffectController) {
    FIELD(SparksFX);
    REQUIRED(WaterTrailBubblesFX);
    REQUIRED(WaterSplashVFX);
    REQUIRED(FoamSides);
    REQUIRED(WaterTrailHolder);
    FIELD(WaterTrailRenderers);
    // CallLater names this method by the string in RestoreCall, so the two have to match.
    METHOD(RestoreTrailTime);
}

void SurfboardParticleSystemController::Init() {
    WaterTrailBubblesFX->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
    StopWaterTrail();
    for (const auto& trail : WaterTrailRenderers) {
        _waterTrailTimes.push_back(trail->Lifetime);
        trail->Clear();
    }
}

void SurfboardParticleSystemController::DeInit() {
    ResetTrail();
    // Has to run before the list is cleared, as RestoreTrailTime does nothing once it holds fewer
    // times than there are trails.
    RestoreTrailTime();
    _waterTrailTimes.clear();
    CancelCalls(RestoreCall);
}

bool SurfboardParticleSystemController::IsOnGround() const {
    return _rider.Rig().GetTransform().LocalPosition().y < GroundedLimitPosition;
}

bool SurfboardParticleSystemController::ShouldPlayWaterFoamFX() const {
    return _canPlayVFX && !_rider.IsOnGirder() && !_rider.Crashed() && !_rider.InAirAnimation() && IsOnGround();
}

bool SurfboardParticleSystemController::CanResizeWaterTrail() const {
    return _canPlayVFX && IsOnGround() && !_rider.Crashed() && _trailEnablingTimer <= TrailTimerLimit;
}

void SurfboardParticleSystemController::OnUpdate(float deltaTime) {
    PlayOrStopParticleSystem(WaterTrailBubblesFX, ShouldPlayWaterFoamFX(), OnEnableWaterFX, OnDisableWaterFX);
    PlayOrStopParticleSystem(SparksFX, _rider.IsGrinding());
    if (CanResizeWaterTrail()) ResizeWaterTrail(deltaTime);
}

void SurfboardParticleSystemController::ResizeWaterTrail(float deltaTime) {
    // Runs from -0.5: at -0.2 the trail still waits, at 0.25 its scale is 0.5, and from 0.5 on it
    // is 1. Time in the air does not count, since CanResizeWaterTrail asks for the ground.
    _trailEnablingTimer += deltaTime;
    if (_trailEnablingTimer < 0) return;

    WaterTrailHolder->SetActive(true);
    WaterTrailHolder->GetTransform().SetLocalScale(Vector3(Math::Clamp01(_trailEnablingTimer / TrailTimerLimit)));
}

void SurfboardParticleSystemController::PlayWaterTrail(bool wasPaused) {
    if (!ShouldPlayWaterFoamFX()) return;

    const float now = Engine::Time::Now();
    WaterSplashVFX->SetActive(!wasPaused);
    FoamSides->SetActive(true);
    if (wasPaused) {
        // Paused at 10 s and resumed at 14 s, the lifetime becomes 5 s, so a point laid just
        // before the pause lasts until 15 s, when the delayed call restores the usual lifetime.
        for (const auto& trail : WaterTrailRenderers) trail->Lifetime = now - _pausedTime + SecondsAfterPause;
        CallLater(RestoreCall, SecondsAfterPause);
    } else {
        RestoreTrailTime();
    }
    for (const auto& trail : WaterTrailRenderers) trail->Emitting = true;

    // A landing 0.2 s after the last switch-on skips this, and ResizeWaterTrail switches the
    // holder on once its wait is over.
    if (now - _lastSplashFXPlayedTime >= SplashFXRefreshRate) {
        WaterTrailHolder->SetActive(true);
        _lastSplashFXPlayedTime = now;
    }
}

void SurfboardParticleSystemController::PauseWaterTrail() {
    // A restore still pending from an earlier resume would end the infinite lifetime in the middle
    // of this pause.
    CancelCalls(RestoreCall);
    if (!ShouldPlayWaterFoamFX()) return;

    for (const auto& trail : WaterTrailRenderers) trail->Lifetime = Math::Infinity;
    _pausedTime = Engine::Time::Now();
}

void SurfboardParticleSystemController::StopWaterTrail() {
    for (const auto& object : {WaterTrailHolder, WaterSplashVFX, FoamSides}) object->SetActive(false);
    ResetTrail();
    for (const auto& trail : WaterTrailRenderers) trail->Emitting = false;
}

void SurfboardParticleSystemController::RestoreTrailTime() {
    if (_waterTrailTimes.size() < WaterTrailRenderers.size()) return;
    for (size_t index = 0; index < WaterTrailRenderers.size(); ++index)
        WaterTrailRenderers[index]->Lifetime = _waterTrailTimes[index];
}

void SurfboardParticleSystemController::ResetTrail() {
    _trailEnablingTimer = -TrailTimerLimit;
    WaterTrailHolder->GetTransform().SetLocalScale(Math::Zero);
}

void SurfboardParticleSystemController::OnAttach(const Ref<Engine::Transform>& rootTransform,
                                                 const Ref<Character3DReference>& characterData) {
    CharacterPropEffectController::OnAttach(rootTransform, characterData);
    if (characterData) _rider.Bind(*characterData);
}

} // namespace Korvalen::Brisklane
