// Tweens of a transform's position, rotation and scale, and of a rectangle's anchored position and size.

#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "media/timeline/TrackBases.h"
#include "media/timeline/tracks/TransformTweenData.h"

namespace Korvalen::Timeline {
namespace {

using Engine::RectTransform;
using Engine::Transform;
using Source = TransformTweenSource;

/// When a track takes the state that it starts from and reverts to.
enum class TweenOriginalStateMode { OnBuildTimeline, OnPlay, OnStop };

/// In `Rect`, the position is a rectangle's anchored position and the scale its size.
enum class TweenSpace { World, Local, Rect };

// The defaults also stand for a transform that is missing: zero position and scale, and no
// rotation.
struct TransformState {
    Vector3 Position{0};
    Quaternion Rotation = Math::Identity;
    Vector3 Scale{0};
};

/// A transform as it is read and written in one space.
struct TweenTarget {
    Ref<Transform> Node;
    TweenSpace Space = TweenSpace::Local;

    TransformState State() const {
        if (!Node) return {};
        // The scale is local even in world space, matching SetScale, which writes the local scale
        // there too.
        if (Space == TweenSpace::World) return {Node->Position(), Node->Rotation(), Node->LocalScale()};
        if (Space == TweenSpace::Local) return {Node->LocalPosition(), Node->LocalRotation(), Node->LocalScale()};
        const auto rect = Node.As<RectTransform>();
        // A rectangle has two components, so z is filled with 0 and dropped again by the setters.
        // Rotation is not read in this space.
        return rect ? TransformState{{rect->AnchoredPosition(), 0}, Math::Identity, {rect->SizeDelta(), 0}}
                    : TransformState();
    }

    // The setters need a Node, and in Rect space one that is a RectTransform; the mixer checks
    // this before it calls them.
    void SetPosition(Vector3 position, glm::bvec3 axes) const {
        // The engine setter takes the whole vector, so axes that are not animated are filled from
        // the present state. With (1, 2, 3) present, a new (9, 9, 9) and axes x and z, the result
        // is (9, 2, 9).
        position = glm::mix(State().Position, position, axes);
        switch (Space) {
        case TweenSpace::World: return Node->SetPosition(position);
        case TweenSpace::Local: return Node->SetLocalPosition(position);
        case TweenSpace::Rect: return Node.As<RectTransform>()->SetAnchoredPosition(Vector2(position));
        }
    }

    void SetRotation(Quaternion rotation) const {
        if (Space == TweenSpace::World)
            Node->SetRotation(rotation);
        else
            Node->SetLocalRotation(rotation);
    }

    void SetScale(Vector3 scale, glm::bvec3 axes) const {
        scale = glm::mix(State().Scale, scale, axes);
        if (Space == TweenSpace::Rect)
            Node.As<RectTransform>()->SetSizeDelta(Vector2(scale));
        else
            Node->SetLocalScale(scale);
    }
};

/// One channel of a clip as one graph plays it: with its other transforms found and its ranges drawn.
class ChannelTween {
public:
    // A reference into the clip, which must therefore outlive this object.
    const TransformTweenData& Data;

    ChannelTween(const TransformTweenData& data, const PlayableGraph& graph)
        : Data(data), _from{data.From.Transform.Resolve<Transform>(graph.Resolver)},
          _to{data.To.Transform.Resolve<Transform>(graph.Resolver)} {}

    // Both ends are drawn once and kept, because drawing during evaluation would make a range jump
    // on every frame.
    void DrawValues() {
        _from.Value = Data.From.Draw();
        _to.Value = Data.To.Draw();
    }

    // The member pointer picks Position or Scale, so both channels share this code.
    Vector3 EvaluateVector(Vector3 TransformState::* part, const TransformState& current, TweenSpace space,
                           float time) const {
        const auto valueOf = [&](const TweenEnd& written, const End& end) {
            // An end that is not given is looked up at each evaluation, so a tween towards a
            // moving transform follows it.
            return written.IsGiven() ? end.Value : StateOf(written, end, current, space).*part;
        };
        const Vector3 eased = Data.Interpolation.Evaluate(Vector3(time));
        // The mix is not clamped, so a curve may overshoot: from 0 to 10, an eased value of 1.2
        // gives 12. The offset is sampled at that eased value, not at the clip's time.
        return glm::mix(valueOf(Data.From, _from), valueOf(Data.To, _to), eased) + Data.Offset.Evaluate(eased);
    }

    Quaternion EvaluateRotation(const TransformState& current, TweenSpace space, float time) const {
        const Vector3 eased = Data.Interpolation.Evaluate(Vector3(time));
        const Quaternion start =
            Data.From.IsGiven() ? Math::Euler(_from.Value) : StateOf(Data.From, _from, current, space).Rotation;
        Quaternion rotation = Math::Identity;
        // A given end is mixed angle by angle, so ends a full turn apart still spin once, where a
        // slerp would see two equal orientations and stand still. The slerp serves ends that come
        // from a transform and follows the x curve alone. If the other transform was not found,
        // the rotation stays at identity.
        if (Data.To.IsGiven())
            rotation =
                Math::Euler(glm::mix(Data.From.IsGiven() ? _from.Value : Math::EulerAngles(start), _to.Value, eased));
        else if (Data.To.Source == Source::CurrentValue || _to.Other)
            rotation = Math::SlerpUnclamped(start, StateOf(Data.To, _to, current, space).Rotation, eased.x);
        // Multiplied on the right, so the offset turns about the axes as the tween has already
        // rotated them.
        return rotation * Math::Euler(Data.Offset.Evaluate(eased));
    }

private:
    // What one graph adds to a written end: the transform it refers to, or the value drawn for it.
    struct End {
        Ref<Transform> Other;
        Vector3 Value{0};
    };

    static TransformState StateOf(const TweenEnd& written, const End& end, const TransformState& current,
                                  TweenSpace space) {
        // For CurrentValue, this is the state the mixer passes in, which is what the clip before
        // left behind.
        return written.Source == Source::CurrentValue ? current : TweenTarget{end.Other, space}.State();
    }

    End _from, _to;
};

/// What the clips of both tracks hold.
class TweenClipBase : public TimelineClipBase {
public:
    TransformTweenData Position, Rotation, Scale;

    std::vector<ExposedReference> ExposedReferences() override {
        std::vector<ExposedReference> references;
        for (const TransformTweenData* channel : {&Position, &Rotation, &Scale}) {
            for (const TweenEnd* end : {&channel->From, &channel->To}) {
                // Ends of channels that are off, or with another source, have no reference that
                // playback would use.
                if (channel->Enabled && end->Source == Source::OtherTransform) references.push_back(end->Transform);
            }
        }
        return references;
    }

protected:
    Playable& CreateScriptPlayable(PlayableGraph& graph) override;
};

class TransformTweenClip : public TweenClipBase {};
class RectTransformTweenClip : public TweenClipBase {};

class TransformTweenBehaviour : public PlayableBehaviourBase {
public:
    ChannelTween Position, Rotation, Scale;

    TransformTweenBehaviour(const TweenClipBase& clip, const PlayableGraph& graph)
        : Position(clip.Position, graph), Rotation(clip.Rotation, graph), Scale(clip.Scale, graph) {}

    void Reset() { _isInitialized = false; }

    void TryInit() {
        // The exchange returns the old flag, so the first call draws and later ones return early
        // until Reset clears it.
        if (std::exchange(_isInitialized, true)) return;
        for (ChannelTween* channel : {&Position, &Scale, &Rotation}) channel->DrawValues();
    }

    // Reads from the fixed state but writes to the target, so a position written first does not
    // alter what the scale starts from.
    void Evaluate(const TweenTarget& target, const TransformState& state, float time) const {
        if (Position.Data.Enabled)
            target.SetPosition(Position.EvaluateVector(&TransformState::Position, state, target.Space, time),
                               Position.Data.UseAxes);
        if (Rotation.Data.Enabled) {
            const Quaternion rotation = Rotation.EvaluateRotation(state, target.Space, time);
            // Adding to the present rotation relies on the mixer's reset before each frame;
            // otherwise the tween would pile up frame after frame. Within one frame, a later clip
            // adds to what an earlier one wrote.
            target.SetRotation(AddsRotation() ? target.State().Rotation * rotation : rotation);
        }
        if (Scale.Data.Enabled)
            target.SetScale(Scale.EvaluateVector(&TransformState::Scale, state, target.Space, time),
                            Scale.Data.UseAxes);
    }

private:
    bool AddsRotation() const {
        const TransformTweenData& data = Rotation.Data;
        // Stricter than IsGiven: a range at either end makes the rotation replace the target's
        // own.
        return data.IsAdditive && data.From.Source == Source::AbsoluteValue && data.To.Source == Source::AbsoluteValue;
    }

    bool _isInitialized = false;
};

// Defined here because it needs the complete behaviour class, whose constructor in turn takes the
// clip.
Playable& TweenClipBase::CreateScriptPlayable(PlayableGraph& graph) {
    return graph.Add<TransformTweenBehaviour>(*this, graph);
}

/// Applies the clips in order, up to the last active one, each from where the one before left off. The animated axes
/// go back to their original state before every frame, so that nothing drifts.
class TransformTweenMixerBehaviour : public MixerBehaviourBase {
public:
    TransformTweenMixerBehaviour(TweenSpace space, TweenOriginalStateMode mode, const Ref<Engine::Object>& binding)
        : _target{nullptr, space}, _originalStateMode(mode) {
        // Must follow the initializers, since AsTarget reads the space and Init reads the mode.
        Init(AsTarget(binding));
    }

    void OnGraphStart(Playable& mixer) override {
        MixerBehaviourBase::OnGraphStart(mixer);
        if (_originalStateMode == TweenOriginalStateMode::OnPlay) UpdateOriginalStateCache();
    }

    void OnGraphStop(Playable& mixer) override {
        MixerBehaviourBase::OnGraphStop(mixer);
        // Makes the next processed frame draw anew the ranges of the clips it evaluates.
        _forceInitialization = true;
        // Taken here for the next run. The first run has no such state yet and takes it in
        // ProcessFrame.
        if (_originalStateMode == TweenOriginalStateMode::OnStop) UpdateOriginalStateCache();
    }

    void PrepareFrame(Playable&, const FrameData&) override { RevertChanges(); }

    void ProcessFrame(Playable& mixer, const FrameData&, Engine::Object* bound) override {
        // A changed binding starts over, since the stored state and the animated axes belong to
        // the former target.
        if (const auto node = AsTarget(bound); node != _target.Node) Init(node);
        const bool redraw = std::exchange(_forceInitialization, false);
        if (!_target.Node) return;
        // Must come before any clip writes, or the tween's own result would count as the original.
        if (!_hasOriginalState) UpdateOriginalStateCache();

        // Inputs are dropped from the end only. With weights 1, 0, 0.5, 0 the first three are
        // evaluated, including the one at 0, because a clip that is over still shapes what later
        // clips start from.
        std::span<Playable* const> inputs = mixer.Inputs();
        while (!inputs.empty() && inputs.back()->Weight <= 0) inputs = inputs.first(inputs.size() - 1);
        TransformState state = _originalState;
        for (const Playable* input : inputs) {
            auto& tween = input->Behaviour<TransformTweenBehaviour>();
            if (redraw) tween.Reset();
            tween.TryInit();
            AppendToggles(tween);
            tween.Evaluate(_target, state, input->Progress());
            // Read back from the target rather than computed, so it includes the axes that the
            // clip left alone.
            state = _target.State();
        }
    }

    void RevertChanges() override {
        if (!_target.Node) return;
        // Resets just the axes that clips have animated, so changes made elsewhere to the other
        // axes survive.
        if (glm::any(_positionToggle)) _target.SetPosition(_originalState.Position, _positionToggle);
        // With all three axes animated the stored quaternion is put back as it is. The partial
        // case has to go through Euler angles to pick single axes.
        if (glm::all(_rotationToggle)) {
            _target.SetRotation(_originalState.Rotation);
        } else if (glm::any(_rotationToggle)) {
            const Vector3 present = Math::EulerAngles(_target.State().Rotation);
            _target.SetRotation(
                Math::Euler(glm::mix(present, Math::EulerAngles(_originalState.Rotation), _rotationToggle)));
        }
        if (glm::any(_scaleToggle)) _target.SetScale(_originalState.Scale, _scaleToggle);
    }

private:
    // In Rect space an object without a RectTransform gives an empty target, and frames then do
    // nothing.
    Ref<Transform> AsTarget(const Ref<Engine::Object>& bound) const {
        return _target.Space == TweenSpace::Rect ? Ref<Transform>(ObjectAs<RectTransform>(bound))
                                                 : ObjectAs<Transform>(bound);
    }

    void Init(const Ref<Transform>& binding) {
        _target.Node = binding;
        _hasOriginalState = false;
        if (_originalStateMode == TweenOriginalStateMode::OnBuildTimeline) UpdateOriginalStateCache();
        _positionToggle = _rotationToggle = _scaleToggle = glm::bvec3(false);
    }

    void UpdateOriginalStateCache() {
        _originalState = _target.State();
        _hasOriginalState = true;
    }

    // The axes add up over all evaluated clips until the target changes, so those of a clip that
    // no longer plays are still reset.
    void AppendToggles(const TransformTweenBehaviour& tween) {
        if (tween.Position.Data.Enabled) _positionToggle = _positionToggle || tween.Position.Data.UseAxes;
        if (tween.Rotation.Data.Enabled) _rotationToggle = _rotationToggle || tween.Rotation.Data.UseAxes;
        if (tween.Scale.Data.Enabled) _scaleToggle = _scaleToggle || tween.Scale.Data.UseAxes;
    }

    TweenTarget _target;
    TweenOriginalStateMode _originalStateMode;
    TransformState _originalState;
    // The axes that any clip has animated.
    glm::bvec3 _positionToggle{false}, _rotationToggle{false}, _scaleToggle{false};
    bool _hasOriginalState = false;
    bool _forceInitialization = false;
};

class TransformTweenTrack : public TweenTrackOf<Transform, TransformTweenClip> {
public:
    // Affects position and rotation; the scale is local either way.
    bool UseLocalSpace = true;
    TweenOriginalStateMode OriginalStateMode = TweenOriginalStateMode::OnBuildTimeline;

    Playable& CreateTrackMixer(PlayableGraph& graph, Engine::SceneObject*, int) override {
        const TweenSpace space = UseLocalSpace ? TweenSpace::Local : TweenSpace::World;
        return AddMixer<TransformTweenMixerBehaviour>(graph, space, OriginalStateMode, BindingIn<Transform>(graph));
    }
};

class RectTransformTweenTrack : public TweenTrackOf<RectTransform, RectTransformTweenClip> {
public:
    TweenOriginalStateMode OriginalStateMode = TweenOriginalStateMode::OnBuildTimeline;

    Playable& CreateTrackMixer(PlayableGraph& graph, Engine::SceneObject*, int) override {
        // Binds as a plain Transform, since the mixer is shared by both tracks and narrows it to a
        // RectTransform itself.
        return AddMixer<TransformTweenMixerBehaviour>(graph, TweenSpace::Rect, OriginalStateMode,
                                                      BindingIn<Transform>(graph));
    }
};

DESCRIBE_ENUM(TweenOriginalStateMode, OnBuildTimeline, OnPlay, OnStop);

DESCRIBE(TransformTweenClip, TimelineClipBase) {
    FIELD(Position);
    FIELD(Rotation);
    FIELD(Scale);
}

DESCRIBE(RectTransformTweenClip, TimelineClipBase) {
    FIELD(Position);
    // The size is kept in Scale, which Rect space writes as the size delta. Rotation is not
    // offered to content, so that channel stays off for rectangles.
    type.Field("Size", &RectTransformTweenClip::Scale);
}

DESCRIBE(TransformTweenTrack, TrackAssetBase) {
    FIELD(UseLocalSpace);
    FIELD(OriginalStateMode);
}

DESCRIBE(RectTransformTweenTrack, TrackAssetBase) {
    FIELD(OriginalStateMode);
}

} // namespace
} // namespace Korvalen::Timeline
