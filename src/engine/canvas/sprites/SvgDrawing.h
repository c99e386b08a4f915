#pragma once

#include "engine/core/math/Math.h"
#include "engine/render/Bitmap.h"

#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Engine {

/// One picture out of an SVG file, made self-contained: `<use>` and `currentColor` are already resolved.
struct SvgDrawing {
    /// The id of its `<symbol>`; empty for the drawing of the file as a whole.
    std::string Name;
    Vector2 Origin{0};
    Vector2 Size{0};
    /// Slice borders: left, bottom, right, top.
    Vector4 Border{0};
    /// The share of the pixels that it covers at which it is rasterised: a smooth picture, such as a gradient, is
    /// stretched from a small one unchanged.
    float Detail = 1;
    std::string Body;

    /// The ids of a file's top-level `<symbol>` elements.
    static std::vector<std::string> Names(std::string_view text, std::string_view file);
    /// One of those, or the file as a whole for an empty name; none when there is no such picture.
    /// Errors name `file` and the line.
    static std::optional<SvgDrawing> Read(std::string_view text, std::string_view file, std::string_view name);

    /// Stretches the drawing over exactly this many pixels.
    Bitmap Rasterise(int width, int height) const;
};

} // namespace Korvalen::Engine
