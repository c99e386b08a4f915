#pragma once

#include "engine/io/Files.h"
#include "foundation/Enterprise.h"

/// gzip streams in memory. An empty input gives an empty output, both ways.
namespace Korvalen::Enterprise::Gzip {

inline constexpr size_t DefaultSizeLimit = 64 * 1024 * 1024;

Engine::Bytes CompressBytes(std::span<const uint8_t> bytes);

/// Throws `FormatError` for data that is not gzip, ends early or inflates to more than `sizeLimit` bytes.
Engine::Bytes DecompressBytes(std::span<const uint8_t> bytes, size_t sizeLimit = DefaultSizeLimit);

} // namespace Korvalen::Enterprise::Gzip
