#include "engine/render/Bitmap.h"

#include "engine/core/Error.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace Korvalen::Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::string_view TrimmedStart(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    return text;
}

/// Reads a number from the start of `text` and leaves what follows it there.
std::optional<float> TakeNumber(std::string_view& text) {
    text = TrimmedStart(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return value;
}

/// A length of the document's own that is more than nothing; a share of a viewport that it does not have is not.
bool IsPositiveLength(std::string_view text) {
    const std::optional<float> value = TakeNumber(text);
    return value && *value > 0 && !TrimmedStart(text).starts_with('%');
}

/// The attributes of a start tag whose name has been read, up to its end, by name.
std::optional<std::string_view> FindAttribute(std::string_view attributes, std::string_view name) {
    for (;;) {
        attributes = TrimmedStart(attributes);
        const size_t nameEnd = attributes.find_first_of("= \t\r\n/>");
        if (attributes.empty() || nameEnd == 0 || nameEnd == std::string_view::npos) return std::nullopt;
        const std::string_view attribute = attributes.substr(0, nameEnd);
        attributes = TrimmedStart(attributes.substr(nameEnd));
        if (!attributes.starts_with('=')) continue;
        attributes = TrimmedStart(attributes.substr(1));
        if (attributes.empty() || (attributes.front() != '"' && attributes.front() != '\'')) return std::nullopt;
        const size_t valueEnd = attributes.find(attributes.front(), 1);
        if (valueEnd == std::string_view::npos) return std::nullopt;
        if (attribute == name) return attributes.substr(1, valueEnd - 1);
        attributes.remove_prefix(valueEnd + 1);
    }
}

/// Whether the first svg element of an SVG document gives it a width and a height, by its own lengths or its view
/// box. The picture library parses a document without them and then refuses it, leaving the parsed document
/// behind each time, so such bytes must not reach it.
bool DeclaresItsSize(std::span<const uint8_t> bytes) {
    const std::string_view document(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (size_t start = document.find('<'); start != std::string_view::npos; start = document.find('<', start + 1)) {
        const std::string_view rest = document.substr(start + 1);
        if (rest.starts_with("!--")) {
            const size_t end = document.find("-->", start);
            if (end == std::string_view::npos) return false;
            start = end;
            continue;
        }
        if (!rest.starts_with("svg") ||
            (rest.size() > 3 && rest[3] != '>' && rest[3] != '/' && !std::isspace(static_cast<unsigned char>(rest[3]))))
            continue;
        const std::string_view attributes = rest.substr(3);
        std::optional<float> boxWidth, boxHeight;
        if (std::optional<std::string_view> box = FindAttribute(attributes, "viewBox")) {
            const auto separated = [&box] {
                while (!box->empty() && (box->front() == ',' || std::isspace(static_cast<unsigned char>(box->front()))))
                    box->remove_prefix(1);
                return TakeNumber(*box);
            };
            if (separated() && separated()) {
                boxWidth = separated();
                boxHeight = separated();
            }
        }
        const auto isGiven = [&attributes](std::string_view name, std::optional<float> fromBox) {
            const std::optional<std::string_view> length = FindAttribute(attributes, name);
            return (length && IsPositiveLength(*length)) || (fromBox && *fromBox > 0);
        };
        return isGiven("width", boxWidth) && isGiven("height", boxHeight);
    }
    return false;
}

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
    if (IMG_isSVG(stream) && !DeclaresItsSize(bytes)) {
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

bool Bitmap::IsPicture(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return false;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return false;
    if (!IMG_isSVG(stream)) {
        SDL_RWclose(stream);
        return Decode(bytes).has_value();
    }
    if (!DeclaresItsSize(bytes)) {
        SDL_RWclose(stream);
        return false;
    }
    // Drawing the document on a single pixel reads all of it, as drawing it at its own size would, at almost no cost.
    const Surface pixel(IMG_LoadSizedSVG_RW(stream, 1, 1), SDL_FreeSurface);
    SDL_RWclose(stream);
    return pixel && pixel->w > 0 && pixel->h > 0;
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
