/*
 * Describes the parts of a text style to the asset system and copies a loaded style into a
 * configuration that can be changed.
 */
#include "data/common/TextStyle.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(TextStyleGradientData) {
    FIELD(IsLocal);
    FIELD(TopColor);
    FIELD(BottomColor);
}

DESCRIBE(TextStyleEffectData) {
    FIELD(IsEnabled);
    FIELD(Color);
    FIELD(Distance);
}

DESCRIBE(TextStyleSizePositionOverrideData) {
    FIELD(IsEnabled);
    FIELD(Size);
    FIELD(Position);
}

DESCRIBE(TextStyleData) {
    FIELD(LocKey);
    FIELD(FontStyle);
    FIELD(GradientData);
    FIELD(InnerOutlineData);
    FIELD(OuterOutlineData);
    FIELD(InnerShadowData);
    FIELD(MiddleShadowData);
    FIELD(OuterShadowData);
    FIELD(SizePositionOverrideData);
}

// Every part is copied by value, so a change to the configuration leaves `data` as it was. A field
// added to both structs must be copied here too, or the configuration does not take it from the
// asset.
TextStyleConfig::TextStyleConfig(const TextStyleData& data)
    : LocKey(data.LocKey), FontStyle(data.FontStyle), Gradient(data.GradientData), InnerOutline(data.InnerOutlineData),
      OuterOutline(data.OuterOutlineData), InnerShadow(data.InnerShadowData), MiddleShadow(data.MiddleShadowData),
      OuterShadow(data.OuterShadowData), SizePositionOverride(data.SizePositionOverrideData) {}

} // namespace Korvalen::Brisklane
