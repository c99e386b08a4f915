#include "foundation/json/JsonValue.h"

#include "engine/core/Error.h"
#include "foundation/util/OutsideValues.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>

namespace Korvalen::Json {
namespace {

constexpr unsigned StrictFlags = rapidjson::kParseNumbersAsStringsFlag;

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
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
    bool String(const char* text, rapidjson::SizeType length, bool) { return Add(Kind::String, {text, length}); }
    bool StartObject() { return Open(Kind::Object); }
    bool EndObject(rapidjson::SizeType) { return Close(); }
    bool StartArray() { return Open(Kind::Array); }
    bool EndArray(rapidjson::SizeType) { return Close(); }

    bool Key(const char* text, rapidjson::SizeType length, bool) {
        Value& member = _open.back()->_children.emplace_back();
        member._name.assign(text, length);
        member._isNameEscaped = !_source.substr(0, _stream.Tell()).ends_with('"' + member._name + '"');
        return true;
    }

private:
    Value& NextSlot() {
        if (_open.empty()) return Root;
        Value& parent = *_open.back();
        return parent._kind == Kind::Object ? parent._children.back() : parent._children.emplace_back();
    }

    bool Add(Kind kind, std::string_view text) {
        Value& value = NextSlot();
        value._kind = kind;
        value._text = text;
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
    return _text;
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
