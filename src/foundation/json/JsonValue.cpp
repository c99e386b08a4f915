#include "foundation/json/JsonValue.h"

#include "foundation/json/OutsideForms.h"

#include "engine/core/Error.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/StoreWeight.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <map>
#include <optional>
#include <unordered_set>

namespace Korvalen::Json {
namespace {

constexpr unsigned StrictFlags = rapidjson::kParseNumbersAsStringsFlag;

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

/// Whether `text` is well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates and
/// nothing past U+10FFFF. The parser copies bytes as they come, and an escaped lone surrogate comes out as one.
bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xC2 && lead < 0xE0 ? 2
                                   : lead >= 0xE0 && lead < 0xF0 ? 3
                                   : lead >= 0xF0 && lead < 0xF5 ? 4
                                                                 : 0;
        if (length == 0 || text.size() - at < length) return false;
        unsigned low = 0x80, high = 0xBF;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return false;
        }
        at += length;
    }
    return true;
}

/// What the parser would refuse with its whole document, though only one value is wrong. A number past every double, by
/// its exponent or its digits, is refused even where numbers are kept as written: each is handed to the parser as a
/// string of its own length, and given back as the number it was, for the field that cannot take it to refuse alone.
/// An escaped high surrogate without its low half is handed over as a lone low one, of the same length, which the
/// parser passes on as bytes that are no UTF-8: the string that holds it is refused alone, as any such string is.
class PastEveryDouble {
public:
    explicit PastEveryDouble(std::string_view text) : _text(text) {
        for (std::size_t at = 0; at < text.size();) {
            const char character = text[at];
            if (character == '"') {
                at = PastString(at);
            } else if (character == '/' && text.substr(at).starts_with("//")) {
                at = std::min(text.find('\n', at), text.size());
            } else if (character == '/' && text.substr(at).starts_with("/*")) {
                at = std::min(text.find("*/", at + 2), text.size() - 2) + 2;
            } else if (character == '-' || IsDigit(character)) {
                const std::size_t end = std::min(text.find_first_not_of("+-.eE0123456789", at), text.size());
                // Only a number where a value goes is handed over: as a key, a string is JSON and a number is not.
                if (IsPastEveryDouble(text.substr(at, end - at)) && !IsKey(end)) Hide(at, end);
                at = end;
            } else {
                ++at;
            }
        }
    }

    /// The text to parse.
    std::string_view Text() const { return _hidden.empty() ? _text : std::string_view(_hidden); }

    /// The number as written, where the string that the parser has just read, ending before `end`, stands for one.
    std::optional<std::string_view> NumberEndingAt(std::size_t end) const {
        const auto found = _ends.find(end);
        if (found == _ends.end()) return std::nullopt;
        return _text.substr(found->second, end - found->second);
    }

private:
    static bool IsDigit(char character) { return character >= '0' && character <= '9'; }

    std::size_t PastString(std::size_t quote) {
        for (std::size_t at = quote + 1; at < _text.size(); ++at) {
            if (_text[at] == '\\')
                at += PastEscape(at) - 1;
            else if (_text[at] == '"')
                return at + 1;
        }
        return _text.size();
    }

    /// The length of the escape at `at`; a high surrogate without its low half is hidden.
    std::size_t PastEscape(std::size_t at) {
        const std::optional<unsigned> unit = EscapedUnit(at);
        if (!unit || *unit < 0xD800 || *unit > 0xDBFF) return 2;
        const std::optional<unsigned> next = EscapedUnit(at + 6);
        if (next && *next >= 0xDC00 && *next <= 0xDFFF) return 12;
        if (_hidden.empty()) _hidden = _text;
        _hidden.replace(at + 2, 4, "DC00");
        return 6;
    }

    /// The code unit of a `\\u` escape at `at`, when one stands there whole.
    std::optional<unsigned> EscapedUnit(std::size_t at) const {
        if (at + 6 > _text.size() || _text[at] != '\\' || _text[at + 1] != 'u') return std::nullopt;
        unsigned unit = 0;
        const char* digits = _text.data() + at + 2;
        const auto [end, error] = std::from_chars(digits, digits + 4, unit, 16);
        if (error != std::errc() || end != digits + 4) return std::nullopt;
        return unit;
    }

    /// Whether `token` is a JSON number that the parser takes for one too large: more digits than a double's range
    /// holds, or an exponent past it. A few within reach of the edge are handed over too, which changes nothing.
    static bool IsPastEveryDouble(std::string_view token) {
        if (!IsLarge(token)) return false;
        // Only a number is handed over as one: what is no JSON stays for the parser to refuse.
        return IsJsonNumber(token);
    }

    /// Whether `token` is written as JSON writes a number: a sign, a whole part without leading zeros, a fraction
    /// and an exponent. Read in one pass, as a token of any length that a document holds may stand here.
    static bool IsJsonNumber(std::string_view token) {
        std::size_t at = 0;
        const auto digits = [&] {
            const std::size_t from = at;
            while (at < token.size() && IsDigit(token[at])) ++at;
            return at - from;
        };
        if (at < token.size() && token[at] == '-') ++at;
        if (at < token.size() && token[at] == '0')
            ++at;
        else if (digits() == 0)
            return false;
        if (at < token.size() && token[at] == '.' && (++at, digits() == 0)) return false;
        if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
            ++at;
            if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
            if (digits() == 0) return false;
        }
        return at == token.size();
    }

    /// Whether what ends before `end` stands where a key goes: only a key is followed by a colon, across the spaces and
    /// comments between them.
    bool IsKey(std::size_t end) const {
        for (std::size_t at = end; at < _text.size();) {
            const std::string_view rest = _text.substr(at);
            if (rest.starts_with("//")) {
                at = std::min(_text.find('\n', at), _text.size());
            } else if (rest.starts_with("/*")) {
                at = std::min(_text.find("*/", at + 2), _text.size() - 2) + 2;
            } else if (rest.front() == ' ' || rest.front() == '\t' || rest.front() == '\n' || rest.front() == '\r') {
                ++at;
            } else {
                return rest.front() == ':';
            }
        }
        return false;
    }

    static bool IsLarge(std::string_view token) {
        if (token.size() > 300) return true;
        const std::size_t exponent = token.find_first_of("eE");
        if (exponent == std::string_view::npos) return false;
        std::string_view power = token.substr(exponent + 1);
        if (power.starts_with('-')) return false;
        if (power.starts_with('+')) power.remove_prefix(1);
        power = power.substr(std::min(power.find_first_not_of('0'), power.size()));
        return power.size() > 3 || (power.size() == 3 && power >= "290");
    }

    void Hide(std::size_t begin, std::size_t end) {
        if (_hidden.empty()) _hidden = _text;
        _hidden[begin] = '"';
        _hidden[end - 1] = '"';
        _ends.emplace(end, begin);
    }

    std::string_view _text;
    std::string _hidden;
    /// Where each hidden number ends, and where it begins.
    std::map<std::size_t, std::size_t> _ends;
};

template <unsigned Flags, class Handler>
void Scan(rapidjson::MemoryStream& stream, Handler& handler) {
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<Flags>(stream, handler);
    if (result.IsError()) {
        const bool tooDeep = result.Code() == rapidjson::kParseErrorTermination;
        throw Engine::FormatError("Invalid JSON at offset {}: {}", result.Offset(),
                                  tooDeep ? "Nested too deeply." : rapidjson::GetParseError_En(result.Code()));
    }
    // The parser takes a NUL for the end of its text, so what follows one would pass unseen.
    if (stream.Tell() != stream.size_)
        throw Engine::FormatError("Invalid JSON at offset {}: The document root must not be followed by other values.",
                                  stream.Tell());
}

/// Writes back what the parser reports, numbers digit for digit, and stops at the depth limit.
class Copier : public rapidjson::Writer<rapidjson::StringBuffer> {
public:
    Copier(rapidjson::StringBuffer& buffer, const PastEveryDouble& numbers, const rapidjson::MemoryStream& stream)
        : Writer(buffer), _numbers(numbers), _stream(stream) {}

    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        return RawValue(text, length, rapidjson::kNumberType);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        if (const auto number = _numbers.NumberEndingAt(_stream.Tell()))
            return RawValue(number->data(), number->size(), rapidjson::kNumberType);
        return Writer::String(text, length, copy);
    }
    bool StartObject() { return HasRoom() && Writer::StartObject(); }
    bool StartArray() { return HasRoom() && Writer::StartArray(); }

private:
    bool HasRoom() const { return level_stack_.GetSize() / sizeof(Level) < Value::MaxDepth; }

    const PastEveryDouble& _numbers;
    const rapidjson::MemoryStream& _stream;
};

} // namespace

/// Grows the tree from the parser's events.
class Value::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    Builder(const PastEveryDouble& numbers, const rapidjson::MemoryStream& stream, std::optional<std::size_t> most,
            const Enterprise::Outside::ListBounds* bounds = nullptr)
        : _source(numbers.Text()), _numbers(numbers), _stream(stream), _most(most), _bounds(bounds),
          _isOutside(most || bounds) {}

    Value Root;

    /// Whether the parse stopped at a document that keeps more values than a document from outside may.
    bool KeepsTooMany() const { return _keepsTooMany; }

    bool Null() { return Skips() || Add(Kind::Null, {}); }
    bool Bool(bool value) { return Skips() || Add(Kind::Bool, value ? "true" : "false"); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        return Skips() || Add(Kind::Number, {text, length});
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        if (Skips()) return true;
        if (!KeepsAnother()) return false;
        if (const auto number = _numbers.NumberEndingAt(_stream.Tell())) return Add(Kind::Number, *number);
        Value& string = Fill(Kind::String, {text, length});
        string._isTextMalformed = !IsUtf8(string._text);
        return true;
    }
    bool StartObject() {
        if (Skips()) return Skip();
        _names.emplace_back();
        return Open(Kind::Object);
    }
    bool EndObject(rapidjson::SizeType) {
        if (_skipping > 0) return --_skipping, true;
        _names.pop_back();
        return Close();
    }
    bool StartArray() { return Skips() ? Skip() : Open(Kind::Array); }
    bool EndArray(rapidjson::SizeType) {
        if (_skipping > 0) return --_skipping, true;
        return Close();
    }

    bool Key(const char* text, rapidjson::SizeType length, bool) {
        if (_skipping > 0) return true;
        Value& object = *_open.back();
        if (IsFull(object)) return _skipsMember = true;
        Value& member = object._children.emplace_back();
        member._name.assign(text, length);
        member._isNameEscaped = !_source.substr(0, _stream.Tell()).ends_with('"' + member._name + '"');
        member._isNameMalformed = !IsUtf8(member._name);
        member._isNameRepeated = !_names.back().insert(member._name).second;
        return true;
    }

private:
    /// Counts an entry of the innermost container, and tells whether the container keeps no more.
    bool IsFull(Value& container) const {
        ++container._written;
        const std::optional<std::size_t> most = _mostOfOpen.back();
        return most && container._children.size() >= *most;
    }

    /// The bound of the array or object of `kind` that opens now: by the name of the member that holds it, where bounds
    /// name lists. An object is a record, whose members no bound counts, unless the bounds name it as a map; a map of
    /// the typed forms stops at its bound as it is read (`Detail::EntriesToRead`), and the document's own bound on its
    /// values keeps what the parse holds of any object within reach.
    std::optional<std::size_t> MostOfNext(Kind kind) const {
        if (!_bounds) return kind == Kind::Array ? _most : std::nullopt;
        const bool isMember = !_open.empty() && _open.back()->_kind == Kind::Object;
        const std::string_view key = isMember ? std::string_view(_open.back()->_children.back()._name) : "";
        return kind == Kind::Array ? std::optional(_bounds->Of(key)) : _bounds->OfMap(key);
    }

    /// Whether the value that comes now is passed over unkept: one within a value passed over, the member of an object
    /// that keeps no more, or the element of such an array. It is parsed all the same, so the text stays checked.
    bool Skips() {
        if (_skipping > 0 || std::exchange(_skipsMember, false)) return true;
        return !_open.empty() && _open.back()->_kind == Kind::Array && IsFull(*_open.back());
    }

    /// Passes over an array or object, which counts towards the depth all the same.
    bool Skip() {
        if (_open.size() + _skipping >= MaxDepth) return false;
        ++_skipping;
        return true;
    }

    Value& NextSlot() {
        if (_open.empty()) return Root;
        Value& parent = *_open.back();
        return parent._kind == Kind::Object ? parent._children.back() : parent._children.emplace_back();
    }

    Value& Fill(Kind kind, std::string_view text) {
        Value& value = NextSlot();
        value._kind = kind;
        value._text = text;
        return value;
    }

    bool Add(Kind kind, std::string_view text) {
        if (!KeepsAnother()) return false;
        Fill(kind, text);
        return true;
    }

    /// Counts a value kept, and tells whether a document from outside may keep it.
    bool KeepsAnother() {
        if (_isOutside && ++_kept > Enterprise::Outside::MostValuesOfADocument) _keepsTooMany = true;
        return !_keepsTooMany;
    }

    bool Open(Kind kind) {
        if (_open.size() == MaxDepth || !KeepsAnother()) return false;
        const std::optional<std::size_t> most = MostOfNext(kind);
        Value& value = NextSlot();
        value._kind = kind;
        _open.push_back(&value);
        _mostOfOpen.push_back(most);
        return true;
    }

    bool Close() {
        _open.pop_back();
        _mostOfOpen.pop_back();
        return true;
    }

    std::string_view _source;
    const PastEveryDouble& _numbers;
    const rapidjson::MemoryStream& _stream;
    std::vector<Value*> _open;
    /// The names met so far in each open object, innermost last.
    std::vector<std::unordered_set<std::string>> _names;
    /// The most entries that an array or object keeps, unless `_bounds` names its own.
    std::optional<std::size_t> _most;
    const Enterprise::Outside::ListBounds* _bounds;
    /// Whether the text comes from outside, and keeps no more values than a document may.
    bool _isOutside;
    /// The bound of each open array or object, innermost last.
    std::vector<std::optional<std::size_t>> _mostOfOpen;
    /// How deep the parser is within a value passed over.
    std::size_t _skipping = 0;
    /// Whether the member whose key has just come is passed over.
    bool _skipsMember = false;
    std::size_t _kept = 0;
    bool _keepsTooMany = false;
};

Value Value::Parse(std::string_view text, std::optional<std::size_t> mostEntries) {
    return Parse(text, mostEntries, nullptr);
}

Value Value::Parse(std::string_view text, const Enterprise::Outside::ListBounds& bounds) {
    return Parse(text, std::nullopt, &bounds);
}

Value Value::Parse(std::string_view text, std::optional<std::size_t> mostEntries,
                   const Enterprise::Outside::ListBounds* bounds) {
    const PastEveryDouble numbers(WithoutByteOrderMark(text));
    rapidjson::MemoryStream stream(numbers.Text().data(), numbers.Text().size());
    Builder builder(numbers, stream, mostEntries, bounds);
    try {
        Scan<StrictFlags>(stream, builder);
    } catch (const Engine::FormatError&) {
        if (!builder.KeepsTooMany()) throw;
        throw Enterprise::Outside::RefusedError("it holds more than the {} values that a document may",
                                                Enterprise::Outside::MostValuesOfADocument);
    }
    return std::move(builder.Root);
}

void Value::Reject(std::string_view expected) const {
    // The value as it was written, cut short and escaped, since it goes into reports.
    constexpr std::size_t Shown = 40;
    const std::string_view text = std::string_view(_text).substr(0, Shown);
    const std::string_view more = _text.size() > Shown ? "..." : "";
    std::string found;
    switch (_kind) {
    case Kind::Null: found = "null"; break;
    case Kind::Bool:
    case Kind::Number: found = fmt::format("{}{}", text, more); break;
    case Kind::String: found = fmt::format("{:?}{}", text, more); break;
    case Kind::Array: found = "an array"; break;
    case Kind::Object: found = "an object"; break;
    }
    // A value of another form than its field's is outside what the field means, as an amount past the cap is.
    throw Enterprise::Outside::RefusedError("expected {}, not {}", expected, found);
}

void Value::Expect(Kind kind, std::string_view description) const {
    if (_kind != kind) Reject(description);
}

template <class Number>
Number Value::ParseNumber(std::string_view description) const {
    Expect(Kind::Number, description);
    Number number{};
    const char* end = _text.data() + _text.size();
    const auto [stop, error] = std::from_chars(_text.data(), end, number);
    if (error != std::errc() || stop != end) Reject(description);
    return number;
}

bool Value::AsBool() const {
    Expect(Kind::Bool, "true or false");
    return _text == "true";
}

std::int64_t Value::AsInteger(std::int64_t min, std::int64_t max) const {
    const auto number = ParseNumber<std::int64_t>("a whole number");
    if (number < min || number > max) Reject(fmt::format("a whole number from {} to {}", min, max));
    return number;
}

float Value::AsFloat() const {
    return ParseNumber<float>("a number");
}

double Value::AsDouble() const {
    return ParseNumber<double>("a number");
}

const std::string& Value::AsString() const {
    Expect(Kind::String, "a string");
    if (_isTextMalformed)
        throw Enterprise::Outside::RefusedError("expected a text in UTF-8, not {:?}", _text.substr(0, 40));
    // A NUL is no letter of any text that a record takes from outside, shows or sends on, and where such a text goes
    // on as a C string it ends it early. What the game wrote itself, its store among it, reads back as it was written.
    if (!Detail::ReadingKept() && !Enterprise::Outside::StoreWeight::IsReadingTheStore() &&
        _text.find('\0') != std::string::npos)
        throw Enterprise::Outside::RefusedError("expected a text with no NUL, not {:?}", _text.substr(0, 40));
    return _text;
}

const std::string& Value::AsScalarText() const {
    if (_kind == Kind::Array || _kind == Kind::Object) Reject("a scalar");
    if (_kind == Kind::Null) {
        static const std::string null = "null";
        return null;
    }
    // A tree keeps its texts whole, NULs among them: its readers hold each value to its rule.
    if (_kind == Kind::String && _isTextMalformed)
        throw Enterprise::Outside::RefusedError("expected a text in UTF-8, not {:?}", _text.substr(0, 40));
    return _text;
}

void Value::CheckName() const {
    if (_isNameMalformed) throw Enterprise::Outside::RefusedError("the key {:?} is no UTF-8", _name.substr(0, 40));
}

const std::vector<Value>& Value::Elements() const {
    Expect(Kind::Array, "an array");
    return _children;
}

const std::vector<Value>& Value::Members() const {
    Expect(Kind::Object, "an object");
    return _children;
}

std::string WithoutComments(std::string_view text) {
    const PastEveryDouble numbers(WithoutByteOrderMark(text));
    rapidjson::MemoryStream stream(numbers.Text().data(), numbers.Text().size());
    rapidjson::StringBuffer buffer;
    Copier copier(buffer, numbers, stream);
    Scan<StrictFlags | rapidjson::kParseCommentsFlag>(stream, copier);
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace Korvalen::Json
