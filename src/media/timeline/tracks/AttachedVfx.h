#pragma once

#include "engine/scene/SceneObject.h"

namespace Korvalen::Engine {
class ParticleSystem;
}

namespace Korvalen::Timeline {

class TimelineDirector;

/// Marks the place of a pooled effect, and names the effect's template.
class AttachedVfxParent : public Engine::Component {
public:
    Ref<Engine::SceneObject> Template;
};

/// A pooled effect. While it is attached it follows its parent, without being its child.
class AttachedVfx : public Engine::Component {
public:
    bool FollowParentOnLateUpdate = true;
    /// The effect has ended by itself.
    Event<> OnStoppedPlaying;

    /// Takes the present local pose as the default.
    void Initialize();
    /// None detaches and deactivates it.
    void ParentTo(const Ref<AttachedVfxParent>& parent);
    const Ref<AttachedVfxParent>& Parent() const { return _parent; }

    virtual void Play() = 0;
    virtual void Stop() = 0;

protected:
    virtual void OnInitialize() = 0;

private:
    void OnLateFrame() override;
    void UpdateTransformToMatchParent();
    void ResetTransform();

    Ref<AttachedVfxParent> _parent;
    Vector3 _defaultLocalPosition{0};
    Quaternion _defaultLocalRotation = Math::Identity;
    Vector3 _defaultLocalScale{1};
};

class AttachedParticleVfx : public AttachedVfx {
public:
    bool ClearParticlesOnStop = false;
    Ref<Engine::ParticleSystem> ParticleSystem;

    void Play() override;
    void Stop() override;

protected:
    void OnInitialize() override;
};

class AttachedTimelineDirectorVfx : public AttachedVfx {
public:
    Ref<Timeline::TimelineDirector> TimelineDirector;

    void Play() override;
    void Stop() override;

protected:
    void OnInitialize() override;
};

/// Announces every start and stop of an attached effect.
struct AttachedVfxEventBus {
    Event<AttachedVfx*> OnAttachedVfxPlayed;
    Event<AttachedVfx*> OnAttachedVfxStopped;

    static AttachedVfxEventBus& Instance();
    /// Starts over without subscribers.
    static void Initialize() { Instance() = {}; }
};

} // namespace Korvalen::Timeline
