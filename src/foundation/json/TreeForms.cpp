/*
 * Reads and writes the values whose scalars are kept as texts, and turns a parsed value back into
 * JSON text. Numbers in texts, packed dates among them, are checked by one shared reader that
 * holds them to the caller's range. A value that cannot be read ends in one of two ways: the
 * reader throws a refusal for its caller to handle, or it reports the refusal and puts a
 * substitute in its place, so that the neighbouring entries survive. Those reports name the spot
 * through `ReadingPath`, so the step onto an entry must still be in scope when its refusal is
 * reported.
 */
#include "foundation/json/TreeForms.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cctype>

namespace Korvalen::Json::InText {

namespace Detail {

std::int64_t WholeNumber(const Value& value, std::int64_t least, std::int64_t most) {
    // The tree form wrote the digits of a number as a text, and only those digits read as one: a number written as a
    // number is no value that it wrote.
    const std::string& text = value.AsString();
    // Twenty characters hold the longest 64-bit number, "-9223372036854775808". Points, exponents
    // and spaces stop here, so "1.5" and "1e3" are refused before the parser could take them as
    // numbers.
    if (text.empty() || text.size() > 20 || text.find_first_not_of("-0123456789") != std::string::npos)
        throw Enterprise::Outside::RefusedError("expected a whole number in a text, not {:?}",
                                                Enterprise::Outside::Shown(text));
    const std::int64_t number = Value::Parse(text).AsInteger(least, most);
    // A sign where none may be says that the writer meant something else, even "-0".
    if (least >= 0 && text.starts_with('-'))
        throw Enterprise::Outside::RefusedError("expected a whole number from {} to {}, not {}", least, most, text);
    return number;
}

// Reports and returns, where the other helpers throw: the list's reader goes on with an empty
// entry.
void RefuseNoRecord(const Value& value) {
    const std::string written = value.IsNull() ? "null" : value.IsArray() ? "a list" : "a value that is no record";
    Enterprise::Outside::Refuse(fmt::format("The entry {}", ReadingPath()),
                                Enterprise::Outside::RefusedError("expected a record, not {}", written));
}

void WriteText(Writer& writer, std::int64_t number) {
    writer.String(std::to_string(number));
}

} // namespace Detail

void Date<Engine::DateTime>::Write(Writer& writer, Engine::DateTime value) {
    // Only a local date is converted; one of any other kind is packed as it stands.
    Detail::WriteText(writer, (value.Kind() == DateTimeKind::Local ? value.ToUniversalTime() : value).ToBinary());
}

Engine::DateTime Date<Engine::DateTime>::Read(const Value& value) {
    // The packed form of a local date is below 0, and none is kept: a local date is kept as its moment in UTC.
    const std::int64_t packed = Detail::WholeNumber(value, 0, std::numeric_limits<std::int64_t>::max());
    // A number may be in range and still pack no date. The engine's `ArgumentError` becomes a
    // refusal here, because readers such as that of `DateOrNone` catch `FormatError`.
    try {
        return Engine::DateTime::FromBinary(packed);
    } catch (const Engine::ArgumentError&) {
        throw Enterprise::Outside::RefusedError("expected a date on the calendar, not {}", packed);
    }
}

// The case must match: "True" is refused here, though `FlagOrText` takes it.
bool Flag<bool>::Read(const Value& value) {
    const std::string& text = value.AsString();
    if (text == "true") return true;
    if (text == "false") return false;
    throw Enterprise::Outside::RefusedError("expected true or false, not {:?}", Enterprise::Outside::Shown(text));
}

bool FlagOrText<bool>::Read(const Value& value) {
    if (!value.IsString()) return value.AsBool();
    std::string text = value.AsString();
    // The letter is taken as an unsigned char because `std::tolower` is undefined for negative
    // values. Only the copy is lowered, so a refusal shows the text as it was sent.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (text == "true") return true;
    if (text == "false") return false;
    throw Enterprise::Outside::RefusedError("expected true or false, not {:?}",
                                            Enterprise::Outside::Shown(value.AsString()));
}

void PlacedNumbers<std::vector<std::vector<int>>>::Write(Writer& writer, const std::vector<std::vector<int>>& lists) {
    writer.BeginArray();
    for (const std::vector<int>& list : lists) {
        writer.BeginArray();
        for (const int number : list) writer.Integer(number);
        writer.EndArray();
    }
    writer.EndArray();
}

std::vector<std::vector<int>> PlacedNumbers<std::vector<std::vector<int>>>::Read(const Value& value) {
    std::vector<std::vector<int>> lists;
    if (value.IsNull()) return lists;
    const std::vector<Value>& elements = value.Elements();
    const std::size_t count = Json::Detail::EntriesToRead(value);
    for (std::size_t index = 0; index < count; ++index) {
        const ElementOnPath step(index);
        // The list is added before its element is checked, so that a bad element still fills its
        // place: [[1],null,[2,"x"]] reads as {1}, {} and {2, 0}.
        std::vector<int>& list = lists.emplace_back();
        if (!elements[index].IsArray()) {
            Enterprise::Outside::Refuse(fmt::format("The entry {}", ReadingPath()),
                                        Enterprise::Outside::RefusedError("expected a list of numbers"));
            continue;
        }
        const std::vector<Value>& numbers = elements[index].Elements();
        const std::size_t numbersToRead = Json::Detail::EntriesToRead(elements[index]);
        for (std::size_t at = 0; at < numbersToRead; ++at) {
            // Declared outside the `try`, so that the path still names this number in the `catch`.
            const ElementOnPath inner(at);
            try {
                list.push_back(NumberOrText<int>::Read(numbers[at]));
            } catch (const Engine::FormatError& refused) {
                Enterprise::Outside::Refuse(fmt::format("The number {}", ReadingPath()), refused);
                // The 0 keeps the numbers after it at their own positions.
                list.push_back(0);
            }
        }
    }
    return lists;
}

std::string Document<std::string>::Read(const Value& value) {
    // A text is returned without quotes or escapes, which `TextOf` would add.
    if (value.IsString()) return value.AsString();
    if (!value.IsObject() && !value.IsArray())
        throw Enterprise::Outside::RefusedError("expected a text or a document, not {}", value.AsScalarText());
    return TextOf(value);
}

namespace {
std::string Quoted(std::string_view text) {
    Writer writer;
    writer.String(text);
    return writer.Text();
}
} // namespace

std::string TextOf(const Value& value) {
    if (value.IsString()) return Quoted(value.AsString());
    if (value.IsArray()) {
        std::string text = "[";
        // A size above 1 means that something follows the opening bracket, so a comma is due
        // before every element but the first.
        for (const Value& element : value.Elements()) text += (text.size() > 1 ? "," : "") + TextOf(element);
        return text + "]";
    }
    if (value.IsObject()) {
        std::string text = "{";
        for (const Value& member : value.Members()) {
            member.CheckName();
            text += (text.size() > 1 ? "," : "") + Quoted(member.Name()) + ":" + TextOf(member);
        }
        return text + "}";
    }
    return value.AsScalarText();
}

} // namespace Korvalen::Json::InText

namespace Korvalen::Json {

void Form<InText::DateOrNone>::Write(Writer& writer, const InText::DateOrNone& value) {
    if (value.Date)
        InText::Date<Engine::DateTime>::Write(writer, *value.Date);
    else
        writer.Null();
}

InText::DateOrNone Form<InText::DateOrNone>::Read(const Value& value) {
    try {
        return {InText::Date<Engine::DateTime>::Read(value)};
    } catch (const Engine::FormatError& refused) {
        Enterprise::Outside::Refuse(fmt::format("The date {}", ReadingPath()), refused);
        // None is returned in place of throwing, so one bad date does not cost the map that holds
        // it.
        return {};
    }
}

} // namespace Korvalen::Json
