#pragma once

#include "foundation/json/OutsideForms.h"

#include <optional>
#include <string>
#include <string_view>

namespace Korvalen::Enterprise {

/// The key of one of the game's own texts where a record from outside names it (a token deal's title): there is one
/// only for a key that the game's texts hold. What the localisation gives is drawn as the game's own text, markup and
/// all, and an unknown key gives nothing; a key from outside that names no text is refused as it is read, so what a
/// server sends can only ever choose among the game's texts, and the record falls back on its own.
class TextKey {
public:
    /// None for a key that names none of the game's texts: an empty one, a misspelt one, markup or controls.
    static std::optional<TextKey> Known(std::string_view key);

    const std::string& Key() const { return _key; }

    bool operator==(const TextKey&) const = default;

private:
    explicit TextKey(std::string key) : _key(std::move(key)) {}

    std::string _key;
};

} // namespace Korvalen::Enterprise

namespace Korvalen::Json {

/// A text key is read as a text, and refused unless it names one of the game's texts.
template <>
struct Form<Enterprise::TextKey> {
    static void Write(Writer& writer, const Enterprise::TextKey& key) { Form<std::string>::Write(writer, key.Key()); }
    static Enterprise::TextKey Read(const Value& value);
};

/// An optional text key that a refusal leaves empty, reported, for a record that has a text of its own to fall back
/// on: a deal whose title names none of the game's texts keeps its reward's. Null is none, as an absent key is.
template <class T>
struct TextKeyOrNone;

template <>
struct TextKeyOrNone<std::optional<Enterprise::TextKey>> {
    using Key = std::optional<Enterprise::TextKey>;
    static void Write(Writer& writer, const Key& key) { Form<Key>::Write(writer, key); }
    static Key Read(const Value& value) {
        if (value.IsNull()) return std::nullopt;
        return Detail::OrNone<Form, Key>::Read(value);
    }
};

} // namespace Korvalen::Json
