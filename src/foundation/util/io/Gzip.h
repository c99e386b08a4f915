#pragma once

#include "engine/io/Files.h"
#include "foundation/Enterprise.h"

/// gzip streams in memory. An empty input gives an empty output, both ways.
namespace Korvalen::Enterprise::Gzip {

Engine::Bytes CompressBytes(std::span<const uint8_t> bytes);

/// Throws `FormatError` for data that is not gzip or ends early, and `Engine::TooLargeError` as soon as it has
/// inflated to more than `sizeLimit` bytes.
Engine::Bytes DecompressBytes(std::span<const uint8_t> bytes, size_t sizeLimit);

} // namespace Korvalen::Enterprise::Gzip
