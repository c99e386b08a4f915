#pragma once

#include "engine/io/Files.h"
#include "foundation/Enterprise.h"

#include <optional>

/// Digests as lower-case hexadecimal text.
namespace Korvalen::Enterprise::CryptoUtils {

/// The standard alphabet, padded with "=", on one line.
std::string Base64(std::string_view bytes);
/// The bytes of padded standard Base64; none for a text that is not that.
std::optional<std::string> FromBase64(std::string_view text);

std::string Sha1(std::string_view text);
std::string Sha1(std::span<const uint8_t> bytes);
std::string ComputeSha256(std::string_view text);
std::string ComputeSha256(std::span<const uint8_t> bytes);

} // namespace Korvalen::Enterprise::CryptoUtils
