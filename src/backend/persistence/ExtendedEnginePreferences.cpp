/*
 * Keeps settings as text in one key-value store, each value led by a tag for its kind. Setters put
 * the tag in front, and the typed getters go through Read, which gives nothing unless the tag
 * fits. There are three tags, so flags are stored as ints, and longs, doubles, dates and spans as
 * strings. A value must be read with the getter that matches its setter: a key set as an int gives
 * GetLong its default.
 */
#include "backend/persistence/ExtendedEnginePreferences.h"

#include "engine/core/text/Format.h"
#include "foundation/util/OutsideValues.h"

namespace Korvalen::Enterprise {
namespace {

// A stored value begins with its kind.
constexpr const char* IntKind = "int:";
constexpr const char* FloatKind = "float:";
constexpr const char* StringKind = "string:";

/// The name of a stored value for a report, made only when there is one.
auto StoredEntry(std::string_view key) {
    // The lambda holds only a view of the key, so it must not outlive the caller's string.
    return [key] { return fmt::format("The stored preference {:?}", key); };
}

} // namespace

// With the string tag, "string:int:5" gives "int:5"; with the int tag it gives none, since only
// the start of the text is tested. The tags begin with different letters, so a value fits one at
// most.
std::optional<std::string> ExtendedEnginePreferences::Read(const std::string& key, std::string_view kind) const {
    const std::optional<std::string> stored = _store.Get(key);
    if (!stored || !stored->starts_with(kind)) return std::nullopt;
    return stored->substr(kind.size());
}

std::optional<int> ExtendedEnginePreferences::GetIntOrNull(const std::string& key) const {
    return Outside::Parsed<int>(Read(key, IntKind), StoredEntry(key), &Engine::TryParseInt, "32-bit whole number");
}

std::optional<float> ExtendedEnginePreferences::GetFloatOrNull(const std::string& key) const {
    return Outside::Parsed<float>(Read(key, FloatKind), StoredEntry(key), &Engine::TryParseFloat, "number");
}

std::optional<std::string> ExtendedEnginePreferences::GetStringOrNull(const std::string& key) {
    return Read(key, StringKind);
}

std::optional<ExtendedEnginePreferences::Written> ExtendedEnginePreferences::WrittenAs(const std::string& key) const {
    const std::optional<std::string> stored = _store.Get(key);
    if (!stored) return std::nullopt;
    if (stored->starts_with(IntKind)) return Written::Int;
    if (stored->starts_with(FloatKind)) return Written::Float;
    if (stored->starts_with(StringKind)) return Written::String;
    return std::nullopt;
}

std::optional<std::string> ExtendedEnginePreferences::GetTextOrNull(const std::string& key) const {
    for (const char* kind : {IntKind, FloatKind, StringKind})
        if (std::optional<std::string> text = Read(key, kind)) return text;
    return std::nullopt;
}

bool ExtendedEnginePreferences::CheckAndRemove(const std::string& key) {
    return _store.Remove(key);
}

bool ExtendedEnginePreferences::HasKey(const std::string& key) {
    return _store.Has(key);
}

void ExtendedEnginePreferences::Clear() {
    _store.Clear();
}

void ExtendedEnginePreferences::Save() {
    Engine::KeyValueStore::Save();
}

bool ExtendedEnginePreferences::GetBool(const std::string& key, bool defaultValue) {
    // Set writes 1 or 0, but any positive int reads as true and a negative one as false.
    return GetInt(key, defaultValue ? 1 : 0) > 0;
}

int ExtendedEnginePreferences::GetInt(const std::string& key, int defaultValue) {
    return GetIntOrNull(key).value_or(defaultValue);
}

int64_t ExtendedEnginePreferences::GetLong(const std::string& key, int64_t defaultValue) {
    // Set writes a long as a string, so 7 is stored as "string:7" and must be looked for under
    // that tag.
    return Outside::Parsed<int64_t>(Read(key, StringKind), StoredEntry(key), &Engine::TryParseLong,
                                    "64-bit whole number")
        .value_or(defaultValue);
}

float ExtendedEnginePreferences::GetFloat(const std::string& key, float defaultValue) {
    return GetFloatOrNull(key).value_or(defaultValue);
}

void ExtendedEnginePreferences::Set(const std::string& key, bool value) {
    Set(key, value ? 1 : 0);
}

void ExtendedEnginePreferences::Set(const std::string& key, int value) {
    _store.Set(key, IntKind + Engine::ToText(value));
}

void ExtendedEnginePreferences::Set(const std::string& key, int64_t value) {
    Set(key, Engine::ToText(value));
}

void ExtendedEnginePreferences::Set(const std::string& key, float value) {
    _store.Set(key, FloatKind + Engine::ToText(value));
}

void ExtendedEnginePreferences::Set(const std::string& key, double value) {
    Set(key, Engine::ToText(value));
}

void ExtendedEnginePreferences::Set(const std::string& key, const std::string& value) {
    _store.Set(key, StringKind + value);
}

void ExtendedEnginePreferences::Set(const std::string& key, DateTime value) {
    // A local time becomes UTC before it is packed. The base body then calls Set for int64_t,
    // which puts the date under the string tag. The base has to be named: a plain call would
    // choose this override again and recurse without end.
    IPreferences::Set(key, value.Kind() == DateTimeKind::Local ? value.ToUniversalTime() : value);
}

} // namespace Korvalen::Enterprise
