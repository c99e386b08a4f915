#pragma once

#include "engine/core/Task.h"
#include "engine/core/time/DateTime.h"
#include "engine/io/Files.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Korvalen::Engine {

enum class PictureFormat { Png, Jpeg, WebP, Svg };

/// What a picture file says of its own size, read from its first bytes without decoding it.
struct PictureHeader {
    PictureFormat Format = PictureFormat::Png;
    int Width = 0;
    int Height = 0;
};

/// The largest picture that a place takes from outside the game. One that claims more is refused before a pixel of it
/// is decoded, so that it costs the place a file of at most `MaxFileBytes` and `MaxPixels` pixels of four bytes.
struct PictureBound {
    int MaxSide = 0;
    int64_t MaxPixels = 0;
    size_t MaxFileBytes = 0;
    /// What the picture library spends on drawing an SVG document grows with the lines and curves that it draws, and
    /// its size says nothing of those: two kilobytes that claim 240x240 can cost it a gigabyte. A place takes SVG
    /// only from the game's own files, and clears this for what a server sent.
    bool TakesSvg = true;

    bool Admits(const PictureHeader& header) const;
};

/// How long fetching one picture from outside may take, from its request to its last byte, as a server's replies are
/// bounded: one that comes slower is abandoned, and its place keeps its default picture until it is asked for again.
inline constexpr TimeSpan PictureFetchTime = TimeSpan::FromTicks(30 * TimeSpan::TicksPerSecond);

/// A picture decoded within a bound, or why it was not.
struct BoundedPicture {
    std::optional<Bitmap> Pixels;
    /// Empty when it was decoded.
    std::string Refusal;
};

/// PNG, JPEG and WebP by their headers, SVG by the width and height (or view box) of its svg element; none for any
/// other bytes, and for a header that gives no size.
std::optional<PictureHeader> ReadPictureHeader(std::span<const uint8_t> bytes);
/// The size that the first svg element of an SVG document gives, in pixels rounded up; none when it gives none.
std::optional<PictureHeader> ReadSvgSize(std::span<const uint8_t> bytes);
/// Why a picture file is refused before it is decoded: more bytes than the bound takes, no header of a format above,
/// an SVG document where the bound takes none, or a size past the bound. Empty when it may be decoded.
std::string RefusalBeforeDecoding(std::span<const uint8_t> bytes, const PictureBound& bound);
/// Decodes on the calling thread, any thread. Refuses a file past the bound's bytes, one of another format than those
/// above, and a picture whose header passes the bound, before decoding; an SVG is drawn at the size it declares.
BoundedPicture DecodeWithin(std::span<const uint8_t> bytes, const PictureBound& bound);
/// The same on a worker, completing on the main thread: for pictures that came from outside.
Task<BoundedPicture> DecodeOnWorker(Bytes bytes, PictureBound bound);

} // namespace Korvalen::Engine
