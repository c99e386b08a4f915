#include "player/record/Nickname.h"

#include "engine/canvas/text/DrawingOrder.h"
#include "engine/core/text/Unicode.h"

namespace Korvalen::Brisklane {
namespace {

bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

} // namespace

std::string BoundedNickname(std::string_view name) {
    // Composing a name that stacks no marks would change how it is written, and it was never too tall.
    const std::string unstacked = Engine::StacksMarks(name) ? Engine::WithMarksBounded(name) : std::string(name);
    const std::u32string characters = Engine::ToUtf32(unstacked);
    std::u32string kept;
    std::size_t units = 0;
    for (const char32_t character : characters) {
        if (IsControl(character)) continue;
        units += character > 0xFFFF ? 2 : 1;
        if (units > MaxNicknameLength) break;
        kept += character;
    }
    return kept == characters ? unstacked : Engine::ToUtf8(kept);
}

} // namespace Korvalen::Brisklane
