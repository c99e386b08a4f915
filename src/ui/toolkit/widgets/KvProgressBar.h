/*
 * Declares a bar whose setters keep value and picture in step. The label is separate: it changes
 * only through `SetText`, never with the value.
 */
#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"

namespace Korvalen::Brisklane {

/// A value in a range, shown by a filled image and an optional label.
class KvProgressBar : public Engine::UiBehaviour {
public:
    Ref<Engine::Image> FillImage;
    Ref<Engine::Text> ProgressText;

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);
    virtual float Value() const;
    virtual void SetValue(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    virtual void SetText(std::string_view text);

    void OnRectSizeChanged() override { UpdateVisuals(); }

protected:
    // Draws the fill from the stored state even if no setter has reported a change.
    void OnActivated() override { Reclamp(); }

private:
    float ClampValue(float value) const;
    // Writes the value directly, so an override of `SetValue` is not told of a value that a new
    // range has cut.
    void Reclamp();
    void UpdateVisuals();

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _wholeNumbers = false;
};

} // namespace Korvalen::Brisklane
