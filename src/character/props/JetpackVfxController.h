#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class ParticleSystem;
}

namespace Korvalen::Brisklane {

struct ParticleSystemSettings {
    Ref<Engine::ParticleSystem> ParticleSystem;
    /// Leaves the moving part that it is on for the length of a flight.
    bool MoveToParent = false;
    Vector3 OriginalPosition{0};
    Ref<Engine::Transform> OriginalParent;
};

/// Particle systems that start and stop together.
struct ParticleSystemCluster {
    std::vector<ParticleSystemSettings> ParticleSystems;

    void Play();
    void ForceStop();
    /// The particles that are out live on.
    void StopEmmiting();
    void Pause();
    void Resume();
};

/// The exhaust of the airplane: a burst at lift-off, a steady trail, and a sputter when the fuel runs out.
class JetpackVfxController : public Engine::Component {
public:
    ParticleSystemCluster LiftOffCluster;
    ParticleSystemCluster FlyingCluster;
    ParticleSystemCluster OutOfFuelCluster;

    void StartJetpackVfxAnimation();
    void StopJetpackVfxAnimation();
    void StartPlayingOutOfFuelAnimation();
    void OnUpdate();
    void Pause();
    void Resume();
    void Reset();

private:
    std::array<ParticleSystemCluster*, 3> Clusters() { return {&LiftOffCluster, &FlyingCluster, &OutOfFuelCluster}; }
    void MoveToParent();
    void ResetParticlesToOriginalParent();

    float _flyingDelay = 0;
    bool _areParticlesMoved = false;
};

} // namespace Korvalen::Brisklane
