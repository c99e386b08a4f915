/*
 * Appends each value to a RapidJSON buffer as it is called for, so a caller must write a key
 * before each member's value and pair every begin with its end before it takes the text.
 */
#include "foundation/json/JsonWriter.h"

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace Korvalen::Json {

struct Writer::Output {
    rapidjson::StringBuffer Buffer;
    // Keeps a reference to the buffer, so it must be declared after it.
    rapidjson::Writer<rapidjson::StringBuffer> Json{Buffer};

    template <class Number>
    void WriteShortest(Number value) {
        // The digits are the fewest for the number's own type: 0.1f gives 0.1, where widened to a
        // double first it would give 0.10000000149011612.
        const std::string text = std::isfinite(value) ? fmt::format("{}", value) : "0";
        Json.RawValue(text.data(), text.size(), rapidjson::kNumberType);
    }
};

Writer::Writer() : _output(std::make_unique<Output>()) {}
Writer::~Writer() = default;

void Writer::Null() {
    _output->Json.Null();
}
void Writer::Bool(bool value) {
    _output->Json.Bool(value);
}
void Writer::Integer(std::int64_t value) {
    _output->Json.Int64(value);
}
void Writer::Float(float value) {
    _output->WriteShortest(value);
}
void Writer::Double(double value) {
    _output->WriteShortest(value);
}

void Writer::String(std::string_view value) {
    // An empty view may hold a null pointer, which RapidJSON asserts against.
    _output->Json.String(value.empty() ? "" : value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

void Writer::BeginArray() {
    _output->Json.StartArray();
}
void Writer::EndArray() {
    _output->Json.EndArray();
}
void Writer::BeginObject() {
    _output->Json.StartObject();
}
void Writer::Key(std::string_view key) {
    String(key);
}
void Writer::EndObject() {
    _output->Json.EndObject();
}

std::string Writer::Text() const {
    return {_output->Buffer.GetString(), _output->Buffer.GetSize()};
}

} // namespace Korvalen::Json
