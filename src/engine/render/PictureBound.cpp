#include "engine/render/PictureBound.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <webp/decode.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>

namespace Korvalen::Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Beyond any bound: a declared size past it is only ever refused, and never overflows on the way.
constexpr double LargestSide = 1e9;
/// Below this the picture library, which counts in single precision, may find no size where one is given.
constexpr double SmallestLength = 1e-3;

std::string_view TrimmedStart(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    return text;
}

/// Reads a number from the start of `text` and leaves what follows it there.
std::optional<double> TakeNumber(std::string_view& text) {
    text = TrimmedStart(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return value;
}

/// A length of the document's own, in pixels at 96 to the inch, when it is more than a speck. A share of a viewport
/// that it does not have is none, and so is a length in letters of a font, which the picture library may take as
/// nothing: the view box then gives the size.
std::optional<double> PositiveLength(std::string_view text) {
    const std::optional<double> value = TakeNumber(text);
    if (!value || !(*value >= SmallestLength)) return std::nullopt;
    const std::string_view unit = TrimmedStart(text).substr(0, 2);
    if (unit.starts_with('%') || unit == "em" || unit == "ex") return std::nullopt;
    static constexpr std::pair<std::string_view, double> Units[] = {
        {"pt", 96.0 / 72}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
    for (const auto& [name, pixels] : Units)
        if (unit == name) return *value * pixels;
    return *value;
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

/// The attributes of the first svg element, past comments; none when there is no such element.
std::optional<std::string_view> SvgElement(std::string_view document) {
    for (size_t start = document.find('<'); start != std::string_view::npos; start = document.find('<', start + 1)) {
        const std::string_view rest = document.substr(start + 1);
        if (rest.starts_with("!--")) {
            const size_t end = document.find("-->", start);
            if (end == std::string_view::npos) return std::nullopt;
            start = end;
            continue;
        }
        if (rest.starts_with("svg") &&
            (rest.size() == 3 || rest[3] == '>' || rest[3] == '/' || std::isspace(static_cast<unsigned char>(rest[3]))))
            return rest.substr(3);
    }
    return std::nullopt;
}

int Side(double pixels) {
    return static_cast<int>(std::ceil(std::min(pixels, LargestSide)));
}

uint32_t BigEndian(std::span<const uint8_t> bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t index = at; index < at + count; ++index) value = value << 8 | bytes[index];
    return value;
}

std::optional<PictureHeader> ReadPngSize(std::span<const uint8_t> bytes) {
    static constexpr uint8_t Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24 || !std::equal(std::begin(Signature), std::end(Signature), bytes.begin()) ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const uint32_t width = BigEndian(bytes, 16, 4), height = BigEndian(bytes, 20, 4);
    // The format allows no more than 2^31 - 1 on a side.
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) return std::nullopt;
    return PictureHeader{PictureFormat::Png, static_cast<int>(width), static_cast<int>(height)};
}

/// The size in the first start-of-frame segment, past the segments before it.
std::optional<PictureHeader> ReadJpegSize(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xff || bytes[1] != 0xd8) return std::nullopt;
    size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (bytes[at] != 0xff) return std::nullopt;
        const uint8_t marker = bytes[at + 1];
        at += 2;
        if (marker == 0xff) {
            --at; // a fill byte
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;
        if (marker == 0xd9 || marker == 0xda || at + 2 > bytes.size()) return std::nullopt;
        const size_t length = BigEndian(bytes, at, 2);
        const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (isFrame) {
            if (length < 7 || at + 7 > bytes.size()) return std::nullopt;
            const auto height = static_cast<int>(BigEndian(bytes, at + 3, 2));
            const auto width = static_cast<int>(BigEndian(bytes, at + 5, 2));
            // A height of 0 is given later in the stream, which is more than a header tells.
            if (width == 0 || height == 0) return std::nullopt;
            return PictureHeader{PictureFormat::Jpeg, width, height};
        }
        if (length < 2) return std::nullopt;
        at += length;
    }
    return std::nullopt;
}

std::optional<PictureHeader> ReadWebPSize(std::span<const uint8_t> bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WEBP", 4) != 0)
        return std::nullopt;
    int width = 0, height = 0;
    if (!WebPGetInfo(bytes.data(), bytes.size(), &width, &height) || width < 1 || height < 1) return std::nullopt;
    return PictureHeader{PictureFormat::WebP, width, height};
}

void InitialiseDecodersOnce() {
    // The picture library counts its decoders in as they are first used, which two threads must not do at once.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP); });
}

SDL_Surface* Load(const PictureHeader& header, SDL_RWops* stream) {
    switch (header.Format) {
    case PictureFormat::Png: return IMG_LoadPNG_RW(stream);
    case PictureFormat::Jpeg: return IMG_LoadJPG_RW(stream);
    case PictureFormat::WebP: return IMG_LoadWEBP_RW(stream);
    case PictureFormat::Svg: return IMG_LoadSizedSVG_RW(stream, header.Width, header.Height);
    }
    return nullptr;
}

/// Copies the rows of a surface of the picture's own size; none for one of any other size.
std::optional<Bitmap> ToBitmap(SDL_Surface* decoded, const PictureHeader& header) {
    if (!decoded || decoded->w != header.Width || decoded->h != header.Height) return std::nullopt;
    Surface converted(nullptr, SDL_FreeSurface);
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) return std::nullopt;
    }
    const SDL_Surface* rgba = converted ? converted.get() : decoded;
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.Height; ++y)
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    bitmap.Width * sizeof(Pixel));
    return bitmap;
}

std::string_view NameOf(PictureFormat format) {
    switch (format) {
    case PictureFormat::Png: return "PNG";
    case PictureFormat::Jpeg: return "JPEG";
    case PictureFormat::WebP: return "WebP";
    case PictureFormat::Svg: return "SVG";
    }
    return "picture";
}

} // namespace

bool PictureBound::Admits(const PictureHeader& header) const {
    return header.Width <= MaxSide && header.Height <= MaxSide &&
           static_cast<int64_t>(header.Width) * header.Height <= MaxPixels;
}

std::optional<PictureHeader> ReadSvgSize(std::span<const uint8_t> bytes) {
    const std::optional<std::string_view> attributes =
        SvgElement({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (!attributes) return std::nullopt;
    std::optional<double> boxWidth, boxHeight;
    if (std::optional<std::string_view> box = FindAttribute(*attributes, "viewBox")) {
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
    // As the picture library reads it: its own length, or else the view box's.
    const auto side = [&attributes](std::string_view name, std::optional<double> fromBox) -> std::optional<double> {
        const std::optional<std::string_view> length = FindAttribute(*attributes, name);
        if (std::optional<double> own = length ? PositiveLength(*length) : std::nullopt) return own;
        if (fromBox && *fromBox >= SmallestLength) return fromBox;
        return std::nullopt;
    };
    const std::optional<double> width = side("width", boxWidth), height = side("height", boxHeight);
    if (!width || !height) return std::nullopt;
    return PictureHeader{PictureFormat::Svg, Side(*width), Side(*height)};
}

std::optional<PictureHeader> ReadPictureHeader(std::span<const uint8_t> bytes) {
    if (std::optional<PictureHeader> header = ReadPngSize(bytes)) return header;
    if (std::optional<PictureHeader> header = ReadJpegSize(bytes)) return header;
    if (std::optional<PictureHeader> header = ReadWebPSize(bytes)) return header;
    // Only what the picture library would take for SVG is looked into.
    if (bytes.empty() || bytes.size() > INT32_MAX) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    const bool isSvg = IMG_isSVG(stream);
    SDL_RWclose(stream);
    return isSvg ? ReadSvgSize(bytes) : std::nullopt;
}

std::string RefusalBeforeDecoding(std::span<const uint8_t> bytes, const PictureBound& bound) {
    if (bytes.size() > bound.MaxFileBytes)
        return fmt::format("its file of {} bytes is larger than its place takes ({} bytes)", bytes.size(),
                           bound.MaxFileBytes);
    const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
    if (!header) return "it is no PNG, JPEG, WebP or SVG picture of a given size";
    if (!bound.Admits(*header))
        return fmt::format("the {} claims {}x{} pixels, more than its place takes ({} on a side, {} in all)",
                           NameOf(header->Format), header->Width, header->Height, bound.MaxSide, bound.MaxPixels);
    return {};
}

BoundedPicture DecodeWithin(std::span<const uint8_t> bytes, const PictureBound& bound) {
    if (std::string refusal = RefusalBeforeDecoding(bytes, bound); !refusal.empty())
        return {.Refusal = std::move(refusal)};
    const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
    InitialiseDecodersOnce();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return {.Refusal = "it cannot be read"};
    const Surface decoded(Load(*header, stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    std::optional<Bitmap> pixels = ToBitmap(decoded.get(), *header);
    if (!pixels) return {.Refusal = fmt::format("the {} does not decode", NameOf(header->Format))};
    return {.Pixels = std::move(pixels)};
}

Task<BoundedPicture> DecodeOnWorker(Bytes bytes, PictureBound bound) {
    return RunOnWorker([bytes = std::move(bytes), bound] { return DecodeWithin(bytes, bound); });
}

} // namespace Korvalen::Engine
