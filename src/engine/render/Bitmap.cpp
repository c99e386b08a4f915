#include "engine/render/Bitmap.h"

#include "engine/core/Error.h"

#include <SDL_image.h>

#include <algorithm>

namespace Korvalen::Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : Width(width), Height(height) {
    if (width < 0 || height < 0) throw ArgumentError("A picture cannot be {}x{}", width, height);
    Pixels.assign(static_cast<size_t>(width) * height, fill);
}

std::optional<Bitmap> Bitmap::Decode(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                         SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || rgba->w == 0 || rgba->h == 0) return std::nullopt;

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.Height; ++y)
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    bitmap.Width * sizeof(Pixel));
    return bitmap;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int left = std::max(0, -x), right = std::min(source.Width, Width - x);
    if (left >= right) return;
    for (int row = std::max(0, -y); row < std::min(source.Height, Height - y); ++row)
        std::copy_n(&source.At(left, row), right - left, &At(x + left, y + row));
}

void Bitmap::SavePng(const std::string& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Pixels.data()), Width, Height, 32,
                                                             Width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw IoError("Cannot write {}: {}", file, SDL_GetError());
}

} // namespace Korvalen::Engine
