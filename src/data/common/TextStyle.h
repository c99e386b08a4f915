#pragma once

#include "engine/core/math/Math.h"

#include <string>

namespace Korvalen::Engine {
enum class FontStyle;
}

namespace Korvalen::Brisklane {

struct TextStyleGradientData {
    /// Runs over each character instead of the whole text.
    bool IsLocal = false;
    Color TopColor;
    Color BottomColor;
};

/// An outline or a shadow.
struct TextStyleEffectData {
    bool IsEnabled = false;
    Korvalen::Color Color;
    Vector2 Distance;
};

struct TextStyleSizePositionOverrideData {
    bool IsEnabled = false;
    Vector2 Size;
    Vector2 Position;
};

/// How an event's data asset dresses a heading.
struct TextStyleData {
    std::string LocKey;
    Engine::FontStyle FontStyle{};
    TextStyleGradientData GradientData;
    TextStyleEffectData InnerOutlineData;
    TextStyleEffectData OuterOutlineData;
    TextStyleEffectData InnerShadowData;
    TextStyleEffectData MiddleShadowData;
    TextStyleEffectData OuterShadowData;
    TextStyleSizePositionOverrideData SizePositionOverrideData;
};

using TextStyleGradientConfig = TextStyleGradientData;
using TextStyleEffectConfig = TextStyleEffectData;
using TextStyleSizePositionOverrideConfig = TextStyleSizePositionOverrideData;

/// A running event's own copy of a style, which it may change without touching the asset.
struct TextStyleConfig {
    explicit TextStyleConfig(const TextStyleData& data);

    std::string LocKey;
    Engine::FontStyle FontStyle;
    TextStyleGradientConfig Gradient;
    TextStyleEffectConfig InnerOutline;
    TextStyleEffectConfig OuterOutline;
    TextStyleEffectConfig InnerShadow;
    TextStyleEffectConfig MiddleShadow;
    TextStyleEffectConfig OuterShadow;
    TextStyleSizePositionOverrideConfig SizePositionOverride;
};

} // namespace Korvalen::Brisklane
