#include "foundation/util/io/CryptoUtils.h"

#include "engine/core/Error.h"

#include <fmt/format.h>
// The digests use the library's own functions for each one, which it keeps for compatibility: its general interface
// sets up the whole machinery of providers on the first call, which holds about two megabytes of it in memory for a
// session that only ever hashes.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/evp.h>
#include <openssl/sha.h>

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

std::string Hex(std::span<const unsigned char> digest) {
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

template <typename Context, size_t Size>
std::string HexDigest(int (*init)(Context*), int (*update)(Context*, const void*, size_t),
                      int (*final)(unsigned char*, Context*), const void* data, size_t size) {
    Context context;
    std::array<unsigned char, Size> digest{};
    if (init(&context) != 1 || update(&context, data, size) != 1 || final(digest.data(), &context) != 1)
        throw Engine::InvalidOperationError("The digest could not be computed");
    return Hex(digest);
}

std::string Sha1Of(const void* data, size_t size) {
    return HexDigest<SHA_CTX, SHA_DIGEST_LENGTH>(SHA1_Init, SHA1_Update, SHA1_Final, data, size);
}

std::string Sha256Of(const void* data, size_t size) {
    return HexDigest<SHA256_CTX, SHA256_DIGEST_LENGTH>(SHA256_Init, SHA256_Update, SHA256_Final, data, size);
}

} // namespace

std::string Sha1(std::string_view text) {
    return Sha1Of(text.data(), text.size());
}

std::string Sha1(std::span<const uint8_t> bytes) {
    return Sha1Of(bytes.data(), bytes.size());
}

std::string ComputeSha256(std::string_view text) {
    return Sha256Of(text.data(), text.size());
}

std::string ComputeSha256(std::span<const uint8_t> bytes) {
    return Sha256Of(bytes.data(), bytes.size());
}

} // namespace Korvalen::Enterprise::CryptoUtils
