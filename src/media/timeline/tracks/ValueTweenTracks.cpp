// Tweens of a `TweenTrack` asset's value and of a graphic's colour.

#include "engine/anim/timeline/TweenCurve.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/core/Cast.h"
#include "media/timeline/TrackBases.h"
#include "media/timeline/tracks/TweenTrack.h"

namespace Korvalen::Timeline {
namespace {

using Engine::Graphic;

class TweenValueTrackClip : public TimelineClipBase {
public:
    // Shapes the clip's progress before InterpolateValue sees it, so a curve that passes 1 for a
    // moment carries the value past FinalValue.
    Engine::TweenCurve Ease;
};

class TweenValueTrackMixerBehaviour : public MixerBehaviourBase {
public:
    // Weight only decides whether an input counts; it does not scale the value. Where two clips
    // overlap the callback runs once for each, and the later input has the last word. With no
    // weighted input nothing is called, so the value stays as it was last driven.
    void ProcessFrame(Playable& mixer, const FrameData&, Engine::Object* bound) override {
        auto* tween = Engine::CastTo<TweenTrack>(bound);
        if (!tween) return;
        for (const Playable* input : mixer.Inputs()) {
            if (input->Weight > 0)
                tween->InterpolateValue(ClipOf<TweenValueTrackClip>(*input).Ease.Evaluate(input->Progress()));
        }
    }

    // ProcessFrame records no earlier value, so there is none to put back: the last one given to
    // the callback stays.
    void RevertChanges() override {}
};

class TweenValueTrack : public TweenTrackOf<TweenTrack, TweenValueTrackClip> {
public:
    Playable& CreateTrackMixer(PlayableGraph& graph, Engine::SceneObject*, int) override {
        return AddMixer<TweenValueTrackMixerBehaviour>(graph);
    }
};

/// An end that is left out is the colour that the clips before have left.
class GraphicColorTweenClip : public TimelineClipBase {
public:
    std::optional<Color> From, To;
    Engine::TweenCurve Ease;

    // With From left out, a current channel of 1, To at 0 and an eased time of 0.25, the channel
    // becomes 0.75. With both ends left out the current colour passes through unchanged.
    Color Evaluate(Color current, float time) const {
        return Math::Lerp(From.value_or(current), To.value_or(current), Ease.Evaluate(time));
    }
};

class GraphicColorTweenMixerBehaviour : public MixerBehaviourBase {
public:
    explicit GraphicColorTweenMixerBehaviour(const Ref<Graphic>& target) : _target(target) {
        // Read while the mixer is being created, before ProcessFrame has written any colour.
        // Without a target the field is never used, because both methods check for one.
        if (target) _originalColor = target->Color();
    }

    void ProcessFrame(Playable& mixer, const FrameData&, Engine::Object*) override {
        if (!_target) return;
        // Each frame starts again from the original colour instead of the one on screen, so that
        // open ends do not build up from frame to frame and jumping back in time gives the same
        // result.
        Color color = _originalColor;
        for (const Playable* input : mixer.Inputs()) {
            const auto& clip = ClipOf<GraphicColorTweenClip>(*input);
            // Before the first clip, the graphic waits at that clip's start and not at a later one's.
            if (input != mixer.Inputs().front() && mixer.Time() < clip.StartTime() && input->Weight <= 0) break;
            color = clip.Evaluate(color, input->Progress());
            // The first weighted clip settles the colour and later ones are not looked at. Those
            // before it have still been evaluated, since their result is what an open end starts
            // from.
            if (input->Weight > 0) break;
        }
        _target->SetColor(color);
    }

    void RevertChanges() override {
        if (_target) _target->SetColor(_originalColor);
    }

private:
    Ref<Graphic> _target;
    Color _originalColor;
};

class GraphicColorTweenTrack : public TweenTrackOf<Graphic, GraphicColorTweenClip> {
public:
    Playable& CreateTrackMixer(PlayableGraph& graph, Engine::SceneObject*, int) override {
        // The graphic is passed at creation because the mixer needs its colour before the first
        // frame; ProcessFrame ignores the bound object.
        return AddMixer<GraphicColorTweenMixerBehaviour>(graph, BindingIn<Graphic>(graph));
    }
};

DESCRIBE(TweenTrack, Engine::Asset) {}

// The typed template has no description of its own, so each concrete track lists the two ends
// itself. The callback is not listed: until code sets it, InterpolateValue does nothing.
DESCRIBE(ColorTweenTrack, TweenTrack) {
    FIELD(StartValue);
    FIELD(FinalValue);
}

DESCRIBE(FloatTweenTrack, TweenTrack) {
    FIELD(StartValue);
    FIELD(FinalValue);
}

DESCRIBE(Vector2TweenTrack, TweenTrack) {
    FIELD(StartValue);
    FIELD(FinalValue);
}

DESCRIBE(Vector3TweenTrack, TweenTrack) {
    FIELD(StartValue);
    FIELD(FinalValue);
}

DESCRIBE(TweenValueTrackClip, TimelineClipBase) {
    FIELD(Ease);
}

DESCRIBE(TweenValueTrack, TrackAssetBase) {}

DESCRIBE(GraphicColorTweenClip, TimelineClipBase) {
    FIELD(From);
    FIELD(To);
    FIELD(Ease);
}

DESCRIBE(GraphicColorTweenTrack, TrackAssetBase) {}

} // namespace
} // namespace Korvalen::Timeline
