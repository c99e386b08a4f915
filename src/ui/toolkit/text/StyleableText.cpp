/*
 * Applies one TextStyleConfig to a heading: font style, optional size and position, localized
 * text, gradient, then the shadow and outline effects. SetStyle is the entry point and hands the
 * same config to the private helpers, each of which writes straight to the component it styles.
 */
#include "ui/toolkit/text/StyleableText.h"

#include "data/common/TextStyle.h"
#include "ui/toolkit/ContentDefaults.h"
#include "ui/toolkit/images/MeshEffects.h"
#include "ui/toolkit/text/Localizer.h"

namespace Korvalen::Brisklane {

namespace {

// Serves outlines as well, because an Outline is passed here as a Shadow.
void SetEffect(Engine::Shadow& effect, const TextStyleEffectConfig& style) {
    effect.SetEnabled(style.IsEnabled);
    effect.SetEffectColor(style.Color);
    effect.SetEffectDistance(style.Distance);
}

} // namespace

DESCRIBE(StyleableText, Engine::Component) {
    OwnUnlessSet(type, "TextRectTransform", &StyleableText::TextRectTransform);
    OwnUnlessSet(type, "Text", &StyleableText::Text);
    OwnUnlessSet(type, "Localizer", &StyleableText::Localizer);
    OwnUnlessSet(type, "Gradient", &StyleableText::Gradient);
    REQUIRED(InnerOutline);
    REQUIRED(MiddleShadow);
    FIELD(OuterOutline);
    FIELD(InnerShadow);
    FIELD(OuterShadow);
}

void StyleableText::SetStyle(const TextStyleConfig& style) {
    if (Text) Text->SetStyle(style.FontStyle);
    TryOverrideSizePosition(style);
    Localizer->Localize(style.LocKey);
    SetGradient(style);
    // These two are declared REQUIRED and are dereferenced without a check; the three effects
    // below may be empty and are then skipped.
    SetEffect(*MiddleShadow, style.MiddleShadow);
    SetEffect(*InnerOutline, style.InnerOutline);
    if (InnerShadow) SetEffect(*InnerShadow, style.InnerShadow);
    if (OuterShadow) SetEffect(*OuterShadow, style.OuterShadow);
    if (OuterOutline) SetEffect(*OuterOutline, style.OuterOutline);
}

void StyleableText::TryOverrideSizePosition(const TextStyleConfig& style) {
    // A style without an override leaves the rectangle alone, so a size set by an earlier style
    // stays.
    if (!TextRectTransform || !style.SizePositionOverride.IsEnabled) return;
    TextRectTransform->SetSizeDelta(style.SizePositionOverride.Size);
    TextRectTransform->SetAnchoredPosition(style.SizePositionOverride.Position);
}

void StyleableText::SetGradient(const TextStyleConfig& style) {
    using Mode = Brisklane::Gradient::GradientMode;
    Gradient->Mode = style.Gradient.IsLocal ? Mode::Local : Mode::Global;
    Gradient->Vertex1 = style.Gradient.TopColor;
    Gradient->Vertex2 = style.Gradient.BottomColor;
    // Comes after the three assignments, so that the rebuilt vertices take the new mode and
    // colours together.
    Gradient->SetVerticesDirty();
}

} // namespace Korvalen::Brisklane
