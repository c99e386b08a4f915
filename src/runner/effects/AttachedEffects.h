#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class ParticleSystem;
}

namespace Korvalen::Brisklane {

class Character3DReference;

/// An effect that rides on a joint of the character for the length of a run.
class AttachedEffect : public Engine::Component {
public:
    Ref<Engine::ParticleSystem> Particles;

    void Initialize(const Character3DReference& character);
    /// Comes off the character, and stops.
    void Reset();
    void PlayVfx();
    virtual void StopVfx();

protected:
    enum class Joint { Head, Root, Shadow };

    explicit AttachedEffect(Joint joint) : _joint(joint) {}

private:
    Joint _joint;
    Ref<Engine::Transform> _originalParent;
};

/// The sparkles of what is picked up; `Particles` is for gold.
class PickupVfxController : public AttachedEffect {
public:
    Ref<Engine::ParticleSystem> OverdrivePickupPS;
    Ref<Engine::ParticleSystem> WatePickupPS;

    PickupVfxController() : AttachedEffect(Joint::Head) {}

    void PlayCoinVfx() { PlayVfx(); }
    void PlayOverdriveVfx();
    void PlayWaterVfx();
    void StopVfx() override;
};

struct WaterSplashVfxController : AttachedEffect {
    WaterSplashVfxController() : AttachedEffect(Joint::Root) {}
};

/// The smoke of a bump in a race.
struct CrashVfxController : AttachedEffect {
    CrashVfxController() : AttachedEffect(Joint::Head) {}
};

struct LavaFallVfxController : AttachedEffect {
    LavaFallVfxController() : AttachedEffect(Joint::Shadow) {}
};

struct TouchPoisonVFxController : AttachedEffect {
    TouchPoisonVFxController() : AttachedEffect(Joint::Root) {}
};

struct PoisonFallVFxController : AttachedEffect {
    PoisonFallVFxController() : AttachedEffect(Joint::Head) {}
};

} // namespace Korvalen::Brisklane
