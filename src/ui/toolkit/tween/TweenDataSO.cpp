/*
 * Describes tween assets for content and plays them on a given target. The overload with an owner
 * registers the completion and then calls the virtual Play, which a subclass such as
 * ScaleTweenData implements.
 */
#include "ui/toolkit/tween/TweenDataSO.h"

#include "ui/toolkit/tween/TweenSupport.h"

namespace Korvalen::Brisklane {

DESCRIBE(TweenDataSO, Engine::Asset) {
    DescribeTweenSettings(type);
}

DESCRIBE(ScaleTweenData, TweenDataSO) {
    FIELD(StartScale);
    FIELD(EndScale);
    FIELD(DelayScale);
}

DESCRIBE(TweenEvents) {
    FIELD(HighlightedEvent);
    FIELD(PressedEvent);
    FIELD(DisabledEvent);
    type.Shorthand({"PressedEvent"});
}

void TweenDataSO::Play(const Ref<Engine::Transform>& target, const Engine::Trackable* owner,
                       std::function<void()> completion, std::optional<float> delay) {
    // Registered first, so that it is in place when the tween starts.
    SetCompletionFunction(owner, std::move(completion));
    Play(target, delay);
}

void ScaleTweenData::Play(const Ref<Engine::Transform>& target, std::optional<float> delay) {
    // The id is the asset's own whatever the target, while the key is built from the target too. A
    // delay passed by the caller, even 0, replaces the asset's.
    TweenFactory::Tween<Vector2>(
        InstanceId(), TweenKey("Scale.Uniform", target), {StartScale.Value(), EndScale.Value(), DelayScale.Value()},
        MakeData(delay.value_or(Delay.Value()), GetDuration()), TweenScaleFunctions::Of(TweenScaleIndex),
        WriteWhileAlive<Vector2>(target, &WriteUniformScale), CompleteTween(InstanceId()));
}

} // namespace Korvalen::Brisklane
