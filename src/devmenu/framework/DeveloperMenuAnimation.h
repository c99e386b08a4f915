#pragma once

#include "engine/anim/ClipCurve.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace Korvalen::Engine {
class CanvasGroup;
class Canvas;
class Image;
class RectTransform;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::DeveloperMenu {

/// Turns frame time into a normalised time from 0 to 1 for a callback, after an optional delay. The last call may fall
/// a hair short of 1. Durations must be positive.
class DeveloperMenuAnimationTimer {
public:
    void Start(float duration, std::function<void(float)> callback) { Start(duration, 0, std::move(callback)); }
    void Start(float duration, float delay, std::function<void(float)> callback);
    void Restart(float duration, float delay = 0);
    bool IsPlaying() const { return _isPlaying; }
    void Update(float deltaTime);

private:
    float _delay = 0;
    float _timer = 0;
    float _duration = 1;
    float _oneOverDuration = 1;
    bool _isPlaying = false;
    std::function<void(float)> _callback;
};

/// Slides a toggle's knob between its two marks and blends its background between the off and on colours.
class ToggleAnimationComponent : public Engine::Component {
public:
    Engine::Color OffColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Color OnColor{0.14f, 0.78f, 0.35f, 1};
    Ref<Engine::Image> Knob;
    Ref<Engine::Image> BackgroundImage;
    Ref<Engine::RectTransform> OffPosition;
    Ref<Engine::RectTransform> OnPosition;
    Engine::Ease AnimationCurve = Engine::Ease::OutBack;
    float AnimationDuration = 0.2f;

    void SetState(bool isOn, bool animate);
    void SetOnOffColor(Engine::Color onColor, Engine::Color offColor, Engine::Color knobColor);
    /// For the tests: the normalised time of each step goes here too.
    std::function<void(float)> AnimationUpdateCallback;
    bool IsAnimating() const { return _isAnimating; }

protected:
    void OnFrame() override;

private:
    float _animationTimer = 0;
    bool _isAnimating = false;
    std::function<void(float)> _step;
};

/// A short message that floats up, fades and hides itself.
class FloatingTextItem : public Engine::Component {
public:
    Ref<Engine::Text> Text;
    Ref<Engine::CanvasGroup> CanvasGroup;
    float AnimationDuration = 1.6f;
    Engine::Ease AnimationCurve = Engine::Ease::Out;
    /// Alpha over normalised time: full, then gone.
    Engine::Ease AlphaAnimationCurve = Engine::Ease::In;

    void DisplayText(Vector2 spawn, std::string_view text, Engine::Color color, float duration, bool animated);
    bool IsPlaying() const { return _timer.IsPlaying(); }
    void UpdateFloatingTextItem(float deltaTime) { _timer.Update(deltaTime); }

private:
    void Step(float t, bool animated);

    DeveloperMenuAnimationTimer _timer;
    Vector2 _originalAnchoredPosition{0};
    Vector2 _targetAnchoredPosition{0};
};

/// Pooled messages over the screen; the canvas shows only while one is up.
class DeveloperMenuFloatingTextComponent : public Engine::Component {
public:
    Ref<Engine::Canvas> FloatingTextCanvas;
    Ref<FloatingTextItem> ItemTemplate;

    void DisplayText(std::string_view text);
    void DisplayText(std::string_view text, Engine::Color color);
    void DisplayText(std::string_view text, Engine::Color color, float duration, bool animated);
    void DisplayText(std::string_view text, Engine::Color color, float duration, Vector2 screenPoint, bool animated);
    void UpdateFloatingText();

    size_t ActiveCount() const { return _active.size(); }
    size_t PoolCount() const { return _pool.size(); }

protected:
    void OnCreated() override;

private:
    std::vector<Ref<FloatingTextItem>> _pool;
    std::vector<Ref<FloatingTextItem>> _active;
};

} // namespace Korvalen::DeveloperMenu
