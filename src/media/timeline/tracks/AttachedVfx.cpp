/*
 * Keeps a pooled effect in place on its parent without making it a child, and puts particle
 * systems and timeline directors behind the same play and stop calls. Initialize has to run first,
 * because the local pose it stores serves later both as the offset from the parent and as the pose
 * to return to. ParentTo then places and activates the effect, and late frames can place it again.
 * The subclasses report the end of playback through OnStoppedPlaying.
 */
#include "media/timeline/tracks/AttachedVfx.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"
#include "engine/render/effects/ParticleSystem.h"
#include "media/timeline/TimelineDirector.h"

namespace Korvalen::Timeline {

DESCRIBE(AttachedVfxParent, Engine::Component) {
    FIELD(Template);
    type.Shorthand({"Template"});
}

DESCRIBE(AttachedVfx, Engine::Component) {
    FIELD(FollowParentOnLateUpdate);
}

DESCRIBE(AttachedParticleVfx, AttachedVfx) {
    FIELD(ClearParticlesOnStop);
    REQUIRED(ParticleSystem);
}

DESCRIBE(AttachedTimelineDirectorVfx, AttachedVfx) {
    REQUIRED(TimelineDirector);
}

void AttachedVfx::Initialize() {
    _defaultLocalPosition = GetTransform().LocalPosition();
    _defaultLocalRotation = GetTransform().LocalRotation();
    _defaultLocalScale = GetTransform().LocalScale();
    // Runs last, so that a subclass finds the default pose already stored.
    OnInitialize();
}

void AttachedVfx::ParentTo(const Ref<AttachedVfxParent>& parent) {
    _parent = parent;
    if (parent)
        UpdateTransformToMatchParent();
    else
        ResetTransform();
    // The pose is set before activation, so that the effect does not show up at its previous place
    // first.
    Owner().SetActive(static_cast<bool>(parent));
}

void AttachedVfx::OnLateFrame() {
    // An effect that waits in a pool has no parent and keeps its default pose.
    if (FollowParentOnLateUpdate && _parent) UpdateTransformToMatchParent();
}

void AttachedVfx::UpdateTransformToMatchParent() {
    const Engine::Transform& parent = _parent->GetTransform();
    // The offset is added along the world axes and is not turned with the parent: a parent at (5,
    // 0, 0) and a default of (0, 1, 0) give (5, 1, 0) for every rotation of the parent.
    GetTransform().SetPositionAndRotation(parent.Position() + _defaultLocalPosition,
                                          parent.Rotation() * _defaultLocalRotation);
    // Scales multiply, so a parent of 2 and a default of 0.5 give 1.
    GetTransform().SetLocalScale(parent.WorldScale() * _defaultLocalScale);
}

void AttachedVfx::ResetTransform() {
    GetTransform().SetLocalPosition(_defaultLocalPosition);
    GetTransform().SetLocalRotation(_defaultLocalRotation);
    GetTransform().SetLocalScale(_defaultLocalScale);
}

void AttachedParticleVfx::Play() {
    ParticleSystem->Play(true);
}

void AttachedParticleVfx::Stop() {
    ParticleSystem->Stop(true);
    if (ClearParticlesOnStop) ParticleSystem->Clear(true);
}

void AttachedParticleVfx::OnInitialize() {
    ParticleSystem->StopAction = Engine::ParticleStopAction::Callback;
    ParticleSystem->Stopped.Add(this, [this] { OnStoppedPlaying.Raise(); });
}

void AttachedTimelineDirectorVfx::Play() {
    TimelineDirector->Player().PlayFromStart();
}

void AttachedTimelineDirectorVfx::Stop() {
    TimelineDirector->Player().Stop();
}

void AttachedTimelineDirectorVfx::OnInitialize() {
    TimelineDirector->Player().Completed.Add(this, [this](ITimelineDirector*) { OnStoppedPlaying.Raise(); });
}

AttachedVfxEventBus& AttachedVfxEventBus::Instance() {
    return Engine::Static<AttachedVfxEventBus>();
}

} // namespace Korvalen::Timeline
