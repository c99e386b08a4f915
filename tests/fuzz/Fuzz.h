#pragma once

#include "engine/core/Error.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// A fuzzer hands each reader of outside data any bytes at all. The reader may refuse them with one of our errors,
// which it would report; anything else that it throws, a crash and a hang are faults.
namespace Korvalen::Fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Runs `read`, taking our errors as the refusal that they are.
template <class Read>
void Refusing(Read read) {
    try {
        read();
    } catch (const Engine::Error&) {
    }
}

/// A file or folder in the temporary folder for a fuzzer's own use, removed when the fuzzer ends.
class Scratch {
public:
    explicit Scratch(const std::string& name) : Path(std::filesystem::temp_directory_path() / name) {}
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::filesystem::path Path;
};

} // namespace Korvalen::Fuzz

#define BRISKLANE_FUZZ(data, size) extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
