#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Korvalen::Json {

/// Writes compact JSON. Equal values always give equal text, because hashes of it are stored.
class Writer {
public:
    Writer();
    ~Writer();

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    /// The shortest text that reads back the same. JSON has no infinity or NaN: they become 0, so the rest stays
    /// readable.
    void Float(float value);
    void Double(double value);
    void String(std::string_view value);

    void BeginArray();
    void EndArray();
    void BeginObject();
    void Key(std::string_view key);
    void EndObject();

    std::string Text() const;

private:
    struct Output;
    std::unique_ptr<Output> _output;
};

} // namespace Korvalen::Json
