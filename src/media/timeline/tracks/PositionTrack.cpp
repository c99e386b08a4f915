// The light track for a transform's position. Its clips chain: each starts from the result of the one before.

#include "engine/anim/timeline/TweenCurve.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Cast.h"
#include "media/timeline/TrackBases.h"

namespace Korvalen::Timeline {
namespace {

using Engine::Transform;
using Engine::TweenCurve;

// Moves a transform through a chain of clips. The mixer saves the position on its first bound
// frame, then on each frame starts from it and passes the result of one clip to the next, until it
// reaches a clip with weight and writes that result. Because the chain is worked out anew from the
// saved position, nothing adds up from frame to frame. One flag decides whether positions are read
// and written in local or world space, and RevertChanges puts the saved position back.
Vector3 PositionOf(const Transform& transform, bool isLocal) {
    return isLocal ? transform.LocalPosition() : transform.Position();
}

class PositionClip : public TimelineClipBase {
public:
    virtual Vector3 EvaluateInput(const Playable& input, Vector3 lastPosition, bool isLocal) const = 0;
};

/// From one transform to another, with curves that bend the way.
class PositionTweenClip : public PositionClip {
public:
    ExposedReference Start, End;
    TweenCurve XExtrapolation = TweenCurve::Zero(), YExtrapolation = TweenCurve::Zero(),
               ZExtrapolation = TweenCurve::Zero();
    TweenCurve Ease;

    // An end that can't be resolved stands for the position handed down the chain. The bend is
    // read at the eased t: from x 0 to x 10 at t 0.5, with an X curve giving 2 there, x is 5 + 2 =
    // 7.
    Vector3 EvaluateInput(const Playable& input, Vector3 lastPosition, bool isLocal) const override {
        const auto placeOf = [&](const ExposedReference& reference) {
            const auto transform = reference.Resolve<Transform>(input.Graph().Resolver);
            return transform ? PositionOf(*transform, isLocal) : lastPosition;
        };
        const float t = Ease.Evaluate(input.Progress());
        const Vector3 bend(XExtrapolation.Evaluate(t), YExtrapolation.Evaluate(t), ZExtrapolation.Evaluate(t));
        return Math::LerpUnclamped(placeOf(Start), placeOf(End), t) + bend;
    }
};

class PositionOffsetClip : public PositionClip {
public:
    Vector3 Offset{0};
    TweenCurve Ease;

    // Adds to the chain, so two finished offsets of 4 and 3 whose eases end at 1 move the target
    // by 7.
    Vector3 EvaluateInput(const Playable& input, Vector3 lastPosition, bool) const override {
        return lastPosition + Offset * Ease.Evaluate(input.Progress());
    }
};

/// The position as three curves over the clip's seconds.
class PositionCurvesClip : public PositionClip {
public:
    Engine::Curve X, Y, Z;

    // These values are absolute: whatever the earlier clips of the chain produced is dropped.
    Vector3 EvaluateInput(const Playable& input, Vector3, bool) const override {
        const auto time = static_cast<float>(input.Time());
        return {X.Evaluate(time), Y.Evaluate(time), Z.Evaluate(time)};
    }
};

class PositionTweenMixerBehaviour : public MixerBehaviourBase {
public:
    explicit PositionTweenMixerBehaviour(bool isLocal) : _isLocal(isLocal) {}

    void ProcessFrame(Playable& mixer, const FrameData&, Engine::Object* bound) override {
        const auto binding = ObjectAs<Transform>(bound);
        if (!binding) return;
        // Runs before the first write, and again after RevertChanges has cleared the target. The z
        // is the local one even on a world track, because it is written back as a local z.
        if (!_target) {
            _target = binding;
            _originalPosition = PositionOf(*binding, _isLocal);
            _originalZPos = binding->LocalPosition().z;
        }
        Vector3 position = _originalPosition;
        for (const Playable* input : mixer.Inputs()) {
            position = ClipOf<PositionClip>(*input).EvaluateInput(*input, position, _isLocal);
            // Clips after the first one with weight are not evaluated. If none has weight, the
            // result is dropped and the transform stays where it was.
            if (input->Weight > 0) return SetTrackBindingPosition(position);
        }
    }

    void RevertChanges() override {
        if (_target) SetTrackBindingPosition(_originalPosition);
        // Cleared after the write, which goes through _target.
        _target = nullptr;
    }

private:
    void SetTrackBindingPosition(Vector3 position) const {
        if (_isLocal)
            _target->SetLocalPosition(position);
        else
            _target->SetPosition(position);
        // A rectangle stays in the plane of its canvas.
        if (_target.As<Engine::RectTransform>())
            _target->SetLocalPosition({Vector2(_target->LocalPosition()), _originalZPos});
    }

    bool _isLocal;
    Ref<Transform> _target;
    Vector3 _originalPosition{0};
    float _originalZPos = 0;
};

class TweenPositionTrack : public TweenTrackOf<Transform, PositionTweenClip> {
public:
    bool IsLocal = false;

    // Widens the track from its tween clip to all clips that derive from PositionClip.
    bool Accepts(const Engine::PlayableAsset& clip) const override { return Engine::CastTo<const PositionClip>(&clip); }

    Playable& CreateTrackMixer(PlayableGraph& graph, Engine::SceneObject*, int) override {
        // The mixer keeps its own copy of the flag, so a later change of IsLocal needs a new
        // mixer.
        return AddMixer<PositionTweenMixerBehaviour>(graph, IsLocal);
    }
};

DESCRIBE(PositionTweenClip, TimelineClipBase) {
    FIELD(Start);
    FIELD(End);
    FIELD(XExtrapolation);
    FIELD(YExtrapolation);
    FIELD(ZExtrapolation);
    FIELD(Ease);
}

// PositionClip has no fields of its own, so its clips name TimelineClipBase here and list their
// own Ease where they have one.
DESCRIBE(PositionOffsetClip, TimelineClipBase) {
    FIELD(Offset);
    FIELD(Ease);
}

DESCRIBE(PositionCurvesClip, TimelineClipBase) {
    FIELD(X);
    FIELD(Y);
    FIELD(Z);
}

DESCRIBE(TweenPositionTrack, TrackAssetBase) {
    FIELD(IsLocal);
}

} // namespace
} // namespace Korvalen::Timeline
