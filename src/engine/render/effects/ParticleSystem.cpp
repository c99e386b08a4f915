/*
 * Runs particle systems: their playback states, their emission and the motion of their particles.
 * Activation enters a system in a shared list that `UpdateAll` walks in the effects phase of the
 * frame; each `Update` then goes through `Advance`, which emits through `EmitOver`, `Emit` and
 * `NewParticle` and moves what is alive. `Stop` only ends the emission: the system drains until
 * neither it nor a system below it has anything left, and then `Finish` makes it idle. Idle and
 * paused systems are passed over.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/core/Loop.h"
#include "engine/core/Scratch.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Korvalen::Engine {

namespace {

// `Advance` cuts its time into equal steps no longer than this, so that a slow frame follows
// nearly the same path as several quick ones: 0.05 seconds become two steps of 0.025.
constexpr float LongestStep = 1.0f / 30;

struct Systems {
    std::vector<Ref<ParticleSystem>> Running;
    /// A copy to walk, because a system that stops may switch others on or off.
    std::vector<Ref<ParticleSystem>> Updating;
    /// Apart from the game's random source, so that effects never change how a run goes.
    RandomSource Seeds{1};
};

const FrameStep updateParticles(Phase::Effects, &ParticleSystem::UpdateAll);

} // namespace

DESCRIBE_ENUM(ParticleStopBehavior, StopEmittingAndClear, StopEmitting);
DESCRIBE_ENUM(ParticleStopAction, None, Disable, Destroy, Callback);
DESCRIBE_ENUM(EmitterShape, Sphere, Cone, Box, Ring);
DESCRIBE_ENUM(ParticleLook, Glow, Disc, Puff, Star, Sparkle, Square, Ring, Streak);

DESCRIBE(ParticleSystem, Renderer) {
    FIELD(Duration);
    FIELD(Loop);
    FIELD(PlayOnEnable);
    FIELD(StartDelay);
    FIELD(SimulationSpeed);
    FIELD(UseUnscaledTime);
    FIELD(WorldSpace);
    FIELD(StopAction);
    FIELD(EmissionEnabled);
    FIELD(Rate);
    FIELD(Burst);
    FIELD(MaxParticles);
    FIELD(Shape);
    FIELD(Radius);
    FIELD(Angle);
    FIELD(Direction);
    FIELD(BoxSize);
    FIELD(Lifetime);
    FIELD(Speed);
    FIELD(Size);
    FIELD(Spin);
    FIELD(Velocity);
    FIELD(Gravity);
    FIELD(Drag);
    FIELD(Look);
    FIELD(StartColor);
    FIELD(Colors);
    FIELD(ColorOverLife);
    FIELD(SizeOverLife);
    FIELD(AlphaOverLife);
    FIELD(Additive);
    FIELD(Stretch);
    FIELD(Tumble);
    METHOD(Emit);
    METHOD(Replay);
}

template <class Action>
void ParticleSystem::ForEachSystem(bool withChildren, const Action& action) {
    if (!withChildren || GetTransform().ChildCount() == 0) {
        action(*this);
        return;
    }
    // Gathered first, as a search would, in memory that the next call reuses: a coin's sparkle plays and stops its
    // children whenever one is picked up.
    Scratch<Ref<ParticleSystem>> systems;
    // A lambda cannot name itself, so it is handed to itself as `recurse`.
    const auto gather = [&](const auto& recurse, const Transform& node) -> void {
        for (const auto& component : node.Owner().Components()) {
            if (auto* system = CastTo<ParticleSystem>(component.get())) systems.emplace_back(system);
        }
        for (const Transform* child : node.Children()) recurse(recurse, *child);
    };
    gather(gather, GetTransform());
    for (const Ref<ParticleSystem>& system : systems)
        if (system) action(*system);
}

void ParticleSystem::OnActivated() {
    Renderer::OnActivated();
    Static<Systems>().Running.emplace_back(this);
    // Without the children, since each of them follows its own PlayOnEnable when it is activated.
    if (PlayOnEnable) Play(false);
}

// Leaves nothing to resume: a system that was paused is idle afterwards, so the next `Play`
// restarts its clock.
void ParticleSystem::OnDeactivated() {
    Renderer::OnDeactivated();
    std::erase(Static<Systems>().Running, this);
    _state = State::Idle;
    _particles.clear();
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // A system that still emits is left alone, while one that only waits for its last
        // particles starts again beside them. A paused one goes on with its clock and random
        // numbers as they were.
        if (!system.Owner().IsActiveInHierarchy() || system.IsEmitting()) return;
        if (!system.IsPaused()) system.Restart();
        system._state = State::Playing;
    });
}

// `Stop` has to come first: `Play` ignores a system that emits and would merely resume a paused
// one. Particles in flight stay.
void ParticleSystem::Replay() {
    Stop();
    Play();
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        if (system.IsPlaying()) system._state = State::Paused;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEachSystem(withChildren, [&](ParticleSystem& system) {
        // An idle system stays idle, so stopping it does not lead to another `Finish`. For the
        // others `Finish` comes with a later `Update`, even if the particles are cleared here.
        if (system._state != State::Idle) system._state = State::Draining;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) system._particles.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    // What goes beyond MaxParticles is dropped, not put off.
    for (int i = 0; i < count && ParticleCount() < MaxParticles; ++i) _particles.push_back(NewParticle());
    // `Update` passes over idle systems, so without this the particles of a system that is not
    // playing would hang still and never age.
    if (_state == State::Idle && !_particles.empty()) _state = State::Draining;
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEachSystem(withChildren, [&](ParticleSystem& system) {
        if (restart) {
            // `Restart` resets only the clock, the emission counts and the random source, so old
            // particles have to be removed here.
            system._particles.clear();
            system.Restart();
        }
        // `Advance` emits only while playing; pausing afterwards keeps the frame's own update from
        // moving the result on.
        system._state = State::Playing;
        system.Advance(seconds * system.SimulationSpeed);
        system._state = State::Paused;
    });
}

bool ParticleSystem::IsEmitting() const {
    // The wait before the start counts as emitting: with a StartDelay of 0.5 and a Duration of 1,
    // this holds until the clock reaches 1.5. EmissionEnabled plays no part in it.
    return IsPlaying() && (Loop || _time < StartDelay + Duration);
}

namespace {

/// Whether a system on this node or below it has something to show. Asked in every frame of a system that has
/// stopped, so the tree is looked at where it is, with no list made.
bool AnyIsAlive(const Transform& node) {
    for (const auto& component : node.Owner().Components()) {
        const auto* system = Engine::CastTo<const ParticleSystem>(component.get());
        if (system && (system->IsEmitting() || system->ParticleCount() > 0)) return true;
    }
    return std::ranges::any_of(node.Children(), [](const Transform* child) { return AnyIsAlive(*child); });
}

} // namespace

bool ParticleSystem::IsAlive(bool withChildren) {
    if (!withChildren) return IsEmitting() || ParticleCount() > 0;
    return AnyIsAlive(GetTransform());
}

// Particles of other systems are kept relative to their object and need no shift of their own.
void ParticleSystem::ShiftWorld(Vector3 offset) {
    for (const Ref<ParticleSystem>& system : Static<Systems>().Running)
        if (system && system->WorldSpace)
            for (Particle& particle : system->_particles) particle.Position += offset;
}

void ParticleSystem::UpdateAll() {
    Systems& systems = Static<Systems>();
    // A system activated during the walk has its first update in the next frame; one deactivated
    // during it is idle when its turn comes and does nothing.
    systems.Updating = systems.Running;
    for (const Ref<ParticleSystem>& system : systems.Updating)
        if (system) system->Update();
}

void ParticleSystem::Update() {
    if (_state == State::Idle || _state == State::Paused) return;
    Advance((UseUnscaledTime ? Time::UnscaledDelta() : Time::Delta()) * SimulationSpeed);
    // Its own state is asked first because that is cheap; the tree below is searched only once
    // this system has nothing left. A parent thus finishes after its children.
    if (!IsAlive(false) && !IsAlive(true)) Finish();
}

void ParticleSystem::Restart() {
    _time = _owedParticles = 0;
    _burstsDone = 0;
    // Without a fixed seed each start takes the next number from the shared source, so systems
    // started together still differ.
    _random = RandomSource(_fixedSeed ? *_fixedSeed : Static<Systems>().Seeds.Next());
}

void ParticleSystem::Finish() {
    // Set before the action and the event, so that a handler of `Stopped` that calls `Play` is not
    // undone.
    _state = State::Idle;
    if (StopAction == ParticleStopAction::Disable) Owner().SetActive(false);
    if (StopAction == ParticleStopAction::Destroy) Destroy(&Owner());
    Stopped.Raise();
}

void ParticleSystem::Advance(float seconds) {
    // With no time to pass, as when the game's clock stands still, there are no steps, and `step`
    // avoids a division by zero.
    const int steps = Math::CeilToInt(seconds / LongestStep);
    const float step = steps > 0 ? seconds / steps : 0;
    const Vector3 fall(0, -Gravity * step, 0);
    // An exponential slows particles equally however the time is cut up: a Drag of 1 leaves about
    // 37% of the speed after one second.
    const float slowing = std::exp(-Drag * step);
    for (int i = 0; i < steps; ++i) {
        // Emission comes before the motion, so new particles are aged and moved in the same step.
        if (IsPlaying()) EmitOver(step);
        for (Particle& particle : _particles) {
            particle.Age += step;
            particle.Velocity = (particle.Velocity + fall) * slowing;
            particle.Position += particle.Velocity * step;
            particle.Angle += particle.Spin * step;
        }
        // Done in each step, so that the places of dead particles under MaxParticles are free for
        // the next one.
        std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    }
}

void ParticleSystem::EmitOver(float seconds) {
    const float from = std::max(_time - StartDelay, 0.0f);
    _time += seconds;
    const float to = Loop ? _time - StartDelay : std::min(_time - StartDelay, Duration);
    // True during the start delay, when `to` is still negative, and after a system that does not
    // loop has passed its Duration.
    if (to < from) return;

    // Counts the loops begun so far, each of which owes one burst. A loop with a Duration of 0
    // gets a single burst, which also avoids dividing by it.
    const int burstsDue = Loop && Duration > 0 ? Math::FloorToInt(to / Duration) + 1 : 1;
    // With a Rate of 10 and a Burst of 5, a first step of 0.025 seconds owes 0.25 + 5: five
    // particles come out and 0.25 is carried over, so low rates are not lost to rounding.
    _owedParticles += Rate * (to - from) + Burst * (burstsDue - _burstsDone);
    _burstsDone = burstsDue;
    const int count = Math::FloorToInt(_owedParticles);
    // Taken off even while emission is disabled, so that enabling it again does not release all
    // that was missed at once.
    _owedParticles -= count;
    if (EmissionEnabled) Emit(count);
}

Vector3 ParticleSystem::RandomDirection(Vector3 axis, float maxDegrees) {
    // An even draw of the height along the axis, not of the angle, spreads directions evenly over
    // the sphere's surface instead of crowding them at the axis. 25 degrees gives heights from
    // about 0.906 to 1, and 180 the whole sphere.
    const float along = RandomIn({std::cos(maxDegrees * Math::DegToRad), 1});
    // Rounding can take the difference just below zero, where the root would not be a number.
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    const float turn = RandomIn({0, 2 * Math::Pi});
    return Math::FromToRotation(Math::Up, axis) * Vector3(std::cos(turn) * across, along, std::sin(turn) * across);
}

// The order of the random draws is part of the result: adding, removing or moving one changes what
// every fixed seed gives. Cones and boxes send particles within Angle of Direction, spheres every
// way, and rings outwards in the plane across it.
ParticleSystem::Particle ParticleSystem::NewParticle() {
    const Vector3 axis = Math::Normalized(Direction);
    const bool isAimed = Shape == EmitterShape::Cone || Shape == EmitterShape::Box;
    Vector3 heading = RandomDirection(axis, isAimed ? Angle : 180);
    if (Shape == EmitterShape::Ring) heading = Math::Normalized(Math::ProjectOnPlane(heading, axis));

    Particle particle{};
    if (Shape == EmitterShape::Box)
        particle.Position = BoxSize * (Vector3{_random.Value(), _random.Value(), _random.Value()} - 0.5f);
    else if (Shape == EmitterShape::Cone)
        particle.Position = Math::ProjectOnPlane(RandomDirection(axis, 180), axis) * Radius;
    else
        particle.Position = heading * Radius * (Shape == EmitterShape::Ring ? 1 : std::sqrt(_random.Value()));
    particle.Velocity = heading * RandomIn(Speed) + Velocity;
    // Converted once, at birth, so that later moves of the object leave the particle where it is.
    if (WorldSpace) {
        particle.Position = GetTransform().TransformPoint(particle.Position);
        particle.Velocity = GetTransform().TransformVector(particle.Velocity);
    }

    particle.Tint =
        (Colors.empty() ? Color::White : Colors[_random.Range(0, static_cast<int>(Colors.size()))]).ToVector();
    particle.Lifetime = RandomIn(Lifetime);
    particle.Size = RandomIn(Size);
    particle.Spin = RandomIn(Spin);
    // Without Spin the pictures stay upright; with it they start at random angles, so that they do
    // not turn in step.
    particle.Angle = Spin == Vector2(0) ? 0 : RandomIn({0, 360});
    return particle;
}

} // namespace Korvalen::Engine
