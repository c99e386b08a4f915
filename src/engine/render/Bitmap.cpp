#include "engine/render/Bitmap.h"

#include "engine/core/Error.h"
#include "engine/render/PictureBound.h"

#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace Korvalen::Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A stream that collects what is written to it: the picture library neither reports a failed write nor a failed
/// close, so that a full disk would leave a cut-off file behind a save that seemed to succeed.
SDL_RWops* CollectingStream(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // Only where it stands is asked for: the picture is written front to back.
        const auto* written = static_cast<std::string*>(self->hidden.unknown.data1);
        return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? static_cast<Sint64>(written->size()) : -1;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : Width(width), Height(height) {
    if (width < 0 || height < 0) throw ArgumentError("A picture cannot be {}x{}", width, height);
    Pixels.assign(static_cast<size_t>(width) * height, fill);
}

std::optional<Bitmap> Bitmap::Decode(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    // The picture library parses an SVG document that gives it no size and then refuses it, leaving the parsed
    // document behind each time, so such bytes must not reach it.
    if (IMG_isSVG(stream) && !ReadSvgSize(bytes)) {
        SDL_RWclose(stream);
        return std::nullopt;
    }
    const Surface loaded(IMG_Load_RW(stream, 1), SDL_FreeSurface);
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
    std::string bytes;
    SDL_RWops* stream = surface ? CollectingStream(bytes) : nullptr;
    if (!stream || IMG_SavePNG_RW(surface.get(), stream, 1) != 0)
        throw IoError("Cannot write {}: {}", file, SDL_GetError());
    // Checked to the end: the last bytes of a full disk are refused only when the file is closed.
    std::FILE* output = std::fopen(file.c_str(), "wb");
    if (!output) throw IoError("Cannot write {}: {}", file, std::strerror(errno));
    const bool isWhole = std::fwrite(bytes.data(), 1, bytes.size(), output) == bytes.size();
    if (std::fclose(output) != 0 || !isWhole) throw IoError("Cannot write {}: {}", file, std::strerror(errno));
}

} // namespace Korvalen::Engine
