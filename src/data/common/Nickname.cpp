#include "data/common/Nickname.h"

#include "engine/canvas/text/DrawingOrder.h"
#include "engine/core/text/Unicode.h"

namespace Korvalen::Brisklane {
namespace {

std::size_t UnitsOf(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

std::size_t UnitsOf(std::u32string_view characters) {
    std::size_t units = 0;
    for (const char32_t character : characters) units += UnitsOf(character);
    return units;
}

} // namespace

std::optional<Nickname> Nickname::Read(std::string_view written, Length length) {
    std::string letters = Engine::OutsideText(std::string(written)).WithoutInvisibles().Trimmed().Written();
    // Composing a name that stacks no marks would change how it is written, and it was never too tall.
    if (Engine::StacksMarks(letters)) letters = Engine::WithMarksBounded(letters);
    const std::u32string characters = Engine::ToUtf32(letters);
    if (length == Length::Bounded && UnitsOf(characters) > MaxNicknameLength) {
        std::u32string kept;
        std::size_t units = 0;
        for (const char32_t character : characters) {
            units += UnitsOf(character);
            if (units > MaxNicknameLength) break;
            kept += character;
        }
        letters = Engine::OutsideText(Engine::ToUtf8(kept)).Trimmed().Written();
    }
    Nickname name(std::move(letters));
    if (!name._text.ShowsAnything()) return std::nullopt;
    return name;
}

std::optional<NicknameRefusal> Nickname::RefusalOfTyped(std::string_view typed) {
    if (Engine::StacksMarks(typed)) return NicknameRefusal::TooManyMarks;
    if (UnitsOf(Engine::ToUtf32(typed)) > MaxNicknameLength) return NicknameRefusal::TooLong;
    return std::nullopt;
}

} // namespace Korvalen::Brisklane
