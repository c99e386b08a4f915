/*
 * Plays the opening scene by stepping two state machines by hand, one for the camera and one for
 * the van. Play shows the object, restarts the machines and feeds them their parameters, OnUpdate
 * moves both on while the object is active, and Reset hides it. OnIntroVanEnd starts a countdown
 * that OnUpdate runs down to that Reset, while the clip events start and stop the particle
 * effects.
 */
#include "runner/sequences/IntroController.h"

#include "data/run/GameTime.h"
#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/render/effects/ParticleSystem.h"
#include "runner/GameController.h"
#include "runner/effects/VfxController.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/controllers/WorldControllers.h"

namespace Korvalen::Brisklane {

namespace {
/// Where the leaves whirl up, from the camera.
constexpr Vector3 LeavesOffset{-4, -1, 5};
} // namespace

DESCRIBE(IntroController, Engine::Component) {
    REQUIRED(GameController);
    REQUIRED(CameraASM);
    REQUIRED(CameraTransform);
    REQUIRED(IntroASM);
    REQUIRED(IntroTransform);
    REQUIRED(RunnerCameraTransform);
    REQUIRED(VanRootJoint);
    REQUIRED(LeavesPS);
    REQUIRED(VanCrashDayPS);
    REQUIRED(VanCrashNightPS);
    FIELD(ExhaustPS);
    METHOD(OnRobberVanPassByLeavesVfxStart);
    METHOD(OnRobberVanPassBySmokeVfxStart);
    METHOD(OnRobberVanPassBySmokeVfxEnd);
    METHOD(OnRobberVanCrashVfx);
}

void IntroController::OnCreated() {
    ActiveComponent::OnCreated();
    _camera.Bind(CameraASM);
    _van.Bind(IntroASM);
}

void IntroController::Play(Vector3 startPosition, IntroType introType, int introIndex, bool firstFrameOnly,
                           bool playVan, TransportType selectedTransport) {
    Owner().SetActive(true);
    GetTransform().SetPosition(startPosition);
    // A countdown left from an earlier play would otherwise hide the new scene partway through, as
    // Reset doesn't clear it.
    _currentHideTime = 0;
    const float firstStep = firstFrameOnly ? 0 : GameTime::DeltaTime();

    _camera->Reset();
    _camera.Trigger("Start");
    _camera.SetBool("MultiplayerIntro", introType == IntroType::Multiplayer);
    _camera.SetInt("IntroIndex", introIndex);
    _camera.SetBool("HasSelectedTransport", selectedTransport != TransportType::None);
    _camera.Trigger("SelectedTransport", static_cast<int>(selectedTransport));
    // The parameters are set before this first step, so the machine picks its state with them in
    // place; a step of 0 holds the opening frame.
    _camera->CustomUpdate(firstStep);

    IntroTransform->Owner().SetActive(playVan);
    if (playVan) {
        _van->Reset();
        _van.Trigger("Start");
        _van.SetInt("IntroIndex", introIndex);
        _van.SetInt("Intro", static_cast<int>(introType));
        _van->CustomUpdate(firstStep);
    }

    if (!firstFrameOnly) return;
    // Reset hides the object straight after, so the pose has to be applied here: OnUpdate skips an
    // inactive object.
    _camera->TargetAnimation->Sample();
    _van->TargetAnimation->Sample();
    Reset();
}

void IntroController::OnUpdate(float deltaTime) {
    if (!Owner().IsActiveInHierarchy()) return;
    _van->CustomUpdate(deltaTime);
    _camera->CustomUpdate(deltaTime);
    // Zero means no countdown is running, so the scene stays up until OnIntroVanEnd sets it to 2
    // seconds.
    if (_currentHideTime <= 0) return;
    _currentHideTime -= deltaTime;
    if (_currentHideTime <= 0) Reset();
}

void IntroController::Reset() {
    Owner().SetActive(false);
}

void IntroController::SetNormalizedTime(float time) {
    CameraASM->SetLayerNormalizedTime(0, time);
}

void IntroController::Offset(Vector3 delta) {
    GetTransform().SetPosition(GetTransform().Position() + delta);
}

void IntroController::OnRobberVanPassByLeavesVfxStart() {
    LeavesPS->GetTransform().SetPosition(RunnerCameraTransform->TransformPoint(LeavesOffset));
    LeavesPS->Play();
}

void IntroController::OnRobberVanPassBySmokeVfxStart() {
    GameController->VfxController->VanSmokeController->Play(VanRootJoint);
}

void IntroController::OnRobberVanPassBySmokeVfxEnd() {
    // ExhaustPS is declared as a FIELD, not REQUIRED like the other effects, so it may be unset.
    if (ExhaustPS) ExhaustPS->Stop();
}

void IntroController::OnRobberVanCrashVfx() {
    // Night is told by the type of the start world's default controller; a controller of another
    // type selects the day effect.
    const bool isNight = Engine::CastTo<Nell1WorldController>(Need(GameController->StartWorld).DefaultWorldController);
    Engine::ParticleSystem& crash = isNight ? *VanCrashNightPS : *VanCrashDayPS;
    crash.GetTransform().SetParent(VanRootJoint, Engine::Keep::Local);
    crash.GetTransform().SetLocalPosition(Math::Zero);
    crash.Play();
}

} // namespace Korvalen::Brisklane
