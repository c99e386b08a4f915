#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <string_view>

namespace Korvalen::Engine {

/// Pictures from an installed colour font: one character, or a sequence that the font joins into one picture, such as
/// the two regional-indicator letters of a country's flag. Main thread only.
class ColorGlyphs {
public:
    /// Null when no installed font answers the fontconfig pattern, or when the font has no picture for `text`. Each
    /// picture is made once and kept.
    static std::shared_ptr<Texture> Picture(std::string_view fontPattern, std::string_view text);
};

} // namespace Korvalen::Engine
