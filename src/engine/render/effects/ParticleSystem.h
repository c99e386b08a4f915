#pragma once

#include "engine/core/Event.h"
#include "engine/core/math/Random.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"

namespace Korvalen::Engine {

enum class ParticleStopBehavior { StopEmittingAndClear, StopEmitting };
/// What happens once a system has stopped and its last particle is gone. `Stopped` is raised in every case.
enum class ParticleStopAction { None, Disable, Destroy, Callback };
enum class EmitterShape { Sphere, Cone, Box, Ring };
/// The built-in pictures, used when the material has no texture.
enum class ParticleLook { Glow, Disc, Puff, Star, Sparkle, Square, Ring, Streak };

/// Emits and draws small pictures that face the camera; see docs/content/effects.md.
/// A `Vector2` setting is a range from which each particle draws its own value.
class ParticleSystem : public Renderer {
public:
    float Duration = 1;
    bool Loop = false;
    bool PlayOnEnable = true;
    float StartDelay = 0;
    float SimulationSpeed = 1;
    bool UseUnscaledTime = false;
    /// Particles stay where they were emitted when the object moves on.
    bool WorldSpace = false;
    ParticleStopAction StopAction = ParticleStopAction::None;

    bool EmissionEnabled = true;
    /// Particles a second, and particles at the start of each loop.
    float Rate = 0;
    int Burst = 0;
    int MaxParticles = 200;
    EmitterShape Shape = EmitterShape::Sphere;
    float Radius = 0;
    /// Half the opening of the cone around `Direction`, in degrees.
    float Angle = 25;
    Vector3 Direction{0, 1, 0};
    Vector3 BoxSize{1};

    Vector2 Lifetime{1};
    Vector2 Speed{1};
    Vector2 Size{0.2f};
    /// Degrees a second.
    Vector2 Spin{0};
    Vector3 Velocity{0};
    /// Downward acceleration.
    float Gravity = 0;
    float Drag = 0;

    ParticleLook Look = ParticleLook::Glow;
    /// Multiplies all particles; each also takes one of `Colors` at random.
    Color StartColor{1, 1, 1, 1};
    std::vector<Color> Colors;
    /// Evenly spaced over a particle's life.
    std::vector<Color> ColorOverLife;
    std::vector<float> SizeOverLife;
    std::vector<float> AlphaOverLife{1, 1, 1, 0};
    /// 0 covers what is behind, 1 adds light to it.
    float Additive = 0;
    /// Seconds of travel that a particle is drawn out along.
    float Stretch = 0;
    /// Particles flip over like paper.
    bool Tumble = false;

    Event<> Stopped;

    void Play(bool withChildren = true);
    /// Starts over, with the children; for clip events.
    void Replay();
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Emit(int count);
    /// Advances by `seconds` (from the start, with `restart`) and leaves the system paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    /// Every later start gives the same particles.
    void SetRandomSeed(int64_t seed) { _fixedSeed = seed; }
    /// Moves the live particles of all world-space systems, for when the world's origin shifts.
    static void ShiftWorld(Vector3 offset);

    /// False from `Stop` on; a system that ends by itself plays until its last particle is gone.
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    bool IsStopped() const { return !IsPlaying() && !IsPaused(); }
    bool IsEmitting() const;
    bool IsAlive(bool withChildren = true);
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    float PlaybackTime() const { return _time; }

    /// Advances every running system by the frame; the loop calls it.
    static void UpdateAll();

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

protected:
    Engine::Material& DefaultMaterial() const override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    enum class State { Idle, Playing, Paused, Draining };

    struct Particle {
        Vector3 Position, Velocity;
        Vector4 Tint;
        float Age, Lifetime, Size, Angle, Spin;
    };

    template <class Action>
    void ForEachSystem(bool withChildren, const Action& action);
    void Update();
    void Restart();
    void Advance(float seconds);
    void EmitOver(float seconds);
    void Finish();
    Particle NewParticle();
    void AppendQuad(const Particle& particle, const Matrix4& toWorld, const Matrix4& viewer, float scale);
    float RandomIn(Vector2 range) { return _random.Range(range.x, range.y); }
    Vector3 RandomDirection(Vector3 axis, float maxDegrees);

    State _state = State::Idle;
    float _time = 0;
    float _owedParticles = 0;
    int _burstsDone = 0;
    std::optional<int64_t> _fixedSeed;
    RandomSource _random{0};
    std::vector<Particle> _particles;
    std::vector<BatchVertex> _vertices;
    std::vector<uint32_t> _indices;
};

} // namespace Korvalen::Engine
