/*
 * Compresses and inflates gzip data held wholly in memory. Both directions point a z_stream at the
 * caller's bytes, initialise it, give it to a closer that frees zlib's state even when an error is
 * thrown, and let one shared loop collect the output in chunks.
 */
#include "foundation/util/io/Gzip.h"

#include "engine/core/Error.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace Korvalen::Enterprise::Gzip {
namespace {

/// zlib's way of asking for the gzip container around the largest window.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;
constexpr size_t CopyBufferSize = 8192;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_streamp)>;

// The stream only points at `bytes`, which must outlive it. The zeroed allocator fields make zlib
// use its defaults.
z_stream Reading(std::span<const uint8_t> bytes) {
    z_stream stream{};
    stream.next_in = bytes.data();
    stream.avail_in = static_cast<uInt>(bytes.size());
    return stream;
}

/// Runs `step` until the stream ends and collects what it writes.
Engine::Bytes Drain(z_stream& stream, int (*step)(z_streamp, int), int flush, size_t sizeLimit) {
    Engine::Bytes output;
    std::array<uint8_t, CopyBufferSize> buffer;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = buffer.data();
        stream.avail_out = buffer.size();
        status = step(&stream, flush);
        // Input that ends early lands here too: inflate can make no more progress and returns
        // Z_BUF_ERROR, never Z_STREAM_END.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw Engine::FormatError("Invalid gzip data: {}", stream.msg ? stream.msg : zError(status));
        }
        // `next_out` now points just past the last byte written, so a partly filled buffer adds
        // only its used part.
        output.insert(output.end(), buffer.data(), stream.next_out);
        if (output.size() > sizeLimit) throw Engine::TooLargeError("The gzip data holds more than {} bytes", sizeLimit);
    }
    return output;
}

} // namespace

Engine::Bytes CompressBytes(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return {};

    z_stream stream = Reading(bytes);
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel, Z_DEFAULT_STRATEGY);
    const StreamCloser closer(&stream, deflateEnd);
    return Drain(stream, deflate, Z_FINISH, SIZE_MAX);
}

Engine::Bytes DecompressBytes(std::span<const uint8_t> bytes, size_t sizeLimit) {
    if (bytes.empty()) return {};

    z_stream stream = Reading(bytes);
    inflateInit2(&stream, GzipWindowBits);
    const StreamCloser closer(&stream, inflateEnd);
    return Drain(stream, inflate, Z_NO_FLUSH, sizeLimit);
}

} // namespace Korvalen::Enterprise::Gzip
