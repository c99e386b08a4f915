/*
 * Turns WebP bytes into RGBA pixels with libwebp. DecodeAsync moves the work to a worker and runs
 * DecodeInternal there, which reads the header, checks the size, allocates the buffer and only
 * then decodes into it.
 */
#include "platform/device/WebPDecoder.h"

#include "engine/core/Enum.h"

#include <webp/decode.h>

namespace Korvalen::Enterprise {
namespace {

constexpr int BytesPerPixel = 4;
// At four bytes a pixel, 2^29 pixels would take 2^31 bytes; refusing that count keeps each buffer
// below 2 GiB.
constexpr uint64_t PixelLimit = uint64_t{1} << 29;

} // namespace

DESCRIBE_ENUM(WebPStatus, Ok, InvalidParam, DecodeError, AllocationError);

WebPDecodeException::WebPDecodeException(WebPStatus status)
    : Error("WebP decode failed with status {}.", Engine::EnumName(status)), Status(status) {}

Engine::Task<WebPImage> WebPDecoder::DecodeAsync(Engine::Bytes data, Engine::Cancellation cancellation) {
    if (data.empty()) throw Engine::ArgumentError("Data is empty.");
    // The closure owns the bytes, so the caller's buffer need not outlive the call.
    return Engine::RunOnWorker([data = std::move(data), cancellation] {
        cancellation.ThrowIfCancelled();
        return DecodeInternal(data);
    });
}

WebPImage WebPDecoder::DecodeInternal(std::span<const uint8_t> data) {
    if (data.empty()) throw WebPDecodeException(WebPStatus::InvalidParam);

    WebPImage image;
    if (!WebPGetInfo(data.data(), data.size(), &image.Width, &image.Height) || image.Width < 1 || image.Height < 1) {
        throw WebPDecodeException(WebPStatus::DecodeError);
    }
    const uint64_t pixels = static_cast<uint64_t>(image.Width) * static_cast<uint64_t>(image.Height);
    if (pixels >= PixelLimit) throw WebPDecodeException(WebPStatus::AllocationError);

    image.Pixels.resize(pixels * BytesPerPixel);
    // The stride is exactly one row of pixels, so rows follow each other without padding. libwebp
    // returns null on failure.
    if (!WebPDecodeRGBAInto(data.data(), data.size(), image.Pixels.data(), image.Pixels.size(),
                            image.Width * BytesPerPixel)) {
        throw WebPDecodeException(WebPStatus::DecodeError);
    }
    return image;
}

} // namespace Korvalen::Enterprise
