/*
 * Moves particle effects onto a joint of the character's rig and later back to the parent they had
 * before. Initialize attaches an effect and Reset undoes that; in between, playing and stopping
 * leave it on its joint.
 */
#include "runner/effects/AttachedEffects.h"

#include "character/model/Character3DReference.h"
#include "engine/assets/Describe.h"
#include "engine/render/effects/ParticleSystem.h"

namespace Korvalen::Brisklane {

DESCRIBE(AttachedEffect, Engine::Component) {
    REQUIRED(Particles);
}

DESCRIBE(PickupVfxController, AttachedEffect) {
    REQUIRED(OverdrivePickupPS);
    REQUIRED(WatePickupPS);
}

DESCRIBE(WaterSplashVfxController, AttachedEffect) {}
DESCRIBE(CrashVfxController, AttachedEffect) {}
DESCRIBE(LavaFallVfxController, AttachedEffect) {}
DESCRIBE(TouchPoisonVFxController, AttachedEffect) {}
DESCRIBE(PoisonFallVFxController, AttachedEffect) {}

void AttachedEffect::Initialize(const Character3DReference& character) {
    const CharacterRigController& rig = *character.CharacterRigController;
    const auto& joint = _joint == Joint::Head ? rig.HeadJoint : _joint == Joint::Root ? rig.RootJoint : rig.ShadowJoint;
    // Remembered only once: when Initialize is called again without a Reset, the current parent is
    // a joint, which must not become the place to return to.
    if (!_originalParent) _originalParent = GetTransform().Parent();
    GetTransform().SetParent(joint, Engine::Keep::Local);
}

void AttachedEffect::Reset() {
    if (_originalParent) GetTransform().SetParent(_originalParent, Engine::Keep::Local);
    // The call is virtual, so a pickup effect stops its overdrive and water particles here as
    // well.
    StopVfx();
}

void AttachedEffect::PlayVfx() {
    Particles->Replay();
}

void AttachedEffect::StopVfx() {
    Particles->Stop();
}

void PickupVfxController::PlayOverdriveVfx() {
    OverdrivePickupPS->Replay();
}

void PickupVfxController::PlayWaterVfx() {
    WatePickupPS->Replay();
}

void PickupVfxController::StopVfx() {
    AttachedEffect::StopVfx();
    OverdrivePickupPS->Stop();
    WatePickupPS->Stop();
}

} // namespace Korvalen::Brisklane
