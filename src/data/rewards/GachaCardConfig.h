#pragma once

#include "foundation/util/AssetReference.h"

#include <string>

namespace Korvalen::Brisklane {

/// Two colours as hexadecimal texts.
struct ColorPair {
    std::string ForegroundColor;
    std::string BackgroundColor;
};

/// The card art of an event's lucky cards.
struct GachaCardConfig {
    std::string GachaGlowColor;
    ColorPair GachaTitleTextColorPair;
    AssetReference GachaCardBackTexture;
    AssetReference GachaCardBackIcon;
};

} // namespace Korvalen::Brisklane
