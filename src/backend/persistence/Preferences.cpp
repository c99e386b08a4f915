#include "backend/persistence/Preferences.h"

#include "engine/core/text/Format.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/ActLedger.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/StoreWeight.h"
#include "platform/native/AndroidPluginManager.h"
#include "platform/native/AppPlugin.h"

namespace Korvalen::Enterprise {
namespace {

/// Also reads group separators, a trailing sign and a fraction of zeros: "1,000.00-" is -1000.
std::optional<int64_t> TryParseLenientLong(std::string_view text) {
    std::string number(Engine::Trim(text));
    if (number.ends_with('-') || number.ends_with('+')) std::ranges::rotate(number, number.end() - 1);
    if (const auto point = number.find('.'); point != std::string::npos) {
        if (number.find_first_not_of('0', point + 1) != std::string::npos) return std::nullopt;
        number.erase(point);
    }
    std::erase(number, ',');
    return Engine::TryParseLong(number);
}

} // namespace

NativeObject& Preferences::Native() {
    return AndroidPluginManager::GetClass(NativeClassName);
}

Preferences::Preferences(std::string name) : _name(std::move(name)) {
    if (_name == AppPlugin::AppId()) {
        throw Engine::ArgumentError("Preferences name must not be the same as the bundle identifier because it will "
                                    "fail on iOS. Use a separate name, for example 'com.korvalen.myapp.game'.");
    }
    Native().Call("init", {AndroidPluginManager::Instance().Activity()});
    const auto stored = Native().Call<std::optional<std::string>>("loadPreferences", {_name});
    try {
        // Every value of the save stands in this one document: it is weighed as the store's, so that one heavy value
        // is read or refused alone.
        const Outside::StoreWeight weight;
        if (stored) _storedValues = Json::ReadOutside<decltype(_storedValues)>(*stored, "The stored preferences");
    } catch (const Engine::FormatError&) {
        // Start empty. The values stay in the native store until they are overwritten.
    }
}

bool Preferences::CheckAndRemove(const std::string& key) {
    ActLedger::Write("mark", key);
    Native().Call("remove", {_name, key});
    _refused.erase(key);
    return _storedValues.erase(key) > 0;
}

bool Preferences::HasKey(const std::string& key) {
    return _storedValues.contains(key);
}

void Preferences::Clear() {
    _storedValues.clear();
    _refused.clear();
    Native().Call("clear", {_name});
}

// A stored text that is no such value keeps the caller's default, and is reported once: read again as the same kind,
// as a screen reads in every frame, it says nothing more until another text is stored under its key.
template <class Value>
Value Preferences::ReadStored(const std::string& key, Value fallback, std::optional<Value> (*parse)(std::string_view),
                              std::string_view expected) {
    const auto stored = GetStringOrNull(key);
    if (const auto refused = _refused.find(key); stored && refused != _refused.end()) {
        const auto asKind = refused->second.find(expected);
        if (asKind != refused->second.end() && asKind->second == *stored) return fallback;
    }
    const auto entry = [&key] { return fmt::format("The stored preference {:?}", key); };
    const std::optional<Value> value = Outside::Parsed<Value>(stored, entry, parse, expected);
    if (!value && stored && !stored->empty()) _refused[key].insert_or_assign(std::string(expected), *stored);
    return value.value_or(fallback);
}

std::optional<bool> Preferences::FlagOf(std::string_view text) {
    if (text == "1" || text == "0") return text == "1";
    return Engine::TryParseBool(text);
}

bool Preferences::GetBool(const std::string& key, bool defaultValue) {
    return ReadStored(key, defaultValue, &FlagOf, "true or false");
}

int Preferences::GetInt(const std::string& key, int defaultValue) {
    return ReadStored(key, defaultValue, &Engine::TryParseInt, "32-bit whole number");
}

int64_t Preferences::GetLong(const std::string& key, int64_t defaultValue) {
    return ReadStored(key, defaultValue, &TryParseLenientLong, "64-bit whole number");
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
    return ReadStored(key, defaultValue, &Engine::TryParseFloat, "number");
}

std::optional<std::string> Preferences::GetStringOrNull(const std::string& key) {
    const auto stored = _storedValues.find(key);
    if (stored == _storedValues.end()) return std::nullopt;
    return stored->second;
}

void Preferences::Set(const std::string& key, bool value) {
    Set(key, Engine::ToText(value));
}

void Preferences::Set(const std::string& key, int value) {
    Set(key, Engine::ToText(value));
}

void Preferences::Set(const std::string& key, int64_t value) {
    Set(key, Engine::ToText(value));
}

void Preferences::Set(const std::string& key, float value) {
    Set(key, Engine::ToText(value));
}

void Preferences::Set(const std::string& key, double value) {
    Set(key, Engine::ToText(value));
}

void Preferences::Set(const std::string& key, const std::string& value) {
    _storedValues[key] = value;
    _refused.erase(key);
    ActLedger::Write("mark", key);
    Native().Call("set", {_name, key, value});
}

} // namespace Korvalen::Enterprise
