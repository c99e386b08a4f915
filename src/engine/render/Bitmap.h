#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Korvalen::Engine {

struct Pixel {
    uint8_t R = 0, G = 0, B = 0, A = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory: top row first, alpha not premultiplied. Safe to make on any thread.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads the bytes of a PNG, JPEG or SVG file of the game's own, at whatever size it has; none when they are no
    /// picture. Pictures from outside go through `DecodeWithin` (PictureBound.h) instead.
    static std::optional<Bitmap> Decode(std::span<const uint8_t> bytes);

    Pixel& At(int x, int y) { return Pixels.at(static_cast<size_t>(y) * Width + x); }
    const Pixel& At(int x, int y) const { return Pixels.at(static_cast<size_t>(y) * Width + x); }
    /// Copies `source` with its top left corner at (x, y), leaving out what does not fit.
    void Paste(const Bitmap& source, int x, int y);
    void SavePng(const std::string& file) const;
};

} // namespace Korvalen::Engine
