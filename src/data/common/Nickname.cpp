#include "data/common/Nickname.h"

#include "engine/canvas/text/DrawingOrder.h"
#include "engine/core/text/Unicode.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/util/OutsideValues.h"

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

namespace Korvalen::Json {

void Form<Brisklane::Nickname>::Write(Writer& writer, const Brisklane::Nickname& name) {
    writer.String(name.Letters());
}

Brisklane::Nickname Form<Brisklane::Nickname>::Read(const Value& value) {
    const std::string& written = value.AsString();
    std::optional<Brisklane::Nickname> name = Brisklane::Nickname::Read(written);
    if (!name) throw Enterprise::Outside::RefusedError("expected a name, not one of which nothing shows");
    // A save keeps what shows of the name it was given; anywhere else a name that reads otherwise is taken whole or
    // not at all, so that a restore says it keeps the device's own.
    if (*name != written && !FieldTolerance::KeepMended())
        throw Enterprise::Outside::RefusedError("expected a name as it shows, not one that the rule reads otherwise");
    return std::move(*name);
}

void Form<std::optional<Brisklane::Nickname>>::Write(Writer& writer, const std::optional<Brisklane::Nickname>& name) {
    name ? Form<Brisklane::Nickname>::Write(writer, *name) : writer.Null();
}

std::optional<Brisklane::Nickname> Form<std::optional<Brisklane::Nickname>>::Read(const Value& value) {
    // A player who never chose a name has none, whichever way the record says so.
    if (value.IsNull() || (value.IsString() && value.AsString().empty())) return std::nullopt;
    return Form<Brisklane::Nickname>::Read(value);
}

} // namespace Korvalen::Json
