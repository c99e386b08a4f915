#pragma once

#include "engine/core/Task.h"
#include "engine/io/Files.h"
#include "foundation/Enterprise.h"

namespace Korvalen::Enterprise {

enum class WebPStatus { Ok, InvalidParam, DecodeError, AllocationError };

/// Four bytes a pixel (R, G, B, A), in rows from the top.
struct WebPImage {
    int Width = 0;
    int Height = 0;
    Engine::Bytes Pixels;
};

struct WebPDecodeException : Engine::Error {
    explicit WebPDecodeException(WebPStatus status);

    WebPStatus Status;
};

namespace WebPDecoder {

/// Decodes on a worker. Empty data throws at once; anything else fails the task. Cancelling has an effect only until
/// the work has begun.
Engine::Task<WebPImage> DecodeAsync(Engine::Bytes data, Engine::Cancellation cancellation = {});
/// The same on the calling thread.
WebPImage DecodeInternal(std::span<const uint8_t> data);

} // namespace WebPDecoder

} // namespace Korvalen::Enterprise
