/*
 * Runs the airplane's exhaust through three particle clusters and one countdown. Starting clears
 * what is left of the last flight, lifts the marked particles out to this object's parent, plays
 * the lift-off burst and arms the countdown, and `OnUpdate` plays the steady trail when that runs
 * out. Running out of fuel ends the trail's emission and plays the sputter. `Reset` stops
 * everything and puts the moved particles back.
 */
#include "character/props/JetpackVfxController.h"

#include "data/run/GameTime.h"
#include "engine/assets/Describe.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Brisklane {

namespace {
/// From lift-off to the steady trail, in seconds.
constexpr float FlyingDelay = 1;
} // namespace

DESCRIBE(ParticleSystemSettings) {
    REQUIRED(ParticleSystem);
    FIELD(MoveToParent);
    type.Shorthand({"ParticleSystem", "MoveToParent"});
}

DESCRIBE(ParticleSystemCluster) {
    FIELD(ParticleSystems);
}

DESCRIBE(JetpackVfxController, Engine::Component) {
    FIELD(LiftOffCluster);
    FIELD(FlyingCluster);
    FIELD(OutOfFuelCluster);
}

void ParticleSystemCluster::Play() {
    for (const auto& entry : ParticleSystems) {
        // `StopEmmiting` leaves emission off, so without this the trail would stay empty on the
        // flight after one that ran out of fuel.
        entry.ParticleSystem->EmissionEnabled = true;
        entry.ParticleSystem->Owner().SetActive(true);
        entry.ParticleSystem->Play();
    }
}

void ParticleSystemCluster::ForceStop() {
    for (const auto& entry : ParticleSystems) entry.ParticleSystem->Stop();
}

void ParticleSystemCluster::StopEmmiting() {
    for (const auto& entry : ParticleSystems) entry.ParticleSystem->EmissionEnabled = false;
}

void ParticleSystemCluster::Pause() {
    for (const auto& entry : ParticleSystems) {
        if (entry.ParticleSystem->IsAlive()) entry.ParticleSystem->Pause();
    }
}

void ParticleSystemCluster::Resume() {
    for (const auto& entry : ParticleSystems) {
        // Only paused systems go on. A cluster that was not running at the pause, such as the
        // trail during lift-off, is not started by resuming.
        if (entry.ParticleSystem->IsPaused()) entry.ParticleSystem->Play();
    }
}

void JetpackVfxController::StartJetpackVfxAnimation() {
    // Must come before the countdown is set, since stopping zeroes it.
    StopJetpackVfxAnimation();
    _flyingDelay = FlyingDelay;
    MoveToParent();
    SetEnabled(true);
    LiftOffCluster.Play();
}

void JetpackVfxController::StopJetpackVfxAnimation() {
    _flyingDelay = 0;
    for (auto* cluster : Clusters()) cluster->ForceStop();
}

void JetpackVfxController::StartPlayingOutOfFuelAnimation() {
    FlyingCluster.StopEmmiting();
    OutOfFuelCluster.Play();
}

void JetpackVfxController::OnUpdate() {
    // Zero or less means that no trail is pending, so the trail starts once per countdown. With
    // steps of 0.4 s, the delay of 1 goes to 0.6, 0.2 and -0.2, and the third step plays it.
    if (_flyingDelay <= 0) return;
    _flyingDelay -= GameTime::DeltaTime();
    if (_flyingDelay <= 0) FlyingCluster.Play();
}

void JetpackVfxController::Pause() {
    for (auto* cluster : Clusters()) cluster->Pause();
}

void JetpackVfxController::Resume() {
    for (auto* cluster : Clusters()) cluster->Resume();
}

void JetpackVfxController::Reset() {
    StopJetpackVfxAnimation();
    ResetParticlesToOriginalParent();
}

void JetpackVfxController::MoveToParent() {
    // A second start without a `Reset` must not get past here, or the parent the particles were
    // moved to would be recorded as their original one.
    if (std::exchange(_areParticlesMoved, true)) return;
    for (auto* cluster : Clusters()) {
        for (auto& entry : cluster->ParticleSystems) {
            if (!entry.MoveToParent) continue;
            Engine::Transform& particles = entry.ParticleSystem->GetTransform();
            entry.OriginalPosition = particles.LocalPosition();
            entry.OriginalParent = particles.Parent();
            particles.SetParent(GetTransform().Parent(), Engine::Keep::Local);
        }
    }
}

void JetpackVfxController::ResetParticlesToOriginalParent() {
    // Without a move there is no recorded parent or position to go back to.
    if (!std::exchange(_areParticlesMoved, false)) return;
    for (auto* cluster : Clusters()) {
        for (const auto& entry : cluster->ParticleSystems) {
            if (!entry.MoveToParent) continue;
            entry.ParticleSystem->GetTransform().SetParent(entry.OriginalParent, Engine::Keep::Local);
            // After the parent, because the recorded position is local to it.
            entry.ParticleSystem->GetTransform().SetLocalPosition(entry.OriginalPosition);
        }
    }
}

} // namespace Korvalen::Brisklane
