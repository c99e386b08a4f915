/*
 * Keeps a value within a range and turns it into the fill of an image. Changes to the value go
 * through `ClampValue`, and `UpdateVisuals` then draws its normalized form. A change to the range
 * or to the rounding puts the stored value through the same clamp again.
 */
#include "ui/toolkit/widgets/KvProgressBar.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(KvProgressBar, Engine::UiBehaviour) {
    REQUIRED(FillImage);
    FIELD(ProgressText);
    type.Property("MinValue", &KvProgressBar::MinValue, &KvProgressBar::SetMinValue);
    type.Property("MaxValue", &KvProgressBar::MaxValue, &KvProgressBar::SetMaxValue);
    type.Property("WholeNumbers", &KvProgressBar::WholeNumbers, &KvProgressBar::SetWholeNumbers);
    type.Property("Value", &KvProgressBar::Value, &KvProgressBar::SetValue);
    type.Shorthand({"FillImage", "ProgressText"});
}

void KvProgressBar::SetMinValue(float value) {
    if (Assign(_minValue, value)) Reclamp();
}

void KvProgressBar::SetMaxValue(float value) {
    if (Assign(_maxValue, value)) Reclamp();
}

void KvProgressBar::SetWholeNumbers(bool wholeNumbers) {
    if (Assign(_wholeNumbers, wholeNumbers)) Reclamp();
}

float KvProgressBar::Value() const {
    return _value;
}

void KvProgressBar::SetValue(float value) {
    // Clamps to the range of this moment, so set the range first: with the default maximum of 1, a
    // value of 50 is stored as 1 and stays 1 when the maximum later becomes 100.
    if (Assign(_value, ClampValue(value))) UpdateVisuals();
}

float KvProgressBar::NormalizedValue() const {
    // An empty range would mean a division by zero, so it counts as no progress.
    return Math::Approximately(_minValue, _maxValue) ? 0 : Math::InverseLerp(_minValue, _maxValue, _value);
}

void KvProgressBar::SetNormalizedValue(float value) {
    // With whole numbers the result can differ from the input: in 0 to 10, 0.36 gives 3.6, is
    // stored as 4 and reads back as 0.4.
    SetValue(Math::Lerp(_minValue, _maxValue, value));
}

void KvProgressBar::SetText(std::string_view text) {
    if (ProgressText) ProgressText->SetContent(text);
}

float KvProgressBar::ClampValue(float value) const {
    const float clamped = Math::Clamp(value, _minValue, _maxValue);
    return _wholeNumbers ? Math::Round(clamped) : clamped;
}

void KvProgressBar::Reclamp() {
    _value = ClampValue(_value);
    // Needed even if the value stays the same: 5 fills half of 0 to 10 but a quarter of 0 to 20.
    UpdateVisuals();
}

void KvProgressBar::UpdateVisuals() {
    // An image of another type is left untouched, as a fill amount has no effect on it.
    if (FillImage && FillImage->Type() == Engine::ImageType::Filled) FillImage->SetFillAmount(NormalizedValue());
}

} // namespace Korvalen::Brisklane
