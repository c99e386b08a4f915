#include "foundation/util/io/CryptoUtils.h"

#include "engine/core/Error.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

namespace Korvalen::Enterprise::CryptoUtils {

std::string Base64(std::string_view bytes) {
    std::string encoded(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    encoded.resize(static_cast<size_t>(written));
    return encoded;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes(3 * (text.size() / 4), '\0');
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // The block always comes out in whole groups of three; the padding says how many of the last are filler.
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    bytes.resize(static_cast<size_t>(written) - padding);
    return bytes;
}

namespace {

std::string HexDigest(const EVP_MD* algorithm, const void* data, size_t size) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    if (EVP_Digest(data, size, digest.data(), &length, algorithm, nullptr) != 1) {
        throw Engine::InvalidOperationError("The digest could not be computed");
    }
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(length), ""));
}

} // namespace

std::string Sha1(std::string_view text) {
    return HexDigest(EVP_sha1(), text.data(), text.size());
}

std::string Sha1(std::span<const uint8_t> bytes) {
    return HexDigest(EVP_sha1(), bytes.data(), bytes.size());
}

std::string ComputeSha256(std::string_view text) {
    return HexDigest(EVP_sha256(), text.data(), text.size());
}

std::string ComputeSha256(std::span<const uint8_t> bytes) {
    return HexDigest(EVP_sha256(), bytes.data(), bytes.size());
}

} // namespace Korvalen::Enterprise::CryptoUtils
