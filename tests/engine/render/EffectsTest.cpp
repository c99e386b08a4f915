/*
 * Runs particle systems and trails on spawned objects and checks when they count as playing, how
 * many particles or points they hold and when the stop callback comes. The tests change a
 * component, let engine time pass with Frames or RunFor, and read its state afterwards, so the
 * lengths of these runs are chosen against the lifetimes in the YAML.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "support/EngineTest.h"

namespace Korvalen::Engine {
namespace {

class EffectsTest : public EngineTest {
protected:
    struct StopCounter : Trackable {
        int Count = 0;
        void OnStopped() { ++Count; }
    };

    // Subscribes the counter before the test runs a frame of its own, so that no stop in those
    // frames is missed.
    Ref<ParticleSystem> System(std::string yaml) {
        const auto system = Spawn(std::move(yaml))->GetComponent<ParticleSystem>();
        system->Stopped.Add(&_stops, &StopCounter::OnStopped);
        return system;
    }

    StopCounter _stops;
};

TEST_F(EffectsTest, AOneShotPlaysUntilItsChildrenAreDone) {
    // The parent's particles live 0.3 s and the child's one 1 s. After three frames and 0.6 s only
    // the child keeps the parent playing; another 0.6 s outlasts both.
    const auto system = System("{ParticleSystem: {Duration: 0.1, Burst: 5, Lifetime: 0.3},"
                               " /Smoke: {ParticleSystem: {Duration: 0.1, Burst: 1, Lifetime: 1}}}");
    Frames(3);
    EXPECT_EQ(system->ParticleCount(), 5);
    RunFor(0.6f);
    EXPECT_TRUE(system->IsPlaying());
    RunFor(0.6f);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(_stops.Count, 1);
}

TEST_F(EffectsTest, StoppingEndsPlayAtOnceAndCallsBackAfterTheLastParticle) {
    const auto system = System("ParticleSystem: {Loop: true, Rate: 20, Lifetime: 1}");
    // At 20 a second, 0.52 s gives 10.4, so ten particles, clear of the moment when the tenth is
    // due.
    RunFor(0.52f);
    system->Pause();
    // Twice the lifetime passes, yet none dies: paused particles do not age.
    RunFor(2);
    EXPECT_EQ(system->ParticleCount(), 10);
    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    RunFor(0.2f);
    EXPECT_EQ(system->ParticleCount(), 10);
    EXPECT_EQ(_stops.Count, 0);
    RunFor(1);
    EXPECT_EQ(_stops.Count, 1);
}

TEST_F(EffectsTest, ASeedRepeatsASimulation) {
    const auto system = System("ParticleSystem: {Burst: 3, Speed: [1, 5]}");
    // Speeds are drawn between 1 and 5, so the centre of the bounds shows which numbers the seed
    // gave.
    const auto centerWith = [&](int seed) {
        system->SetRandomSeed(seed);
        system->Simulate(0.5f);
        Frames(2);
        return system->WorldBounds().Center;
    };
    EXPECT_EQ(centerWith(7), centerWith(7));
    EXPECT_NE(centerWith(7), centerWith(8));
}

TEST_F(EffectsTest, ATrailFadesOnceItStopsEmitting) {
    const auto trail = Spawn("TrailRenderer: {Lifetime: 0.5}")->GetComponent<TrailRenderer>();
    for (int i = 0; i < 5; ++i) {
        // Each frame sees a new position and adds one point.
        trail->GetTransform().SetPosition({0, 0, i});
        Frames();
    }
    EXPECT_EQ(trail->PointCount(), 5);
    trail->Emitting = false;
    RunFor(0.6f);
    EXPECT_EQ(trail->PointCount(), 0);
}

} // namespace
} // namespace Korvalen::Engine
