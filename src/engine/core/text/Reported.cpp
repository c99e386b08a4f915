#include "engine/core/text/Reported.h"

namespace Korvalen::Engine {

std::string Reported(std::string_view text) {
    if (!IsPastReport(text)) return std::string(text);
    std::size_t end = MostBytesOfAReport;
    // Not within a letter: a byte of the form 10xxxxxx goes on the one before.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string told(text.substr(0, end));
    told += "...";
    return told;
}

} // namespace Korvalen::Engine
