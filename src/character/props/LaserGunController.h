#pragma once

#include "character/props/CharacterPropAnimationController.h"
#include "character/props/LaserGunRun.h"
#include "character/props/PowerupBlinking.h"
#include "media/audio/AudioEventObject.h"

namespace Korvalen::Engine {
class ParticleSystem;
}

namespace Korvalen::Brisklane {

/// The flash and the halo at a laser gun's muzzle when it fires.
class LaserGunCannonVfxController : public Engine::Component {
public:
    Ref<Engine::ParticleSystem> FlashVfx;
    Ref<Engine::ParticleSystem> HaloVfx;

    void TriggerVfx();
};

struct LaserGunCannon {
    /// The muzzle.
    Ref<Engine::Transform> CannonJoint;
    Ref<LaserGunCannonVfxController> VfxController;
};

/// The laser-gun power-up's gun and harness. It fires volleys straight ahead, and blinks before it runs out.
class LaserGunController : public CharacterPropAnimationController {
public:
    std::vector<Ref<Engine::Renderer>> LaserGunRenderers;
    std::vector<LaserGunCannon> LaserGunCannons;
    bool IsAutoShootingEnabled = true;
    /// Seconds between two volleys.
    float AutoShootingFrequency = 0;
    Audio::AudioEventObject FireLaserGunAudioEvent;
    Ref<CharacterPropAnimationController> HarnessTemplate;

    void AttachAddons(Character3DReference& characterData);
    void DetachAddons(Engine::Transform& rootTransform) { _harness->Detach(rootTransform); }
    void PlayAddons(std::string_view name) { _harness->Play(name); }
    void HideAddons() { _harness->Hide(); }
    void UpdateAddons(float deltaTime) { _harness->OnUpdate(deltaTime); }

    void OnStartShooting(const Ref<LaserGunProjectiles>& projectileController,
                         const Ref<LaserGunWearer>& characterPathKinematics);
    void OnEndShooting();
    void OnFadeStart();
    void OnUpdate(float deltaTime) override;

    void Shoot();
    void SimultaneousCannonShooting();
    void AlternateCannonShooting();
    void ShootCannon(int cannonIndex);

protected:
    void OnCreated() override;
    /// It shoots and fades, put away or not.
    bool WorksWhileHidden() override { return true; }

private:
    int CannonCount() const { return static_cast<int>(LaserGunCannons.size()); }

    Ref<CharacterPropAnimationController> _harness;
    Ref<LaserGunProjectiles> _projectileController;
    Ref<LaserGunWearer> _characterPathKinematics;
    BucketBeamsController _fadeEffectController;
    float _cooldownUntilNextShot = 0;
    bool _isShootingEnabled = false;
    int _nextCannonToShootIndex = 0;
};

} // namespace Korvalen::Brisklane
