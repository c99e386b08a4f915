#pragma once

#include "engine/canvas/widgets/Selectable.h"

namespace Korvalen::Engine {

enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value in a range, dragged along a track. The fill and the handle move within their parents.
class Slider : public Selectable, public IDragHandler {
public:
    /// Stretched up to the value; a filled image gets the amount instead.
    Ref<Engine::RectTransform> Fill;
    Ref<Engine::RectTransform> Handle;
    SlideDirection Direction = SlideDirection::LeftToRight;
    bool WholeNumbers = false;
    Event<float> ValueChanged;

    float Value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    float MinValue() const { return _min; }
    void SetMinValue(float value);
    float MaxValue() const { return _max; }
    void SetMaxValue(float value);

    void OnPointerDown(PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override { event.UseDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;

protected:
    void OnActivated() override;

private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void ShowValue();

    float _value = 0;
    float _min = 0;
    float _max = 1;
};

/// A handle that shows, and drags, a position from 0 to 1. It moves within its parent.
class Scrollbar : public Selectable, public IDragHandler {
public:
    Ref<Engine::RectTransform> Handle;
    SlideDirection Direction = SlideDirection::BottomToTop;
    Event<float> ValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The handle's share of the track.
    float Size() const { return _size; }
    void SetSize(float size);

    void OnPointerDown(PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override { event.UseDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;

protected:
    void OnActivated() override;

private:
    float HandleCentre() const { return _value * (1 - _size) + _size / 2; }
    void ShowValue();

    float _value = 0;
    float _size = 0.2f;
    float _grabOffset = 0;
};

} // namespace Korvalen::Engine
