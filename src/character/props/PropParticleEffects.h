/*
 * These prop effects decide on every update whether their particles play. Those that depend on the
 * rider hold a RiderState, which their OnAttach binds to the character's run and their OnUpdate
 * then reads, so attaching comes first.
 */
#pragma once

#include "character/props/CharacterPropEffectController.h"
#include "character/props/transports/RiderState.h"

namespace Korvalen::Brisklane {

class CartController;

/// Snow under a board, and sparks while it grinds.
class BoardParticleSystemController : public CharacterPropEffectController {
public:
    Ref<Engine::ParticleSystem> SparksPS;
    Ref<Engine::ParticleSystem> SnowPS;

    void OnUpdate(float deltaTime) override;
    void OnAttach(const Ref<Engine::Transform>& rootTransform, const Ref<Character3DReference>& characterData) override;

private:
    RiderState _rider;
};

/// Sparks at the edge with which the cart grinds.
class CartParticleSystemController : public CharacterPropEffectController {
public:
    Ref<Engine::ParticleSystem> SparksPS;
    // Local positions for SparksPS, one for each side that the cart's GirderSlideSideIndex can
    // name.
    Vector3 LeftSparksOffset{0}, MiddleSparksOffset{0}, RightSparksOffset{0};
    // The field has the same name as its type, which is why the type is written with its
    // namespace. The current grinding side is read from here.
    Ref<Brisklane::CartController> CartController;

    bool ShouldPlayLeftSparksPS() const;
    bool ShouldPlayMiddleSparksPS() const;
    bool ShouldPlayRightSparksPS() const;
    void OnUpdate(float deltaTime) override;
    void OnAttach(const Ref<Engine::Transform>& rootTransform, const Ref<Character3DReference>& characterData) override;

private:
    RiderState _rider;
};

/// Keeps the spacesuit's flare burning.
class SpacesuitParticleSystemController : public CharacterPropEffectController {
public:
    Ref<Engine::ParticleSystem> Flare;

    // It depends on nothing the rider does, so it needs neither a RiderState nor an OnAttach of
    // its own.
    void OnUpdate(float deltaTime) override { PlayOrStopParticleSystem(Flare, true); }
};

/// The swimmer's bubbles, until the crash.
class SwimGearParticleSystemController : public CharacterPropEffectController {
public:
    Ref<Engine::ParticleSystem> BubblesPs;

    // Crashed reads the run, so an attach with character data must have come before.
    void OnUpdate(float deltaTime) override { PlayOrStopParticleSystem(BubblesPs, !_rider.Crashed()); }
    void OnAttach(const Ref<Engine::Transform>& rootTransform, const Ref<Character3DReference>& characterData) override;

private:
    RiderState _rider;
};

} // namespace Korvalen::Brisklane
