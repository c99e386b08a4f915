/*
 * Describes and plays the components that animate anchors, colour, alpha, position and scale. Play
 * consults IsPlaying and then calls the subclass's StartTweens, which passes its values and a
 * small writer function to Animate. Tweens started there carry the component's InstanceId, the
 * same id by which IsPlaying reads the running count. Start, end and delay values are taken at
 * that moment, whereas the weight curves are evaluated while the tween runs.
 */
#include "ui/toolkit/tween/TweenEvent.h"

#include "ui/toolkit/ContentDefaults.h"
#include "ui/toolkit/tween/TweenSupport.h"

namespace Korvalen::Brisklane {

using Engine::RectTransform;

namespace {

/// Unless content gives a value for the time of the delay, the start value is shown then.
template <class T, class Value>
void DelayedUnlessSet(Engine::TypeBuilder<T>& type, const char* name, Value T::* delayed, Value T::* start) {
    type.Field(name, delayed);
    // Waits until the component has been read, so the start value is final wherever it stands in
    // the content. A tween with a StartColor but no DelayColor thus shows StartColor during its
    // delay.
    type.AfterRead([=](T& tween, const Engine::Node& node, Engine::LoadContext&) {
        if (!node[name]) tween.*delayed = tween.*start;
    });
}

} // namespace

DESCRIBE(TweenEvent, Engine::Component) {
    DescribeTweenSettings(type);
    FIELD(PlayOnAwake);
    FIELD(Sequence);
    // One key sets both fields: "Show" also makes the tween play on activation, and any other name
    // turns that off.
    type.Key("On", [](TweenEvent& tween, const Engine::Node& node, Engine::LoadContext&) {
        tween.Sequence = node.Text();
        tween.PlayOnAwake = tween.Sequence == "Show";
    });
}

DESCRIBE(AnchorTweenEvent, TweenEvent) {
    FIELD(StartMinAnchor);
    FIELD(EndMinAnchor);
    FIELD(StartMaxAnchor);
    FIELD(EndMaxAnchor);
    OwnUnlessSet(type, "TargetTransform", &AnchorTweenEvent::TargetTransform);
}

DESCRIBE(ColorTweenEvent, TweenEvent) {
    FIELD(StartColor);
    FIELD(EndColor);
    DelayedUnlessSet(type, "DelayColor", &ColorTweenEvent::DelayColor, &ColorTweenEvent::StartColor);
    OwnUnlessSet(type, "Image", &ColorTweenEvent::Image);
    type.Shorthand({"On", "StartColor", "EndColor", "Duration", "Ease", "Delay"});
}

DESCRIBE(FadeTweenEvent, TweenEvent) {
    FIELD(StartAlpha);
    FIELD(EndAlpha);
    OwnUnlessSet(type, "CanvasGroup", &FadeTweenEvent::CanvasGroup);
    type.Shorthand({"On", "StartAlpha", "EndAlpha", "Duration", "Ease", "Delay"});
    // The element itself may have no CanvasGroup to fall back on, so its absence is reported as a
    // content error and not left to surface when the fade plays.
    type.Check([](FadeTweenEvent& tween) {
        if (!tween.CanvasGroup) throw Engine::ContentError("A fade needs a CanvasGroup");
    });
}

DESCRIBE(PositionTweenEvent, TweenEvent) {
    FIELD(StartPosition);
    FIELD(EndPosition);
    DelayedUnlessSet(type, "DelayPosition", &PositionTweenEvent::DelayPosition, &PositionTweenEvent::StartPosition);
    FIELD(StartTransform);
    FIELD(EndTransform);
    FIELD(HardcodedStart);
    FIELD(HardcodedEnd);
    OwnUnlessSet(type, "TargetTransform", &PositionTweenEvent::TargetTransform);
    type.Shorthand({"On", "StartPosition", "EndPosition", "Duration", "Ease", "Delay"});
}

DESCRIBE(WeightedPositionTweenEvent, PositionTweenEvent) {
    FIELD(XWeightCurve);
    FIELD(YWeightCurve);
    FIELD(UseXWeights);
    FIELD(UseYWeights);
}

DESCRIBE(ScaleTweenEvent, TweenEvent) {
    FIELD(StartScale);
    FIELD(EndScale);
    DelayedUnlessSet(type, "DelayScale", &ScaleTweenEvent::DelayScale, &ScaleTweenEvent::StartScale);
    FIELD(UseUniform);
    FIELD(NonUniformStart);
    FIELD(NonUniformEnd);
    FIELD(NonUniformDelayScale);
    FIELD(NonUniformDuration);
    FIELD(NonUniformBeginning);
    FIELD(NonUniformChange);
    FIELD(NonUniformDelay);
    OwnUnlessSet(type, "TargetTransform", &ScaleTweenEvent::TargetTransform);
    type.Shorthand({"On", "StartScale", "EndScale", "Duration", "Ease", "Delay"});
}

bool TweenEvent::IsPlaying() const {
    // Adjusting the count by 0 changes nothing and just returns it.
    return TweenFactory::AdjustTweenCount(InstanceId(), 0) > 0;
}

bool TweenEvent::Play(bool ignorePlaying) {
    if (IsPlaying() && !ignorePlaying) return false;
    StartTweens();
    return true;
}

void TweenEvent::Play(const Engine::Trackable* owner, std::function<void()> completion) {
    // Set before Play, so that tweens started there already find it.
    SetCompletionFunction(owner, std::move(completion));
    Play(false);
}

// The common path of the component tweens: it adds the id, the key, the easing and the completion
// to the caller's values. Since the template is defined here and not in the header, a subclass
// that uses it has to be implemented in this file.
template <class T, class Target, class Writer>
void TweenEvent::Animate(std::string_view keyPrefix, const Ref<Target>& target, const TweenValues<T>& values,
                         const TweenData& data, Writer write) {
    TweenFactory::Tween<T>(InstanceId(), TweenKey(keyPrefix, target), values, data,
                           TweenScaleFunctions::Of(TweenScaleIndex), WriteWhileAlive<T>(target, write),
                           CompleteTween(InstanceId()));
}

void TweenEvent::OnActivated() {
    if (PlayOnAwake) Play(false);
}

void AnchorTweenEvent::StartTweens() {
    // The start anchor is passed a third time as the delayed value, so the target already stands
    // at its start during the delay. The other corner runs as a second tween under a key of its
    // own.
    Animate<Vector2>("Anchor.UniformMin", TargetTransform, {StartMinAnchor, EndMinAnchor, StartMinAnchor}, Data(),
                     [](RectTransform& target, Vector2 anchor, float) { target.SetAnchorMin(anchor); });
    Animate<Vector2>("Anchor.UniformMax", TargetTransform, {StartMaxAnchor, EndMaxAnchor, StartMaxAnchor}, Data(),
                     [](RectTransform& target, Vector2 anchor, float) { target.SetAnchorMax(anchor); });
}

void ColorTweenEvent::StartTweens() {
    Animate<Color>("Color.Uniform", Image, {StartColor, EndColor, DelayColor}, Data(),
                   [](Engine::Graphic& target, Color color, float) { target.SetColor(color); });
}

void FadeTweenEvent::StartTweens() {
    Animate<float>("Fade.Uniform", CanvasGroup, {StartAlpha, EndAlpha, StartAlpha}, Data(),
                   [](Engine::CanvasGroup& target, float alpha, float) { target.Alpha = alpha; });
}

void PositionTweenEvent::StartTweens() {
    // A start taken from another element is read once per play, so later movement of that element
    // is not followed. StartTransform must be set when HardcodedStart is off.
    const Vector2 start = HardcodedStart ? StartPosition : StartTransform->AnchoredPosition();
    // DelayPosition belongs to a hardcoded start; a start read from an element is also what is
    // shown during the delay.
    Animate<Vector2>("Position.Uniform", TargetTransform, {start, End(), HardcodedStart ? DelayPosition : start},
                     Data(),
                     [](RectTransform& target, Vector2 position, float) { target.SetAnchoredPosition(position); });
}

void PositionTweenEvent::OnActivated() {
    // Guards the automatic start only; a Play call from code does not pass through here.
    if (PlayOnAwake && !TargetTransform) {
        throw Engine::InvalidOperationError(
            "A Position Tween Event cannot be played on Awake if the target transform is not set.");
    }
    TweenEvent::OnActivated();
}

Vector2 PositionTweenEvent::End() const {
    return HardcodedEnd ? EndPosition.Value() : Vector2(EndTransform->Position());
}

void WeightedPositionTweenEvent::StartTweens() {
    const Vector2 start = HardcodedStart ? StartPosition : Vector2(StartTransform->Position());
    // The tween can outlive this component, so the writer holds a Ref and tests it. Once the
    // component is gone, the target still moves along the line, but without the weights.
    const auto place = [self = Ref<WeightedPositionTweenEvent>(this)](RectTransform& target, Vector2 position,
                                                                      float progress) {
        // The absolute position is written first on each update and the offset added afterwards,
        // so offsets do not pile up: a weight of 10 in two successive updates shifts the target by
        // 10, not 20. The depth is kept.
        target.SetPosition({position, target.Position().z});
        if (self) target.SetAnchoredPosition(target.AnchoredPosition() + self->WeightsAt(progress));
    };
    Animate<Vector2>("Position.Uniform", TargetTransform, {start, End(), HardcodedStart ? DelayPosition : start},
                     Data(), place);
}

Vector2 WeightedPositionTweenEvent::WeightsAt(float progress) const {
    // An axis that is switched off adds 0, so its curve may stay empty.
    return {UseXWeights ? XWeightCurve.Evaluate(progress) : 0, UseYWeights ? YWeightCurve.Evaluate(progress) : 0};
}

bool ScaleTweenEvent::Play(float duration, float delay) {
    // Both values are stored before Play decides, so they remain even when it returns false
    // because a tween is running.
    Duration.ConstantValue = duration;
    Delay = delay;
    return Play(false);
}

void ScaleTweenEvent::StartTweens() {
    if (UseUniform) {
        Animate<Vector2>("Scale.Uniform", TargetTransform, {StartScale, EndScale, DelayScale},
                         MakeData(Delay, GetDuration()), &WriteUniformScale);
    } else {
        // The axes may differ in delay and duration, so one can finish while the other is still
        // moving.
        StartAxis(Engine::Horizontal, "Scale.UniformX");
        StartAxis(Engine::Vertical, "Scale.UniformY");
    }
}

void ScaleTweenEvent::StartAxis(Engine::Axis axis, std::string_view keyPrefix) {
    // Delay and duration come from the per-axis fields; the component's own Delay and Duration
    // play no part here.
    TweenData data = MakeData(NonUniformDelay[axis], NonUniformDuration[axis]);
    // These two matter only to the bounce, back and elastic easings.
    data.Beginning = NonUniformBeginning[axis];
    data.Change = NonUniformChange[axis];
    // Captures the axis by value, because the writer is still called after this method has
    // returned.
    const auto scaleAxis = [axis](Engine::Transform& target, float value, float) {
        // Reads the current scale and replaces one component, since the other axis has a tween of
        // its own. If Y stands at 0.2 when X is set to 0.5, Y stays at 0.2; writing a whole vector
        // would undo the other tween's work.
        Vector3 scale = target.LocalScale();
        scale[axis] = value;
        target.SetLocalScale(scale);
    };
    Animate<float>(keyPrefix, TargetTransform, {NonUniformStart[axis], NonUniformEnd[axis], NonUniformDelayScale[axis]},
                   data, scaleAxis);
}

} // namespace Korvalen::Brisklane
