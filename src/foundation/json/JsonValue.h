#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Enterprise::Outside {
struct ListBounds;
}

namespace Korvalen::Json {

/// One value of a strictly parsed JSON text, as the typed serializer reads it. Numbers keep their digits, so a 64-bit
/// integer never passes through a double. Asking for the wrong kind throws a FormatError, and so does asking for a text
/// that is no UTF-8: such a value, like an object's key written twice, is refused where it is read, not by the parse.
class Value {
public:
    /// Arrays and objects nested deeper than this fail the parse.
    static constexpr std::size_t MaxDepth = 128;

    /// With `mostEntries`, an array keeps no more than that many of its elements, and passes over the rest unkept once
    /// it has checked them, for a document of whose lists no reader reads more. An object keeps every member, since the
    /// parse cannot tell a record from a map: a map's form stops at its bound as it reads it.
    static Value Parse(std::string_view text, std::optional<std::size_t> mostEntries = std::nullopt);
    /// The same for a document read key by key: an array keeps no more than its bound by the name of the member that
    /// holds it, and an object no more than its bound as a map where `bounds` names it so.
    static Value Parse(std::string_view text, const Enterprise::Outside::ListBounds& bounds);

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }
    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    /// A scalar as it was written: a string's characters, a number's digits, or true, false or null.
    const std::string& AsScalarText() const;
    const std::vector<Value>& Elements() const;
    /// The members of an object in the order of the text, repeated names included.
    const std::vector<Value>& Members() const;
    /// How many elements or members the text gave an array or object, those that the parse passed over included.
    std::size_t Written() const { return _written; }

    /// The name under which this value is a member of its object.
    const std::string& Name() const { return _name; }
    /// True when the name was written exactly as `key`, without escape sequences.
    bool HasKey(std::string_view key) const { return !_isNameEscaped && _name == key; }
    /// Throws a refusal when this member's name is no UTF-8.
    void CheckName() const;
    /// Whether its object gave this member's name before: the first member of a name is the one read.
    bool IsRepeated() const { return _isNameRepeated; }

private:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    class Builder;

    static Value Parse(std::string_view text, std::optional<std::size_t> mostEntries,
                       const Enterprise::Outside::ListBounds* bounds);
    void Expect(Kind kind, std::string_view description) const;
    [[noreturn]] void Reject(std::string_view expected) const;
    template <class Number>
    Number ParseNumber(std::string_view description) const;

    Kind _kind = Kind::Null;
    bool _isNameEscaped = false;
    bool _isNameRepeated = false;
    bool _isNameMalformed = false;
    bool _isTextMalformed = false;
    std::string _name;
    std::string _text;
    std::vector<Value> _children;
    std::size_t _written = 0;
};

/// Turns hand-written JSON with `//` and `/* */` comments into plain JSON. Throws a FormatError when it is malformed.
std::string WithoutComments(std::string_view text);

} // namespace Korvalen::Json
