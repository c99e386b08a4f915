/*
 * Serves settings from the game's own store while moving values out of an older one. At
 * construction the keys listed in the configuration are checked, copied and removed from the older
 * store, once per configuration version. Other old keys move on demand: a getter that finds a key
 * only in the older store copies it over first, and a setter deletes the old entry. Clear switches
 * the copying off and stores that choice, after which old values are discarded unread. Every
 * public method that takes a key hands it to StoredKeys::Check before it touches either store.
 */
#include "backend/persistence/MigrationPreferences.h"

#include "backend/persistence/MigrationPreferencesAnalytics.h"
#include "backend/persistence/StoredKeys.h"
#include "engine/core/Error.h"
#include "engine/core/Static.h"
#include "engine/core/text/Parse.h"

#include <cmath>
#include <limits>

namespace Korvalen::Enterprise {
namespace {

using Engine::FormatError;
using Action = MigrationActionType;
using Type = MigrationPreferenceType;

constexpr const char* AllowMigrationKey = "Korvalen.Common.Util.MigrationPreferences.AllowMigration";
constexpr const char* VersionIdKey = "Korvalen.Common.Util.MigrationPreferences.VersionId";
/// An older marker, which counts as version 1.
constexpr const char* DateStampKey = "Korvalen.Common.Util.MigrationPreferences.MigrationDateStamp";

struct State {
    std::optional<MigrationPreferences> Instance;
};

template <class T>
T Checked(std::optional<T> value, std::string_view failure) {
    if (!value) throw FormatError(failure);
    return *std::move(value);
}

// Stricter than the older store's GetBool, which takes any positive int as true: here 2 is an
// error.
bool CheckedBool(int value) {
    if (value != 0 && value != 1) throw FormatError(R"(Wrong value "{}")", value);
    return value == 1;
}

float CheckedFloat(std::optional<float> value) {
    if (!value || std::isnan(*value)) throw FormatError("Not float");
    return *value;
}

/// The kind that the older store wrote a value of `type` as.
ExtendedEnginePreferences::Written WrittenAs(Type type) {
    using Written = ExtendedEnginePreferences::Written;
    // Mirrors the setters of ExtendedEnginePreferences, which write flags as ints, and longs,
    // doubles, dates and spans as strings. The two must stay in step, or Get misjudges the kind of
    // an old value.
    if (type == Type::Bool || type == Type::Int) return Written::Int;
    return type == Type::Float ? Written::Float : Written::String;
}

[[noreturn]] void RejectNumber(const std::string& text, bool isOverflow) {
    throw FormatError(R"({}. Value="{}")", isOverflow ? "Overflow" : "Invalid format", text);
}

int64_t CheckedLong(const std::string& text) {
    if (const auto value = Engine::TryParseLong(text)) return *value;
    // Tells a number that is too large from text of another form: 9223372036854775808 is one above
    // the int64_t maximum and counts as overflow, whereas 1.5 parses as a double but holds a dot,
    // and counts as an invalid format.
    const bool isWholeNumber =
        Engine::TryParseDouble(text) && text.find_first_not_of("+-0123456789 ") == std::string::npos;
    RejectNumber(text, isWholeNumber);
}

double CheckedDouble(const std::string& text) {
    if (const auto value = Engine::TryParseDouble(text)) return *value;
    RejectNumber(text, false);
}

} // namespace

MigrationPreferences::MigrationPreferences(const MigrationPreferencesConfig& config)
    : _preferences(config.PreferencesNamespace) {
    _allowMigration = _preferences.GetBool(AllowMigrationKey, true);
    // With no stored version the lowest int is used, so that a configuration of version 1
    // migrates. A date stamp raises it to 1, so that only version 2 or later does.
    _lastConfigurationVersionId = _preferences.GetInt(VersionIdKey, std::numeric_limits<int>::min());
    if (_lastConfigurationVersionId < 1 && _preferences.HasKey(DateStampKey)) _lastConfigurationVersionId = 1;
    try {
        MigrateOnStart(config);
    } catch (const Engine::Error&) {
        // The version has not been written, so the next start tries again.
    }
}

MigrationPreferences& MigrationPreferences::Instance() {
    std::optional<MigrationPreferences>& instance = Engine::Static<State>().Instance;
    try {
        // If loading or construction throws, the optional stays empty, and the next call tries
        // again.
        return instance ? *instance : instance.emplace(MigrationPreferencesConfig::Load());
    } catch (const std::exception& cause) {
        throw Engine::InvalidOperationError("[OnStart] Error initializing MigrationPreferences: {}", cause.what());
    }
}

void MigrationPreferences::SendAnalytics() {
    MigrationPreferencesAnalytics::Start();
}

void MigrationPreferences::Dispose() {
    if (auto& instance = Engine::Static<State>().Instance) instance->Save();
}

void MigrationPreferences::MigrateOnStart(const MigrationPreferencesConfig& config) {
    // An empty list returns before the version is written, so keys listed later under the same
    // version are still migrated.
    if (_lastConfigurationVersionId >= config.VersionId || config.MigrationList.empty()) return;
    for (const auto& [key, type] : config.MigrationList) {
        if (_legacy.HasKey(key)) MigrateListedKey(key, type);
    }
    _legacy.Save();
    _preferences.Set(VersionIdKey, config.VersionId);
    _preferences.Save();
    _lastConfigurationVersionId = config.VersionId;
}

// The removal follows the copy, so a value that fails its check stays in the older store, although
// the version still advances. A getter can pick it up later: a listed Bool stored as the int 2
// fails here, yet GetBool adopts it as true. Where the new store already has the key, its value
// wins and the old one is dropped.
void MigrationPreferences::MigrateListedKey(const std::string& key, Type type) {
    try {
        if (_allowMigration && !_preferences.HasKey(key)) CopyCheckedValue(key, type);
        _legacy.Remove(key);
    } catch (const Engine::Error& error) {
        MigrationPreferencesAnalytics::ReportCastFailure(type, key, error.what());
    }
}

void MigrationPreferences::CopyCheckedValue(const std::string& key, Type type) {
    const std::string text = _legacy.GetString(key);
    switch (type) {
    case Type::Bool: return _preferences.Set(key, CheckedBool(Checked(_legacy.GetIntOrNull(key), "Not integer")));
    case Type::Int: return _preferences.Set(key, Checked(_legacy.GetIntOrNull(key), "Not integer"));
    case Type::Long: return _preferences.Set(key, CheckedLong(text));
    case Type::Float: return _preferences.Set(key, CheckedFloat(_legacy.GetFloatOrNull(key)));
    case Type::Double: return _preferences.Set(key, CheckedDouble(text));
    case Type::String: return _preferences.Set(key, Checked(_legacy.GetStringOrNull(key), "Not string"));
    case Type::DateTime: return _preferences.Set(key, DateTime::FromBinary(CheckedLong(text)));
    case Type::TimeSpan: return _preferences.Set(key, TimeSpan::FromTicks(CheckedLong(text)));
    case Type::Unknown: throw Engine::ArgumentError("The key {} has no type", key);
    }
}

bool MigrationPreferences::RemoveLegacyKey(const std::string& key, Type type, Action action) {
    if (!_legacy.CheckAndRemove(key)) return false;
    MigrationPreferencesAnalytics::ReportMissingPreference(type, key, action, _allowMigration);
    return true;
}

bool MigrationPreferences::CheckAndRemove(const std::string& key) {
    StoredKeys::Check(key);
    // Both removals run before the answer is formed: joined directly by ||, a hit in the first
    // store would skip the second, and the next read would bring the old value back. With
    // migration off the old entry is removed as well, but does not count in the answer.
    const bool wasStored = _preferences.CheckAndRemove(key);
    const bool wasLegacy = RemoveLegacyKey(key, Type::Unknown, Action::Remove) && _allowMigration;
    if (wasLegacy) _legacy.Save();
    return wasStored || wasLegacy;
}

bool MigrationPreferences::HasKey(const std::string& key) {
    StoredKeys::Check(key);
    if (_preferences.HasKey(key)) return true;
    if (!_legacy.HasKey(key)) return false;
    // The insertion succeeds only for a key not seen before, so one that is asked for often is
    // reported once per instance.
    if (_foundLegacyKeys.insert(key).second)
        MigrationPreferencesAnalytics::ReportMissingPreference(Type::Unknown, key, Action::HasKey, _allowMigration);
    return _allowMigration;
}

void MigrationPreferences::Clear() {
    _preferences.Clear();
    // Clearing wiped these two markers as well, so they are written again. The older store is not
    // cleared: without the false flag the next read would adopt its values, and without the
    // version the next start would go through the list again.
    _preferences.Set(AllowMigrationKey, false);
    _preferences.Set(VersionIdKey, _lastConfigurationVersionId);
    _preferences.Save();
    _allowMigration = false;
}

void MigrationPreferences::Save() {
    if (_allowMigration) _legacy.Save();
    _preferences.Save();
}

template <class T>
T MigrationPreferences::Get(const std::string& key, Type type, T (IPreferences::*get)(const std::string&, T),
                            T defaultValue) {
    // A value that the older store holds as another kind than this getter's (a count read as a long, a flag read as
    // a text) moves in as the text that it holds, for the game's store to read as its own; reading it as this kind
    // would lose it.
    if (IsOnlyLegacy(key)) {
        // For "int:5", GetInt adopts the int 5, while GetLong finds another kind and adopts the
        // text "5". A value without a tag gives no text and is only removed.
        if (_legacy.WrittenAs(key) == WrittenAs(type))
            Adopt(key, type, std::optional((_legacy.*get)(key, defaultValue)));
        else
            Adopt(key, type, _legacy.GetTextOrNull(key));
    }
    return (_preferences.*get)(key, defaultValue);
}

bool MigrationPreferences::IsOnlyLegacy(const std::string& key) {
    return !_preferences.HasKey(key) && _legacy.HasKey(key);
}

void MigrationPreferences::Adopt(const std::string& key, Type type, const auto& legacyValue) {
    // The removal follows in either case, so a value that may not or cannot be copied is discarded
    // at its first read.
    if (_allowMigration && legacyValue) _preferences.Set(key, *legacyValue);
    RemoveLegacyKey(key, type, Action::Get);
}

bool MigrationPreferences::GetBool(const std::string& key, bool defaultValue) {
    StoredKeys::Check(key);
    return Get(key, Type::Bool, &IPreferences::GetBool, defaultValue);
}

int MigrationPreferences::GetInt(const std::string& key, int defaultValue) {
    StoredKeys::Check(key);
    return Get(key, Type::Int, &IPreferences::GetInt, defaultValue);
}

int64_t MigrationPreferences::GetLong(const std::string& key, int64_t defaultValue) {
    StoredKeys::Check(key);
    return Get(key, Type::Long, &IPreferences::GetLong, defaultValue);
}

float MigrationPreferences::GetFloat(const std::string& key, float defaultValue) {
    StoredKeys::Check(key);
    return Get(key, Type::Float, &IPreferences::GetFloat, defaultValue);
}

DateTime MigrationPreferences::GetDateTime(const std::string& key, DateTime defaultValue) {
    StoredKeys::Check(key);
    return Get(key, Type::DateTime, &IPreferences::GetDateTime, defaultValue);
}

TimeSpan MigrationPreferences::GetTimespan(const std::string& key, TimeSpan defaultValue) {
    StoredKeys::Check(key);
    return Get(key, Type::TimeSpan, &IPreferences::GetTimespan, defaultValue);
}

std::optional<std::string> MigrationPreferences::GetStringOrNull(const std::string& key) {
    StoredKeys::Check(key);
    // Takes the text of any kind, so a value stored as "float:1.5" is answered as "1.5".
    if (IsOnlyLegacy(key)) Adopt(key, Type::String, _legacy.GetTextOrNull(key));
    return _preferences.GetStringOrNull(key);
}

void MigrationPreferences::Overwrite(const std::string& key, Type type, const auto& value) {
    // The old entry goes even with migration off, so that the key is left in one store. The type
    // serves only the report; how the value is stored depends on the overload of Set that its C++
    // type selects.
    RemoveLegacyKey(key, type, Action::Set);
    _preferences.Set(key, value);
}

void MigrationPreferences::Set(const std::string& key, bool value) {
    StoredKeys::Check(key);
    Overwrite(key, Type::Bool, value);
}

void MigrationPreferences::Set(const std::string& key, int value) {
    StoredKeys::Check(key);
    Overwrite(key, Type::Int, value);
}

void MigrationPreferences::Set(const std::string& key, int64_t value) {
    StoredKeys::Check(key);
    Overwrite(key, Type::Long, value);
}

void MigrationPreferences::Set(const std::string& key, float value) {
    StoredKeys::Check(key);
    Overwrite(key, Type::Float, value);
}

void MigrationPreferences::Set(const std::string& key, double value) {
    StoredKeys::Check(key);
    Overwrite(key, Type::Double, value);
}

void MigrationPreferences::Set(const std::string& key, const std::string& value) {
    StoredKeys::Check(key);
    Overwrite(key, Type::String, value);
}

void MigrationPreferences::Set(const std::string& key, DateTime value) {
    StoredKeys::Check(key);
    Overwrite(key, Type::DateTime, value);
}

void MigrationPreferences::Set(const std::string& key, TimeSpan value) {
    StoredKeys::Check(key);
    Overwrite(key, Type::TimeSpan, value);
}

} // namespace Korvalen::Enterprise
