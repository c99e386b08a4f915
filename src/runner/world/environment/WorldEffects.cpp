/*
 * Runs the snow, dust, light and wind effects of special worlds. The light rays and the wind
 * follow the camera or the runner along the forward axis, with Offset added on each update.
 * FrozenWorldController is the one with a course over time: StartEffect and EndEffect set the aim,
 * and OnUpdate moves _progress towards it and passes it to the vignette renderers.
 */
#include "runner/world/environment/WorldEffects.h"

#include "engine/assets/Describe.h"
#include "engine/render/effects/ParticleSystem.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/environment/EnvironmentShaderController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float VignetteFadeInSeconds = 1;
constexpr float VignetteFadeOutSeconds = 9;

} // namespace

DESCRIBE(FrozenWorldController, Engine::Component) {
    REQUIRED(SnowPS);
    REQUIRED(FrozenWorldGroup);
    FIELD(VignetteRenderers);
}

DESCRIBE(SpaceController, Engine::Component) {
    REQUIRED(SpaceDust);
}

DESCRIBE(UnderwaterVfxController, Engine::Component) {
    REQUIRED(LightRays);
    FIELD(Offset);
}

DESCRIBE(WindLanesController, Engine::Component) {
    REQUIRED(WindLanes);
    REQUIRED(WindBlowing);
    FIELD(Offset);
}

void FrozenWorldController::Enable(const Ref<Engine::Transform>& camera) {
    FrozenWorldGroup->SetParent(camera, Engine::Keep::Local);
    SetIntensity(0);
}

void FrozenWorldController::Disable() {
    _progress = 1;
    EndEffect(true);
}

void FrozenWorldController::StartEffect() {
    _progress = 0;
    _vignetteEffectEnabled = UseVignette;
    ShowVignette(UseVignette);
    SnowPS->Play();
}

// Without `instant` the vignette stays visible so that OnUpdate can fade it, and is hidden when
// _progress gets to 0. The snow is stopped either way.
void FrozenWorldController::EndEffect(bool instant) {
    if (instant) ShowVignette(false);
    _vignetteEffectEnabled = false;
    SnowPS->Stop();
}

void FrozenWorldController::OnUpdate(float deltaTime) {
    const float target = _vignetteEffectEnabled ? 1 : 0;
    if (_progress == target) return;

    const float seconds = _vignetteEffectEnabled ? VignetteFadeInSeconds : VignetteFadeOutSeconds;
    // A step is a share of the full fade: going out over 9 seconds, a frame of 0.09 seconds takes
    // away 0.01, so a fade from 0.5 needs 4.5 seconds.
    _progress = Math::MoveTowards(_progress, target, deltaTime / seconds);
    if (_progress <= 0 && !_vignetteEffectEnabled) ShowVignette(false);
    SetIntensity(_progress);
}

void FrozenWorldController::ShowVignette(bool visible) {
    for (const auto& renderer : VignetteRenderers) renderer->SetEnabled(visible);
}

void FrozenWorldController::SetIntensity(float intensity) {
    for (const auto& renderer : VignetteRenderers) renderer->SetIntensity(intensity);
}

void SpaceController::Play() {
    SpaceDust->Play();
}

void SpaceController::Stop() {
    SpaceDust->Stop();
}

// Init must have supplied the camera before the first update.
void UnderwaterVfxController::OnUpdate() {
    LightRays->GetTransform().SetPosition(Offset + Math::Forward * _camera->Position().z);
}

void WindLanesController::Play() {
    WindBlowing->Play();
    WindLanes->Play();
}

void WindLanesController::Stop() {
    WindBlowing->Stop();
    WindLanes->Stop();
}

// The whole component moves here, whereas UnderwaterVfxController moves just its LightRays object.
void WindLanesController::OnUpdate() {
    const float runnerZ = GameController::Instance()->CharacterPathKinematics->WorldSpacePosition.z;
    GetTransform().SetPosition(Offset + Math::Forward * runnerZ);
}

} // namespace Korvalen::Brisklane
