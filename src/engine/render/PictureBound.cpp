#include "engine/render/PictureBound.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <webp/decode.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvalen::Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Beyond any bound: a declared size past it is only ever refused, and never overflows on the way.
constexpr double LargestSide = 1e9;
/// Below this the picture library, which counts in single precision, may find no size where one is given.
constexpr double SmallestLength = 1e-3;

// An SVG document is read here as the picture library's own parser reads it, which is not quite as XML is read: where
// this reading finds a size and the library's finds none, the library refuses the picture and keeps what it parsed for
// good. So only documents that both read alike get a size; any doubt refuses the picture.

using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;

/// As many as the library keeps of one element's.
constexpr size_t MostAttributes = 126;

bool IsSpace(char letter) {
    return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\v' || letter == '\f' || letter == '\r';
}

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

std::string_view WithoutLeadingSpace(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    return text;
}

/// The library pairs a name, which runs to a space or '=', with whatever stands between the next two quotes, up to a
/// '/' where a name would begin. None for more attributes than it keeps.
std::optional<Attributes> AttributesOf(std::string_view tag) {
    Attributes attributes;
    for (tag = WithoutLeadingSpace(tag); !tag.empty() && tag.front() != '/'; tag = WithoutLeadingSpace(tag)) {
        if (attributes.size() == MostAttributes) return std::nullopt;
        size_t nameEnd = 0;
        while (nameEnd < tag.size() && !IsSpace(tag[nameEnd]) && tag[nameEnd] != '=') ++nameEnd;
        const std::string_view name = tag.substr(0, nameEnd);
        tag.remove_prefix(std::min(nameEnd + 1, tag.size()));
        const size_t open = tag.find_first_of("\"'");
        if (open == std::string_view::npos) break;
        const size_t close = tag.find(tag[open], open + 1);
        attributes.emplace_back(name, tag.substr(open + 1, close == std::string_view::npos ? close : close - open - 1));
        tag.remove_prefix(close == std::string_view::npos ? tag.size() : close + 1);
    }
    return attributes;
}

/// The attributes of the document's first element when it is its only svg element. A tag is what stands between a '<'
/// and the next '>', whatever quotes lie between; one that starts with '?' or '!' is no element.
std::optional<Attributes> OnlySvgElement(std::string_view document) {
    std::optional<Attributes> found;
    bool isFirst = true;
    for (size_t open = document.find('<'); open != std::string_view::npos; open = document.find('<', open)) {
        const size_t close = document.find('>', open + 1);
        if (close == std::string_view::npos) break;
        std::string_view tag = WithoutLeadingSpace(document.substr(open + 1, close - open - 1));
        open = close + 1;
        if (!tag.empty() && (tag.front() == '?' || tag.front() == '!' || tag.front() == '/')) continue;
        size_t nameEnd = 0;
        while (nameEnd < tag.size() && !IsSpace(tag[nameEnd])) ++nameEnd;
        if (tag.substr(0, nameEnd) == "svg") {
            if (found || !isFirst) return std::nullopt;
            found = AttributesOf(tag.substr(nameEnd));
            if (!found) return std::nullopt;
        }
        isFirst = false;
    }
    return found;
}

/// The last value given to `name`, as the library takes the last.
std::optional<std::string_view> Last(const Attributes& attributes, std::string_view name) {
    std::optional<std::string_view> value;
    for (const auto& [attribute, given] : attributes)
        if (attribute == name) value = given;
    return value;
}

/// A number as the library reads one from the start of `text`, with no space before it, leaving what follows. None for
/// one longer than the library copies whole, and for one that is no number.
std::optional<double> TakeNumber(std::string_view& text) {
    size_t end = 0;
    const auto digits = [&] {
        while (end < text.size() && IsDigit(text[end])) ++end;
    };
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    digits();
    if (end < text.size() && text[end] == '.') {
        ++end;
        digits();
    }
    const bool isUnit = end + 1 < text.size() && (text[end + 1] == 'm' || text[end + 1] == 'x');
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E') && !isUnit) {
        ++end;
        if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
        digits();
    }
    std::string_view number = text.substr(0, end);
    text.remove_prefix(end);
    if (number.size() > 32) return std::nullopt;
    if (number.starts_with('+')) number.remove_prefix(1);
    double value = 0;
    const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || stop != number.data() + number.size()) return std::nullopt;
    return value;
}

/// A length in pixels at 96 to the inch when it is more than a speck; none for a share of a viewport, which the
/// library takes as nothing; and a doubt for one in letters of a font, or none at all.
struct Length {
    std::optional<double> Pixels;
    bool IsShare = false;
};

Length ReadLength(std::string_view text) {
    const std::optional<double> value = TakeNumber(text);
    if (text.starts_with('%')) return {.IsShare = true};
    if (!value || !(*value >= SmallestLength) || text.starts_with("em") || text.starts_with("ex")) return {};
    static constexpr std::pair<std::string_view, double> Units[] = {
        {"pt", 96.0 / 72}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
    for (const auto& [unit, pixels] : Units)
        if (text.starts_with(unit)) return {*value * pixels};
    return {*value};
}

/// A view box's four numbers, each after the last and one or more spaces or commas; none for anything else.
std::optional<std::array<double, 4>> ReadViewBox(std::string_view text) {
    std::array<double, 4> numbers{};
    for (size_t index = 0; index < numbers.size(); ++index) {
        const std::optional<double> number = TakeNumber(text);
        if (!number) return std::nullopt;
        numbers[index] = *number;
        const size_t separators = std::min(text.find_first_not_of(" ,"), text.size());
        if (index + 1 < numbers.size() && separators == 0) return std::nullopt;
        text.remove_prefix(separators);
    }
    if (!text.empty()) return std::nullopt;
    return numbers;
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
    // The library reads the document as a C string, which ends at its first NUL.
    std::string_view document(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    document = document.substr(0, document.find('\0'));
    const std::optional<Attributes> attributes = OnlySvgElement(document);
    if (!attributes) return std::nullopt;
    std::optional<std::array<double, 4>> box;
    if (const std::optional<std::string_view> given = Last(*attributes, "viewBox")) {
        box = ReadViewBox(*given);
        if (!box) return std::nullopt;
    }
    // Its own length, or where it gives none, or a share of a viewport, the view box's.
    const auto side = [&](std::string_view name, size_t inBox) -> std::optional<double> {
        const std::optional<std::string_view> given = Last(*attributes, name);
        const Length length = given ? ReadLength(*given) : Length{.IsShare = true};
        if (!length.IsShare) return length.Pixels;
        if (box && (*box)[inBox] >= SmallestLength) return (*box)[inBox];
        return std::nullopt;
    };
    const std::optional<double> width = side("width", 2), height = side("height", 3);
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
    if (header->Format == PictureFormat::Svg && !bound.TakesSvg)
        return "it is an SVG document, which is taken only from the game's own files";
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
