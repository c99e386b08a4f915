// The light track for a transform's rotation: the first active clip decides.

#include "engine/anim/timeline/TweenCurve.h"
#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "media/timeline/TrackBases.h"

namespace Korvalen::Timeline {
namespace {

using Engine::Transform;

// Turns a transform by the first clip that has weight. The mixer saves the rotation on its first
// bound frame, packs it with the target, the space and the resolver into a context, and lets the
// clip work out a rotation from that context and the eased progress. Saving, evaluating and
// writing all use the same choice of local or world space. When the track reverts, Reset writes
// the saved rotation back and Hold leaves the last one in place.
enum class RotationTrackExtrapolateBehaviour { Reset, Hold };

/// What a rotation clip is evaluated against.
struct RotationContext {
    // A plain reference: the context is built for one evaluation and must not be kept beyond it.
    const Transform& Target;
    // Held in the space that UseWorldCoordinates selects, so it can be mixed with what RotationOf
    // returns.
    Quaternion DefaultRotation;
    bool UseWorldCoordinates;
    Ref<Engine::IExposedResolver> Resolver;

    Quaternion RotationOf(const ExposedReference& reference) const {
        const auto transform = reference.Resolve<Transform>(Resolver);
        // A reference that can't be resolved counts as the target's saved rotation, so a tween
        // with one end left out starts from it or returns to it.
        if (!transform) return DefaultRotation;
        return UseWorldCoordinates ? transform->Rotation() : transform->LocalRotation();
    }

    Vector3 PositionOf(const Transform& transform) const {
        return UseWorldCoordinates ? transform.Position() : transform.LocalPosition();
    }
};

class RotationClip : public TimelineClipBase {
public:
    Engine::TweenCurve Ease;

    virtual Quaternion EvaluateRotation(const RotationContext& context, float eased) const = 0;
};

class RotationAroundAxisClip : public RotationClip {
public:
    float Angle = 0;
    Vector3 Axis = Math::Up;

    Quaternion EvaluateRotation(const RotationContext& context, float eased) const override {
        // The turn is multiplied on the right, so Axis is read in the target's own saved
        // orientation, not in that of its parent or the world.
        return Math::LerpUnclamped(context.DefaultRotation, context.DefaultRotation * Math::AngleAxis(Angle, Axis),
                                   eased);
    }
};

class RotationFollowTweenClip : public RotationClip {
public:
    ExposedReference StartRotation, EndRotation;

    Quaternion EvaluateRotation(const RotationContext& context, float eased) const override {
        return Math::LerpUnclamped(context.RotationOf(StartRotation), context.RotationOf(EndRotation), eased);
    }
};

class RotationLookAtClip : public RotationClip {
public:
    ExposedReference LookAtTransform;

    Quaternion EvaluateRotation(const RotationContext& context, float eased) const override {
        const auto lookAt = LookAtTransform.Resolve<Transform>(context.Resolver);
        if (!lookAt) return context.DefaultRotation;
        // Both positions are read anew on each evaluation, so the view follows a target or a
        // looked-at object that moves.
        const Vector3 direction = context.PositionOf(*lookAt) - context.PositionOf(context.Target);
        return Math::LerpUnclamped(context.DefaultRotation, Math::LookRotation(direction), eased);
    }
};

/// Between Euler angles; an end that is left out is the target's own rotation.
class RotationTweenClip : public RotationClip {
public:
    // Empty differs from zero: zero is a real set of angles, while empty falls back to the saved
    // rotation.
    std::optional<Vector3> StartRotation, EndRotation;

    Quaternion EvaluateRotation(const RotationContext& context, float eased) const override {
        const Vector3 own = Math::EulerAngles(context.DefaultRotation);
        // The angles are mixed as numbers and not along the shortest way. A y from 0 to 720 makes
        // two full turns, and one from 350 to 10 goes back through 180.
        return Math::Euler(Math::LerpUnclamped(StartRotation.value_or(own), EndRotation.value_or(own), eased));
    }
};

class RotationMixerBehaviour : public MixerBehaviourBase {
public:
    RotationMixerBehaviour(bool useWorldCoordinates, RotationTrackExtrapolateBehaviour extrapolate)
        : _useWorldCoordinates(useWorldCoordinates), _extrapolate(extrapolate) {}

    void ProcessFrame(Playable& mixer, const FrameData&, Engine::Object* bound) override {
        const auto binding = ObjectAs<Transform>(bound);
        if (!binding) return;
        // Saved before the first write. Clips start from this value and not from the last frame's
        // result, so the rotation doesn't build up.
        if (!_target) {
            _target = binding;
            _defaultRotation = _useWorldCoordinates ? binding->Rotation() : binding->LocalRotation();
        }
        const Playable* input = FirstActiveInput(mixer);
        // While no clip has weight or the mixer isn't playing, the transform is left untouched.
        if (!input || !mixer.IsPlaying()) return;
        const auto& clip = ClipOf<RotationClip>(*input);
        const RotationContext context{*binding, _defaultRotation, _useWorldCoordinates, mixer.Graph().Resolver};
        Write(*binding, clip.EvaluateRotation(context, clip.Ease.Evaluate(input->Progress())));
    }

    void RevertChanges() override {
        if (_target && _extrapolate == RotationTrackExtrapolateBehaviour::Reset) Write(*_target, _defaultRotation);
    }

private:
    // Must use the same space in which the default rotation was saved, or a revert would put the
    // object at another angle.
    void Write(Transform& transform, Quaternion rotation) const {
        if (_useWorldCoordinates)
            transform.SetRotation(rotation);
        else
            transform.SetLocalRotation(rotation);
    }

    bool _useWorldCoordinates;
    RotationTrackExtrapolateBehaviour _extrapolate;
    Ref<Transform> _target;
    Quaternion _defaultRotation = Math::Identity;
};

class RotationTrack : public TweenTrackOf<Transform, RotationTweenClip> {
public:
    RotationTrackExtrapolateBehaviour ExtrapolateBehaviour = RotationTrackExtrapolateBehaviour::Reset;
    bool UseWorldTransform = false;

    // Lets in all clips built on RotationClip, not just the tween clip named as the track's type.
    bool Accepts(const Engine::PlayableAsset& clip) const override { return Engine::CastTo<const RotationClip>(&clip); }

    Playable& CreateTrackMixer(PlayableGraph& graph, Engine::SceneObject*, int) override {
        return AddMixer<RotationMixerBehaviour>(graph, UseWorldTransform, ExtrapolateBehaviour);
    }
};

DESCRIBE_ENUM(RotationTrackExtrapolateBehaviour, Reset, Hold);

// Ease is listed once here. The clips below name RotationClip as their base and list just their
// own fields.
DESCRIBE(RotationClip, TimelineClipBase) {
    FIELD(Ease);
}

DESCRIBE(RotationAroundAxisClip, RotationClip) {
    FIELD(Angle);
    FIELD(Axis);
}

DESCRIBE(RotationFollowTweenClip, RotationClip) {
    FIELD(StartRotation);
    FIELD(EndRotation);
}

DESCRIBE(RotationLookAtClip, RotationClip) {
    FIELD(LookAtTransform);
}

DESCRIBE(RotationTweenClip, RotationClip) {
    FIELD(StartRotation);
    FIELD(EndRotation);
}

DESCRIBE(RotationTrack, TrackAssetBase) {
    FIELD(ExtrapolateBehaviour);
    FIELD(UseWorldTransform);
}

} // namespace
} // namespace Korvalen::Timeline
