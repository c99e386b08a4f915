/*
 * Fires the laser gun's volleys and blinks the gun as the power-up fades. `OnStartShooting` must
 * come before any shot, since it supplies the projectiles and the wearer that shooting and
 * updating use. From then on `OnUpdate` counts down the cooldown, fires all cannons at once and
 * steps the blinking, until `OnEndShooting` or the end of the run.
 */
#include "character/props/LaserGunController.h"

#include "engine/assets/Describe.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace Korvalen::Brisklane {

DESCRIBE(LaserGunCannonVfxController, Engine::Component) {
    REQUIRED(FlashVfx);
    REQUIRED(HaloVfx);
}

void LaserGunCannonVfxController::TriggerVfx() {
    FlashVfx->Replay();
    HaloVfx->Replay();
}

DESCRIBE(LaserGunCannon) {
    REQUIRED(CannonJoint);
    REQUIRED(VfxController);
}

DESCRIBE(LaserGunController, CharacterPropAnimationController) {
    FIELD(LaserGunRenderers);
    FIELD(LaserGunCannons);
    FIELD(IsAutoShootingEnabled);
    FIELD(AutoShootingFrequency);
    FIELD(FireLaserGunAudioEvent);
    REQUIRED(HarnessTemplate);
}

void LaserGunController::OnCreated() {
    _harness = CreatePart(HarnessTemplate);
    _fadeEffectController.OnRunStart(LaserGunRenderers);
}

void LaserGunController::AttachAddons(Character3DReference& characterData) {
    _harness->Attach(characterData);
    _harness->BindToSkeleton(characterData);
}

void LaserGunController::OnStartShooting(const Ref<LaserGunProjectiles>& projectileController,
                                         const Ref<LaserGunWearer>& characterPathKinematics) {
    _projectileController = projectileController;
    _characterPathKinematics = characterPathKinematics;
    _cooldownUntilNextShot = 0;
    _isShootingEnabled = true;
    // Read only by `AlternateCannonShooting`; a volley from `Shoot` uses every cannon.
    _nextCannonToShootIndex = Engine::Random::Range(0, CannonCount());
    _fadeEffectController.DisableBlinking();
}

void LaserGunController::OnEndShooting() {
    // Ending twice, or without a start, does nothing.
    if (!std::exchange(_isShootingEnabled, false)) return;
    _fadeEffectController.DisableBlinking();
    _cooldownUntilNextShot = 0;
}

void LaserGunController::OnFadeStart() {
    if (_isShootingEnabled) _fadeEffectController.EnableBlinking();
}

void LaserGunController::OnUpdate(float deltaTime) {
    CharacterPropAnimationController::OnUpdate(deltaTime);
    // The order matters: the wearer is looked at only once shooting has started, which is when it
    // is set. The base update above still runs, so the prop's animation does not depend on
    // shooting.
    if (!_isShootingEnabled || _characterPathKinematics->IsRunOver()) return;

    // The step that uses up the cooldown does not fire; the next one does. With a frequency of 0.5
    // and steps of 0.2 s, the cooldown goes to 0.3, 0.1 and -0.1, and the fourth step shoots. A
    // fresh start has no cooldown and fires on its first step.
    if (_cooldownUntilNextShot > 0) {
        _cooldownUntilNextShot -= deltaTime;
    } else if (IsAutoShootingEnabled) {
        Shoot();
    }
    _fadeEffectController.OnUpdate(deltaTime, false);
}

void LaserGunController::Shoot() {
    SimultaneousCannonShooting();
    FireLaserGunAudioEvent.PlayOnPosition(&GetTransform());
    // Set here rather than in `OnUpdate`, so a direct call to `Shoot` also delays the next
    // automatic volley.
    _cooldownUntilNextShot = AutoShootingFrequency;
}

void LaserGunController::SimultaneousCannonShooting() {
    for (int cannon = 0; cannon < CannonCount(); ++cannon) ShootCannon(cannon);
}

void LaserGunController::AlternateCannonShooting() {
    // Also keeps the remainder below from dividing by zero. Three cannons take turns as 0, 1, 2,
    // 0.
    if (LaserGunCannons.empty()) return;
    ShootCannon(_nextCannonToShootIndex);
    _nextCannonToShootIndex = (_nextCannonToShootIndex + 1) % CannonCount();
}

void LaserGunController::ShootCannon(int cannonIndex) {
    if (cannonIndex < 0 || cannonIndex >= CannonCount()) return;

    const LaserGunCannon& cannon = LaserGunCannons[cannonIndex];
    _projectileController->FireProjectile(cannon.CannonJoint->Position(), GetTransform().Position());
    cannon.VfxController->TriggerVfx();
}

} // namespace Korvalen::Brisklane
