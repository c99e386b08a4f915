#pragma once

#include "engine/render/Texture.h"

#include <cstddef>
#include <string_view>

namespace Korvalen::Engine {

/// Pictures from an installed colour font: one character, or a sequence that the font joins into one picture, such as
/// the two regional-indicator letters of a country's flag. Main thread only.
class ColorGlyphs {
public:
    /// The most pictures of one font kept while none of them is being drawn.
    static constexpr size_t MostKept = 32;

    /// Null when no installed font answers the fontconfig pattern, or when the font has no picture for `text`. The
    /// picture stays valid until the end of the next frame: what draws it asks again in each frame, and one that
    /// nothing has asked for since then may be let go, to be made again when it is next wanted.
    static Texture* Picture(std::string_view fontPattern, std::string_view text);
    /// How many pictures of the font are kept now.
    static size_t KeptCount(std::string_view fontPattern);
};

} // namespace Korvalen::Engine
