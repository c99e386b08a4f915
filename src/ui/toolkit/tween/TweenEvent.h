#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/core/math/Curve.h"
#include "ui/toolkit/tween/TweenSettings.h"

namespace Korvalen::Brisklane {

template <class T>
struct TweenValues;

/// Animates one property of one target when played. Its tweens go on while it is disabled, and complete early when
/// the target is destroyed. In content the target is the component's own element unless another is named.
class TweenEvent : public Engine::Component, public TweenSettings {
public:
    float Delay = 0;
    /// Plays each time the component is enabled.
    bool PlayOnAwake = false;
    /// The name by which a sequencer above it picks it up.
    std::string Sequence;

    bool IsPlaying() const;
    /// False, and nothing starts, when it is playing already; `ignorePlaying` starts further tweens even then.
    bool Play(bool ignorePlaying = false);
    /// If it is playing already, the running tweens report to `completion`, which is dropped when its owner dies.
    void Play(const Engine::Trackable* owner, std::function<void()> completion);
    void Play(std::function<void()> completion) { Play(this, std::move(completion)); }

protected:
    virtual void StartTweens() = 0;
    /// Starts a tween that hands each value, with its eased progress, to `write` for as long as `target` lives.
    template <class T, class Target, class Writer>
    void Animate(std::string_view keyPrefix, const Ref<Target>& target, const TweenValues<T>& values,
                 const TweenData& data, Writer write);
    TweenData Data() const { return MakeData(Delay, Duration.Value()); }

    void OnActivated() override;
};

class AnchorTweenEvent : public TweenEvent {
public:
    Vector2 StartMinAnchor{0.5f};
    Vector2 EndMinAnchor{0.5f};
    Vector2 StartMaxAnchor{0.5f};
    Vector2 EndMaxAnchor{0.5f};
    Ref<Engine::RectTransform> TargetTransform;

protected:
    void StartTweens() override;
};

class ColorTweenEvent : public TweenEvent {
public:
    Color StartColor;
    Color EndColor;
    Color DelayColor;
    Ref<Engine::Graphic> Image;

protected:
    void StartTweens() override;
};

class FadeTweenEvent : public TweenEvent {
public:
    float StartAlpha = 0;
    float EndAlpha = 1;
    Ref<Engine::CanvasGroup> CanvasGroup;

protected:
    void StartTweens() override;
};

/// Moves the anchored position between two given points, or those of two other elements.
class PositionTweenEvent : public TweenEvent {
public:
    Vector2 StartPosition{0};
    Enterprise::Vector2Reference EndPosition = Vector2(0);
    Vector2 DelayPosition{0};
    Ref<Engine::RectTransform> StartTransform;
    Ref<Engine::RectTransform> EndTransform;
    bool HardcodedStart = true;
    bool HardcodedEnd = true;
    Ref<Engine::RectTransform> TargetTransform;

protected:
    void StartTweens() override;
    void OnActivated() override;
    Vector2 End() const;
};

/// Moves the world position, and adds an offset in canvas units that two curves give for the eased progress.
class WeightedPositionTweenEvent : public PositionTweenEvent {
public:
    Engine::Curve XWeightCurve;
    Engine::Curve YWeightCurve;
    bool UseXWeights = false;
    bool UseYWeights = false;

protected:
    void StartTweens() override;

private:
    Vector2 WeightsAt(float progress) const;
};

/// Scales both axes with one tween, or each with its own values and timing.
class ScaleTweenEvent : public TweenEvent {
public:
    Vector2 StartScale{0};
    Vector2 EndScale{1};
    Vector2 DelayScale{0};
    bool UseUniform = true;
    Vector2 NonUniformStart{0};
    Vector2 NonUniformEnd{1};
    Vector2 NonUniformDelayScale{1};
    Vector2 NonUniformDuration{1};
    Vector2 NonUniformBeginning{0};
    Vector2 NonUniformChange{1};
    Vector2 NonUniformDelay{0};
    Ref<Engine::Transform> TargetTransform;

    using TweenEvent::Play;
    /// Keeps the new duration and delay.
    bool Play(float duration, float delay);

protected:
    void StartTweens() override;

private:
    void StartAxis(Engine::Axis axis, std::string_view keyPrefix);
};

} // namespace Korvalen::Brisklane
