#include "foundation/json/JsonValue.h"

#include "engine/core/Error.h"
#include "foundation/util/OutsideValues.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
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

template <unsigned Flags, class Handler>
void Scan(rapidjson::MemoryStream& stream, Handler& handler) {
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<Flags>(stream, handler);
    if (!result.IsError()) return;
    const bool tooDeep = result.Code() == rapidjson::kParseErrorTermination;
    throw Engine::FormatError("Invalid JSON at offset {}: {}", result.Offset(),
                              tooDeep ? "Nested too deeply." : rapidjson::GetParseError_En(result.Code()));
}

/// Writes back what the parser reports, numbers digit for digit, and stops at the depth limit.
class Copier : public rapidjson::Writer<rapidjson::StringBuffer> {
public:
    using Writer::Writer;

    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        return RawValue(text, length, rapidjson::kNumberType);
    }
    bool StartObject() { return HasRoom() && Writer::StartObject(); }
    bool StartArray() { return HasRoom() && Writer::StartArray(); }

private:
    bool HasRoom() const { return level_stack_.GetSize() / sizeof(Level) < Value::MaxDepth; }
};

} // namespace

/// Grows the tree from the parser's events.
class Value::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    Builder(std::string_view source, const rapidjson::MemoryStream& stream) : _source(source), _stream(stream) {}

    Value Root;

    bool Null() { return Add(Kind::Null, {}); }
    bool Bool(bool value) { return Add(Kind::Bool, value ? "true" : "false"); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) { return Add(Kind::Number, {text, length}); }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        Value& string = Fill(Kind::String, {text, length});
        string._isTextMalformed = !IsUtf8(string._text);
        return true;
    }
    bool StartObject() {
        _names.emplace_back();
        return Open(Kind::Object);
    }
    bool EndObject(rapidjson::SizeType) {
        _names.pop_back();
        return Close();
    }
    bool StartArray() { return Open(Kind::Array); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

    bool Key(const char* text, rapidjson::SizeType length, bool) {
        Value& member = _open.back()->_children.emplace_back();
        member._name.assign(text, length);
        member._isNameEscaped = !_source.substr(0, _stream.Tell()).ends_with('"' + member._name + '"');
        member._isNameMalformed = !IsUtf8(member._name);
        member._isNameRepeated = !_names.back().insert(member._name).second;
        return true;
    }

private:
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
        Fill(kind, text);
        return true;
    }

    bool Open(Kind kind) {
        if (_open.size() == MaxDepth) return false;
        Value& value = NextSlot();
        value._kind = kind;
        _open.push_back(&value);
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    std::string_view _source;
    const rapidjson::MemoryStream& _stream;
    std::vector<Value*> _open;
    /// The names met so far in each open object, innermost last.
    std::vector<std::unordered_set<std::string>> _names;
};

Value Value::Parse(std::string_view text) {
    text = WithoutByteOrderMark(text);
    rapidjson::MemoryStream stream(text.data(), text.size());
    Builder builder(text, stream);
    Scan<StrictFlags>(stream, builder);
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
    return _text;
}

const std::string& Value::AsScalarText() const {
    if (_kind == Kind::Array || _kind == Kind::Object) Reject("a scalar");
    if (_kind == Kind::Null) {
        static const std::string null = "null";
        return null;
    }
    return _kind == Kind::String ? AsString() : _text;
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
    text = WithoutByteOrderMark(text);
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::StringBuffer buffer;
    Copier copier(buffer);
    Scan<StrictFlags | rapidjson::kParseCommentsFlag>(stream, copier);
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace Korvalen::Json
