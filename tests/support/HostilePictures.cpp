/*
 * Builds small picture files byte by byte, some well formed but huge in pixels, some damaged, and
 * gathers them in `HostilePictures`. The helpers append to a growing buffer: big-endian numbers
 * and checksummed chunks for PNG, little-endian sizes and a bit stream for WebP. The damaged
 * samples are made from the valid ones by fixed byte offsets, so a change to the layout that
 * `BlackPng` or `OneColourWebP` writes must be carried into those offsets.
 */
#include "support/HostilePictures.h"

#include <zlib.h>

#include <cstring>
#include <string>

namespace Korvalen {
namespace {

using Engine::Bytes;

void PutBigEndian(Bytes& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

void PutLittleEndian(Bytes& bytes, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

void PutText(Bytes& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// The length counts `data` alone, while the checksum covers type and data but not the length,
// which is why `start` is taken after the length is written.
void PutChunk(Bytes& png, std::string_view type, const Bytes& data) {
    PutBigEndian(png, static_cast<uint32_t>(data.size()));
    const size_t start = png.size();
    PutText(png, type);
    png.insert(png.end(), data.begin(), data.end());
    PutBigEndian(png, static_cast<uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

/// Bits in the order that lossless WebP reads them: the lowest first.
struct BitWriter {
    Bytes Written;
    // Eight means that the current byte is full, so the first bit put opens a byte.
    int Used = 8;

    // Values run on across byte borders: after 8 bits of 0x2f, a 14-bit 63 gives 0x3f and six zero
    // bits, and the next 14-bit 63 puts its two lowest bits on top of that byte, making it 0xc0.
    void Put(uint32_t value, int count) {
        for (int bit = 0; bit < count; ++bit) {
            if (Used == 8) {
                Written.push_back(0);
                Used = 0;
            }
            Written.back() |= static_cast<uint8_t>(((value >> bit) & 1) << Used++);
        }
    }
};

} // namespace

Bytes BlackPng(int width, int height) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    PutBigEndian(header, width);
    PutBigEndian(header, height);
    header.insert(header.end(), {1, 0, 0, 0, 0}); // one bit of grey a pixel
    PutChunk(png, "IHDR", header);

    // Each row is its filter byte and its bits, all of them zero.
    const Bytes rows(static_cast<size_t>(height) * (1 + (width + 7) / 8), 0);
    // `length` goes in as the room available and comes out as the bytes used, hence the resize.
    // For 16000x16000 the rows are 16000 * 2001 = 32,016,000 bytes before squeezing.
    Bytes squeezed(compressBound(static_cast<uLong>(rows.size())));
    uLongf length = squeezed.size();
    compress2(squeezed.data(), &length, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION);
    squeezed.resize(length);
    PutChunk(png, "IDAT", squeezed);
    PutChunk(png, "IEND", {});
    return png;
}

// Sizes are stored less one in 14 bits, so 1 to 16384 can be written; 16000 is stored as 15999.
Bytes OneColourWebP(int width, int height, Engine::Pixel colour) {
    BitWriter bits;
    bits.Put(0x2f, 8);
    bits.Put(width - 1, 14);
    bits.Put(height - 1, 14);
    bits.Put(1, 1); // alpha is used
    bits.Put(0, 3); // version
    bits.Put(0, 1); // no transform
    bits.Put(0, 1); // no colour cache
    bits.Put(0, 1); // one group of codes for the whole picture
    // Green, red, blue and alpha each have a code of a single 8-bit symbol, and distances one of a 1-bit symbol: no
    // pixel takes a bit.
    for (const uint8_t channel : {colour.G, colour.R, colour.B, colour.A}) {
        // A simple code, of one symbol, which is 8 bits wide: the channel's value. The order
        // green, red, blue, alpha is the format's.
        bits.Put(1, 1);
        bits.Put(0, 1);
        bits.Put(1, 1);
        bits.Put(channel, 8);
    }
    bits.Put(1, 1);
    bits.Put(0, 1);
    bits.Put(0, 1);
    bits.Put(0, 1);

    Bytes chunk = bits.Written;
    const auto chunkSize = static_cast<uint32_t>(chunk.size());
    // RIFF pads a chunk to an even length without counting the pad byte in the chunk's own size,
    // so `chunkSize` is taken first. The outer size does count it, along with "WEBP" (4) and the
    // chunk's header (8).
    if (chunk.size() % 2 != 0) chunk.push_back(0);
    Bytes webp;
    PutText(webp, "RIFF");
    PutLittleEndian(webp, static_cast<uint32_t>(4 + 8 + chunk.size()));
    PutText(webp, "WEBPVP8L");
    PutLittleEndian(webp, chunkSize);
    webp.insert(webp.end(), chunk.begin(), chunk.end());
    return webp;
}

Bytes SizedSvg(std::string_view size) {
    return Engine::ToBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" )" + std::string(size) +
                           R"(><rect width="100%" height="100%" fill="#4aa3f0"/></svg>)");
}

Bytes JpegHeader(int width, int height) {
    Bytes jpeg = {0xff, 0xd8, 0xff, 0xe0, 0, 16};
    PutText(jpeg, "JFIF");
    jpeg.insert(jpeg.end(), {0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    // The frame header gives height before width, two bytes each: 16000 is 0x3e, 0x80. Its length
    // of 17 is 8 bytes up to the component count and 3 for each of three components.
    jpeg.insert(jpeg.end(), {0xff, 0xc0, 0, 17, 8, static_cast<uint8_t>(height >> 8), static_cast<uint8_t>(height),
                             static_cast<uint8_t>(width >> 8), static_cast<uint8_t>(width), 3});
    for (uint8_t component = 1; component <= 3; ++component) jpeg.insert(jpeg.end(), {component, 0x11, 0});
    return jpeg;
}

std::vector<std::pair<std::string_view, Bytes>> HostilePictures() {
    Bytes brokenPng = BlackPng(64, 64);
    // Skips the signature (8), the whole IHDR chunk (25) and the IDAT length and type (8), and
    // spares the 12 bytes of IEND. The pixel data and its checksum are overwritten, while the
    // chunk structure stays readable.
    std::memset(brokenPng.data() + 41, 0x5a, brokenPng.size() - 41 - 12);
    Bytes brokenWebP = OneColourWebP(64, 64, {255, 0, 0, 255});
    // The file is 20 bytes of headers and 12 of bit stream; 4 of those 12 remain, which ends it
    // within the 14 bits of the height.
    brokenWebP.resize(24);
    return {
        {"an SVG that claims 16000x16000", SizedSvg(R"(width="16000" height="16000")")},
        {"an SVG whose view box is 16000x16000", SizedSvg(R"(viewBox="0 0 16000 16000")")},
        {"an SVG of 160 inches a side", SizedSvg(R"(width="160in" height="160in")")},
        {"an SVG of a size past any number", SizedSvg(R"(width="1e40" height="3")")},
        {"a PNG of 16000x16000", BlackPng(16000, 16000)},
        {"a WebP of 16000x16000", OneColourWebP(16000, 16000, {255, 0, 0, 255})},
        {"a JPEG of 16000x16000", JpegHeader(16000, 16000)},
        {"a PNG whose pixels are broken", brokenPng},
        {"a WebP cut short", brokenWebP},
        {"a web page", Engine::ToBytes("<!DOCTYPE html><html><body><h1>502 Bad Gateway</h1></body></html>")},
        {"nothing", {}},
    };
}

} // namespace Korvalen
