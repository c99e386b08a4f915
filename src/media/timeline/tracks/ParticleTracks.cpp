// Tracks that simulate particle systems in step with the timeline.

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/core/time/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "media/timeline/TrackBases.h"

namespace Korvalen::Timeline {
namespace {

using Engine::ParticleStopBehavior;
using Engine::ParticleSystem;
using Engine::Transform;

// Drives particle systems from timeline time in two ways. On a particle track the mixer simulates
// the bound system by the first active clip, while play and stop markers act on that same system.
// On an attached track the clip names the system, and the mixer binds, places, simulates and
// releases one system at a time. Both mixers step by the frame's delta while time runs on and
// simulate from the start again when the frame did not advance, unless a particle clip asks to
// hold.
enum class ParticleEventAction { Play, Stop };

/// Plays or stops the track's system, which then runs by itself.
class ParticleEvent : public Engine::Marker {
public:
    ParticleEventAction Action = ParticleEventAction::Play;
    ParticleStopBehavior StopBehaviour = ParticleStopBehavior::StopEmitting;

    ParticleEvent() { IsRetroactive = true; }
};

class ParticleClip : public TimelineClipBase {
public:
    /// After a jump in time the particles hold instead of starting again.
    bool DontReset = false;

    ClipCaps Caps() const override { return ClipCaps::None; }
};

class ParticleMixerBehaviour : public MixerBehaviourBase, public Engine::INotificationReceiver {
public:
    void OnBehaviourPlay(Playable& mixer) override {
        _forceStart = true;
        // The seed is taken once per play, so clips entered later in the same play repeat the same
        // random sequence.
        _currentSeed = Engine::Time::Frame();
        _isInitialized = false;
        Need(mixer.Graph().OutputOf(Track)).AddNotificationReceiver(this);
    }

    void ProcessFrame(Playable& mixer, const FrameData& frame, Engine::Object* bound) override {
        _particle = ObjectAs<ParticleSystem>(bound);
        const auto speed = static_cast<float>(Need(mixer.Consumer()).Speed);
        // At zero or negative speed nothing below runs: no markers are handled and the particles
        // stay as they are.
        if (!_particle || speed <= 0) return;
        // This comes before the check for inputs, so a track that holds markers and no clips still
        // works.
        if (mixer.Graph().UpdateMode == TimeUpdateMode::Manual) ProcessEvents(mixer);
        if (mixer.Inputs().empty()) return;

        if (const Playable* input = FirstActiveInput(mixer))
            Simulate(*input, frame, speed);
        else
            StopParticle();
    }

    void OnNotify(Playable& origin, const Engine::Marker& marker) override {
        // Lets a marker through when the clock is a hair short of it: a marker at 2.0 passes at
        // time 1.9995 but not at 1.998.
        constexpr double Tolerance = 0.001;
        const auto* event = Engine::CastTo<const ParticleEvent>(&marker);
        if (!event || event->SourceTrack != Track || !_particle || event->Time > origin.Time() + Tolerance) return;
        if (event->Action == ParticleEventAction::Play)
            _particle->Play(true);
        else
            _particle->Stop(true, event->StopBehaviour);
    }

    void RevertChanges() override { StopParticle(); }

private:
    /// A graph that is stepped by hand delivers no markers.
    void ProcessEvents(Playable& mixer) {
        const double previousTime = std::exchange(_previousTime, mixer.Time());
        for (const auto& marker : Track->Markers) {
            // The range includes its start and leaves out its end, so steps that follow on from
            // each other fire a marker once. With a marker at 1.0, the step from 0.9 to 1.0 skips
            // it and the step from 1.0 to 1.1 fires it. A step backwards fires nothing.
            if (previousTime <= marker->Time && marker->Time < mixer.Time()) OnNotify(mixer, *marker);
        }
    }

    void Simulate(const Playable& input, const FrameData& frame, float speed) {
        // The system is stopped and cleared before it is seeded, so no particle of an earlier run
        // mixes with the new sequence.
        if (!std::exchange(_isInitialized, true)) {
            _particle->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
            _particle->SetRandomSeed(_currentSeed);
        }
        // Restarts at time zero, so that the delta steps below build on a fresh simulation.
        if (std::exchange(_forceStart, false)) _particle->Simulate(0, true, true);

        const auto time = static_cast<float>(input.Time());
        // A clip time lower than the last one counts as a jump too. Going from 2.0 to 0.5 restarts
        // the system and simulates 0.5 seconds, or holds it with DontReset.
        const bool hasJumped = std::exchange(_lastEvaluatedTime, time) > time || !frame.Advanced;
        if (!hasJumped)
            _particle->Simulate(speed * frame.DeltaTime, true, false);
        else if (ClipOf<ParticleClip>(input).DontReset)
            _particle->Simulate(0, true, false);
        else
            _particle->Simulate(time, true, true);
    }

    // Clears the particles and arms a full start for the next active clip. The lowest float as
    // last time keeps that clip's first frame from looking like a step backwards.
    void StopParticle() {
        if (!_particle) return;
        _particle->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
        _forceStart = true;
        _lastEvaluatedTime = std::numeric_limits<float>::lowest();
        _isInitialized = false;
    }

    Ref<ParticleSystem> _particle;
    float _lastEvaluatedTime = 0;
    double _previousTime = 0;
    int _currentSeed = 0;
    bool _forceStart = true;
    bool _isInitialized = false;
};

class ParticleTrack : public TrackOf<ParticleSystem, ParticleClip> {
public:
    const std::type_info* DefaultMarkerType() const override { return &typeid(ParticleEvent); }

    Playable& CreateTrackMixer(PlayableGraph& graph, Engine::SceneObject*, int) override {
        return AddMixer<ParticleMixerBehaviour>(graph);
    }
};

/// Shows a system of the scene, or a clone of a template, at the track's anchor.
class AttachedParticleClip : public TimelineClipBase {
public:
    ExposedReference Particle;
    Vector3 Offset{0};
    /// What a clone is made under.
    ExposedReference Parent;

    ClipCaps Caps() const override { return ClipCaps::None; }

    // For a template each call makes a new clone, so the caller must keep the result and hand it
    // to DisposeParticle with the same resolver.
    Ref<ParticleSystem> GetParticle(const Ref<Engine::IExposedResolver>& resolver) const {
        const auto particle = Particle.Resolve<ParticleSystem>(resolver);
        if (!particle || !particle->Owner().IsTemplate()) return particle;
        return Engine::Instantiate(particle, Parent.Resolve<Transform>(resolver));
    }

    void DisposeParticle(const Ref<Engine::IExposedResolver>& resolver, const Ref<ParticleSystem>& particle) const {
        // A scene system resolves to itself again and is left alone. A clone differs from its
        // template, so its owner is destroyed.
        if (particle != Particle.Resolve<ParticleSystem>(resolver)) Engine::Destroy(&particle->Owner());
    }
};

class AttachedParticleMixerBehaviour : public MixerBehaviourBase {
public:
    void ProcessFrame(Playable& mixer, const FrameData& frame, Engine::Object* bound) override {
        // Kept because RevertChanges gets no mixer but still needs a resolver to dispose of the
        // system.
        _resolver = mixer.Graph().Resolver;
        const auto anchor = ObjectAs<Transform>(bound);
        const auto speed = static_cast<float>(mixer.Graph().RootPlayable().Speed);
        for (const Playable* input : mixer.Inputs()) {
            if (input->Weight <= 0) continue;
            const auto& clip = ClipOf<AttachedParticleClip>(*input);
            // The old system must go before another clip binds, since it has to be disposed of by
            // the clip that supplied it.
            if (&clip != _particleOwner) DestroyObsoleteParticle();
            // A clip whose system can't be resolved gives way to the next active input, and is
            // tried again next frame.
            if (!_particle && !TryBindParticle(clip)) continue;

            // The offset is added along the world axes and doesn't turn with the anchor. Without
            // an anchor it is the world position itself.
            _particle->GetTransform().SetPosition((anchor ? anchor->Position() : Math::Zero) + clip.Offset);
            // At speed 2 a running frame of 0.02 seconds steps by 0.04, while a jump to clip time
            // 1.5 restarts and simulates 3 seconds.
            const float seconds = frame.Advanced ? frame.DeltaTime : static_cast<float>(input->Time());
            return _particle->Simulate(speed * seconds, true, !frame.Advanced);
        }
        DestroyObsoleteParticle();
    }

    void RevertChanges() override { DestroyObsoleteParticle(); }

private:
    bool TryBindParticle(const AttachedParticleClip& clip) {
        _particle = clip.GetParticle(_resolver);
        _particleOwner = &clip;
        if (!_particle) return false;
        _particle->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
        // A fixed seed makes the effect look the same each time it is bound.
        _particle->SetRandomSeed(0);
        _particle->Play(true);
        return true;
    }

    void DestroyObsoleteParticle() {
        // Emptying the field first makes a second call do nothing.
        const auto particle = std::exchange(_particle, nullptr);
        if (!particle) return;
        _particleOwner->DisposeParticle(_resolver, particle);
        particle->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    }

    Ref<ParticleSystem> _particle;
    // Followed only while _particle is set, and then it is the clip that supplied it.
    const AttachedParticleClip* _particleOwner = nullptr;
    Ref<Engine::IExposedResolver> _resolver;
};

class AttachedParticleTrack : public TrackOf<Transform, AttachedParticleClip> {
public:
    Playable& CreateTrackMixer(PlayableGraph& graph, Engine::SceneObject*, int) override {
        return AddMixer<AttachedParticleMixerBehaviour>(graph);
    }
};

DESCRIBE_ENUM(ParticleEventAction, Play, Stop);

DESCRIBE(ParticleEvent, Engine::Marker) {
    FIELD(Action);
    FIELD(StopBehaviour);
}

DESCRIBE(ParticleClip, TimelineClipBase) {
    FIELD(DontReset);
}

DESCRIBE(AttachedParticleClip, TimelineClipBase) {
    FIELD(Particle);
    FIELD(Offset);
    FIELD(Parent);
}

DESCRIBE(ParticleTrack, TrackAssetBase) {}
DESCRIBE(AttachedParticleTrack, TrackAssetBase) {}

} // namespace
} // namespace Korvalen::Timeline
