/*
 * Runs confetti, two kinds of smoke and the gold bars of a fight. The van's smoke and the gold
 * bars are moved to another parent for the run, so their controllers remember where they belong
 * and Reset puts them back. The confetti stays in place and is switched on or off when the run is
 * set up, while the robber's smoke is attached to the component that plays it.
 */
#include "runner/effects/SceneEffects.h"

#include "character/model/CharacterRigController.h"
#include "engine/assets/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "events/RunEvents.h"
#include "foundation/game/BqLogger.h"
#include "runner/GameController.h"
#include "runner/camera/CameraFollowPlayer.h"

namespace Korvalen::Brisklane {

namespace {

void PlayOn(Engine::ParticleSystem& particles, const Ref<Engine::Transform>& parent) {
    particles.GetTransform().SetParent(parent);
    // Comes after the change of parent, because a local position is measured from the parent; zero
    // puts the particles on its origin.
    particles.GetTransform().SetLocalPosition(Math::Zero);
    particles.Play();
}

} // namespace

DESCRIBE(CarnivalConfettiVfxController, Engine::Component) {
    REQUIRED(Confetti);
    REQUIRED(ConfettiVFX);
}

void CarnivalConfettiVfxController::InitializeAndStart(RunEvents& events) {
    // Both conditions must hold. Otherwise the confetti is switched off explicitly, whatever state
    // it was in.
    const bool isCarnival = events.TokenEventId() == "carnival";
    if (isCarnival && GameController::Instance()->IsInMainWorld())
        Play();
    else
        Stop();
}

void CarnivalConfettiVfxController::Play() {
    Confetti->SetActive(true);
    ConfettiVFX->Play();
}

void CarnivalConfettiVfxController::Stop() {
    Confetti->SetActive(false);
    ConfettiVFX->Stop();
}

DESCRIBE(VanSmokeController, Engine::Component) {
    REQUIRED(VanSmoke);
}

void VanSmokeController::Initialize() {
    // Home is this component's own transform, not the smoke's current parent, so calling this
    // again while the smoke is on a joint does no harm.
    _defaultParent = &GetTransform();
}

void VanSmokeController::Play(const Ref<Engine::Transform>& rootJoint) {
    PlayOn(*VanSmoke, rootJoint);
}

void VanSmokeController::Stop() {
    VanSmoke->Stop();
}

void VanSmokeController::Reset() {
    // The parent is null until Initialize has run. In that case, or without the smoke itself, the
    // problem is logged and nothing is moved or stopped.
    if (!VanSmoke || !_defaultParent) {
        BqLogger::LogError(fmt::format("Qv-10190 3 VanSmoke: {0}, DefaultParent: {1}, Parent: {2}",
                                       VanSmoke ? VanSmoke->ObjectName() : "",
                                       _defaultParent ? _defaultParent->ObjectName() : "", GetTransform().Path()));
        return;
    }
    Stop();
    VanSmoke->GetTransform().SetParent(_defaultParent, Engine::Keep::Local);
}

DESCRIBE(RobberFightGoldBarVfxController, Engine::Component) {
    REQUIRED(GoldBarPS);
    REQUIRED(CharacterRigController);
}

void RobberFightGoldBarVfxController::Initialize() {
    Engine::Transform& particles = GoldBarPS->GetTransform();
    _firstHit = false;
    // Kept from the first call only, since on a later one the parent may already be the camera.
    if (!_originalParent) _originalParent = particles.Parent();
    // On the camera, the bars keep pace with the run.
    particles.SetParent(&GameController::Instance()->CameraFollowPlayer->Camera->GetTransform());
    particles.SetEulerAngles({-90, 0, 0});
    MoveToRobber();
}

void RobberFightGoldBarVfxController::MoveToRobber() {
    GoldBarPS->GetTransform().SetPosition(CharacterRigController->RootJoint->Position());
}

void RobberFightGoldBarVfxController::PlayVfx() {
    // The exchange returns the old flag, so only the first hit after Initialize moves the bars to
    // the robber again. Later hits emit from that same spot relative to the camera.
    if (!std::exchange(_firstHit, true)) MoveToRobber();
    GoldBarPS->Emit(1);
}

void RobberFightGoldBarVfxController::Stop() {
    GoldBarPS->Stop();
}

void RobberFightGoldBarVfxController::Reset() {
    if (_originalParent) GoldBarPS->GetTransform().SetParent(_originalParent, Engine::Keep::Local);
    Stop();
}

DESCRIBE(RobberRunSmokeVfxController, Engine::Component) {
    REQUIRED(RobberSmokePS);
    METHOD(PlayEffect);
}

void RobberRunSmokeVfxController::PlayEffect() {
    PlayOn(*RobberSmokePS, &GetTransform());
}

} // namespace Korvalen::Brisklane
