#include "engine/core/text/Reported.h"

namespace Korvalen::Engine {
namespace {

constexpr std::string_view Cut = "...";

/// The first `bytes` of `text`, fewer where that would end within a letter, and "...".
std::string StartOf(std::string_view text, std::size_t bytes) {
    // Not within a letter: a byte of the form 10xxxxxx goes on the one before.
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    std::string told(text.substr(0, bytes));
    told += Cut;
    return told;
}

} // namespace

std::string Reported(std::string_view text) {
    return IsPastReport(text) ? StartOf(text, MostBytesOfAReport) : std::string(text);
}

std::string Reported(std::string_view text, std::size_t mostBytes) {
    if (text.size() <= mostBytes) return std::string(text);
    return StartOf(text, mostBytes > Cut.size() ? mostBytes - Cut.size() : 0);
}

} // namespace Korvalen::Engine
