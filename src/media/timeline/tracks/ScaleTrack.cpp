// The light track for a transform's scale: the first active clip decides.

#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "media/timeline/TrackBases.h"
#include "media/timeline/tracks/TransformTweenData.h"

namespace Korvalen::Timeline {
namespace {

using Engine::Transform;

// Scales a transform by the first clip that has weight. The mixer saves the local scale on its
// first bound frame and hands it to the clip, which mixes a start and an end scale by its eased
// progress. All scales are local ones, and RevertChanges writes the saved one back.
class ScaleClip : public TimelineClipBase {
public:
    AxisCurves Ease;

    virtual Vector3 EvaluateScale(const Playable& input, Vector3 defaultScale) const = 0;

protected:
    Vector3 Between(Vector3 start, Vector3 end, const Playable& input) const {
        // Each axis has its own eased amount: from (1, 1, 1) to (3, 3, 3) with eased values (0.5,
        // 1, 0) the result is (2, 3, 1).
        return glm::mix(start, end, Ease.Evaluate(Vector3(input.Progress())));
    }
};

class ScaleTweenClip : public ScaleClip {
public:
    Vector3 StartScale{0}, EndScale{0};

    Vector3 EvaluateScale(const Playable& input, Vector3) const override {
        return Between(StartScale, EndScale, input);
    }
};

/// Between the scales of two transforms; one that is left out stands for the target's own.
class ScaleWithTransformTweenClip : public ScaleClip {
public:
    ExposedReference StartScale, EndScale;

    // The references are resolved on each evaluation, so a change in their scale shows up while
    // the clip runs.
    Vector3 EvaluateScale(const Playable& input, Vector3 defaultScale) const override {
        const auto scaleOf = [&](const ExposedReference& reference) {
            const auto transform = reference.Resolve<Transform>(input.Graph().Resolver);
            return transform ? transform->LocalScale() : defaultScale;
        };
        return Between(scaleOf(StartScale), scaleOf(EndScale), input);
    }
};

class ScaleTweenMixerBehaviour : public MixerBehaviourBase {
public:
    void ProcessFrame(Playable& mixer, const FrameData&, Engine::Object* bound) override {
        const auto binding = ObjectAs<Transform>(bound);
        if (!binding) return;
        // Must happen before the first write, or a scale made by a clip would be taken for the
        // original.
        if (!_target) {
            _target = binding;
            _defaultScale = binding->LocalScale();
        }
        const Playable* input = FirstActiveInput(mixer);
        // Without an active clip, or while the mixer isn't playing, the last written scale stays.
        if (input && mixer.IsPlaying())
            binding->SetLocalScale(ClipOf<ScaleClip>(*input).EvaluateScale(*input, _defaultScale));
    }

    void RevertChanges() override {
        if (_target) _target->SetLocalScale(_defaultScale);
    }

private:
    Ref<Transform> _target;
    // Replaced when a target is first bound; both uses come after that.
    Vector3 _defaultScale{1};
};

class TweenScaleTrack : public TweenTrackOf<Transform, ScaleTweenClip> {
public:
    // Lets in both kinds of scale clip, though the tween clip is the track's named type.
    bool Accepts(const Engine::PlayableAsset& clip) const override { return Engine::CastTo<const ScaleClip>(&clip); }

    Playable& CreateTrackMixer(PlayableGraph& graph, Engine::SceneObject*, int) override {
        return AddMixer<ScaleTweenMixerBehaviour>(graph);
    }
};

DESCRIBE(ScaleClip, TimelineClipBase) {
    FIELD(Ease);
}

DESCRIBE(ScaleTweenClip, ScaleClip) {
    FIELD(StartScale);
    FIELD(EndScale);
}

DESCRIBE(ScaleWithTransformTweenClip, ScaleClip) {
    FIELD(StartScale);
    FIELD(EndScale);
}

DESCRIBE(TweenScaleTrack, TrackAssetBase) {}

} // namespace
} // namespace Korvalen::Timeline
