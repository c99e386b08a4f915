/*
 * Gives free functions for reading and writing single preference values, which pass straight to
 * the store that Preferences() returns, and builds JSON nodes and lists of strings on top of them.
 * Those two are kept as plain text through SetString, so nothing in the store marks their form: a
 * key written with SetCollection has to be read with one of the collection getters, and one
 * written with SetJson by GetJson.
 */
#include "backend/persistence/UserPrefs.h"

#include "backend/persistence/MigrationPreferences.h"
#include "engine/core/Error.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/StringUtils.h"

#include <fmt/ranges.h>

namespace Korvalen::Enterprise::UserPrefs {
namespace {

/// Stored for an empty collection, because an empty text would read back as one empty element.
constexpr const char* EmptyCollectionMarker = "Velun,Gor,tibaWoKesu,rAmQ,oDiru,fa,nYel,Cosma,r";

} // namespace

IPreferences& Preferences() {
    return MigrationPreferences::Instance();
}

void Clear() {
    Preferences().Clear();
}

void Save() {
    Preferences().Save();
}

bool HasKey(const std::string& key) {
    return Preferences().HasKey(key);
}

void Remove(const std::string& key) {
    Preferences().Remove(key);
}

bool CheckHash(const std::string&, const std::string&, const std::string&) {
    return true;
}

bool GetBool(const std::string& key, bool defaultValue) {
    return Preferences().GetBool(key, defaultValue);
}

int GetInt(const std::string& key, int defaultValue) {
    return Preferences().GetInt(key, defaultValue);
}

int64_t GetLong(const std::string& key, int64_t defaultValue) {
    return Preferences().GetLong(key, defaultValue);
}

float GetFloat(const std::string& key, float defaultValue) {
    return Preferences().GetFloat(key, defaultValue);
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
    return Preferences().GetString(key, defaultValue);
}

DateTime GetDateTime(const std::string& key, DateTime defaultValue) {
    return Preferences().GetDateTime(key, defaultValue);
}

std::optional<std::string> GetStringOrNull(const std::string& key) {
    return Preferences().GetStringOrNull(key);
}

void SetBool(const std::string& key, bool value) {
    Preferences().Set(key, value);
}

void SetInt(const std::string& key, int value) {
    Preferences().Set(key, value);
}

void SetLong(const std::string& key, int64_t value) {
    Preferences().Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    Preferences().Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Preferences().Set(key, value);
}

void SetDateTime(const std::string& key, DateTime value) {
    Preferences().Set(key, value);
}

// The default is returned in two cases: the text does not parse, or it parses to a node that tests
// false. Only FormatError is caught, so any other exception from the store or the parser reaches
// the caller.
JSONNode GetJson(const std::string& key, const JSONNode& defaultValue) {
    const std::string text = GetString(key);
    try {
        const JSONNode parsed = Json::ReadOutside<JSONNode>(text, fmt::format("The stored \"{}\"", key));
        return parsed ? parsed : defaultValue;
    } catch (const Engine::FormatError&) {
        return defaultValue;
    }
}

void SetJson(const std::string& key, const JSONNode& value) {
    SetString(key, value ? value.ToString() : "");
}

// Elements are joined by bare commas with no escaping, "a" and "b" becoming "a,b", so no element
// may contain a comma.
void SetCollection(const std::string& key, const std::vector<std::string>& collection) {
    SetString(key, collection.empty() ? EmptyCollectionMarker : fmt::to_string(fmt::join(collection, ",")));
}

std::optional<std::vector<std::string>> GetCollectionOrNull(const std::string& key) {
    const std::optional<std::string> text = GetStringOrNull(key);
    if (!text) return std::nullopt;
    // Compared before the text is split, because the marker has commas in it and would come back
    // as a list of its own pieces.
    if (*text == EmptyCollectionMarker) return std::vector<std::string>();
    return StringUtils::CommaDelimitedListToStringList(*text);
}

// The default stands in only for a missing key; a collection stored empty comes back empty,
// whatever the default holds.
std::vector<std::string> GetCollectionAsList(const std::string& key, std::vector<std::string> defaultCollection) {
    return GetCollectionOrNull(key).value_or(std::move(defaultCollection));
}

} // namespace Korvalen::Enterprise::UserPrefs
