/*
 * Turns the JSON migration list into a map from legacy key to value type, and refuses the whole
 * file at the first mistake. `Load` fetches the asset, and `Parse` checks the header fields before
 * the entries go one by one through `AddEntry`, which resolves the type, expands the key pattern
 * and looks for conflicts. Errors are caught and thrown again with a prefix on the way out, so the
 * message leads from the file to the entry.
 */
#include "backend/persistence/MigrationPreferencesConfig.h"

#include "engine/assets/Assets.h"
#include "engine/core/Enum.h"
#include "engine/core/text/Unicode.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/StringUtils.h"

namespace Korvalen::Enterprise {

// These names are also the spelling that the file must use, since `TypeOf` compares them with its
// text. Renaming a value therefore changes the file format, and the analytics reports too.
DESCRIBE_ENUM(MigrationPreferenceType, Unknown, Bool, Int, Long, Float, Double, String, DateTime, TimeSpan);
DESCRIBE_ENUM(MigrationActionType, HasKey, Remove, Get, Set);

namespace {

using Engine::EnumName;
using Engine::FormatError;
using KeyTypes = OrderedMap<MigrationPreferenceType>;

constexpr std::string_view Placeholder = "{0}";

struct MigrationPreferenceJsonEntry {
    std::string Type;
    std::string Key;
    std::string Multipliers0; ///< What to put in place of the key's "{0}", separated by ";".
    std::string FileName;
    JSON_RECORD(MigrationPreferenceJsonEntry);
};

struct MigrationPreferencesConfigJson {
    std::string PreferencesNamespace;
    std::string DateStamp; ///< Stood in for the version in early files.
    // Anything below 1 counts as undeclared: `Parse` then insists on a `DateStamp` and takes
    // version 1.
    int VersionId = 0;
    std::vector<MigrationPreferenceJsonEntry> MigrationList;
    JSON_RECORD(MigrationPreferencesConfigJson);
};

JSON_KEYS(MigrationPreferenceJsonEntry) {
    keys.Add("Type", &MigrationPreferenceJsonEntry::Type);
    keys.Add("Key", &MigrationPreferenceJsonEntry::Key);
    keys.Add("Multipliers0", &MigrationPreferenceJsonEntry::Multipliers0);
    keys.Add("FileName", &MigrationPreferenceJsonEntry::FileName);
}

JSON_KEYS(MigrationPreferencesConfigJson) {
    keys.Add("PreferencesNamespace", &MigrationPreferencesConfigJson::PreferencesNamespace);
    keys.Add("DateStamp", &MigrationPreferencesConfigJson::DateStamp);
    keys.AddAs<Json::Signed>("VersionId", &MigrationPreferencesConfigJson::VersionId);
    keys.Add("MigrationList", &MigrationPreferencesConfigJson::MigrationList);
}

// The match is exact, case included. `Unknown` is passed over, so a file that spells it out is
// refused like a misspelt type.
MigrationPreferenceType TypeOf(const MigrationPreferenceJsonEntry& entry) {
    for (const auto type : Engine::EnumValues<MigrationPreferenceType>()) {
        if (type != MigrationPreferenceType::Unknown && EnumName(type) == entry.Type) return type;
    }
    throw FormatError("Unknown preference type {} for key {}", entry.Type, entry.Key);
}

// The search goes on behind the inserted value, so a value that itself contains "{0}" cannot make
// the loop endless. With "7", "level_{0}_{0}" becomes "level_7_{0}", is searched again from index
// 7, and ends as "level_7_7".
std::string FillPattern(std::string pattern, const std::string& value) {
    for (auto at = pattern.find(Placeholder); at != std::string::npos;
         at = pattern.find(Placeholder, at + value.size()))
        pattern.replace(at, Placeholder.size(), value);
    return pattern;
}

// Gives one key for each value that has text: "k_{0}" with "a;b" yields "k_a" and "k_b". A comma
// is refused because "a,b" would otherwise pass as a single value and list a key nobody meant.
std::vector<std::string> ExpandPattern(const MigrationPreferenceJsonEntry& entry) {
    std::vector<std::string> keys;
    for (const std::string& value : StringUtils::Split(entry.Multipliers0, ";", false, true)) {
        if (value.find(',') != std::string::npos)
            throw FormatError(R"(It's not allowed to use "," inside field "Multipliers0". Key {} ({}))", entry.Key,
                              entry.Type);
        if (StringUtils::HasText(value)) keys.push_back(FillPattern(entry.Key, value));
    }
    if (keys.empty())
        throw FormatError(R"(Key {} ({}) have {{0}} inside, but "Multipliers0" field is missing or empty)", entry.Key,
                          entry.Type);
    return keys;
}

std::vector<std::string> KeysOf(const MigrationPreferenceJsonEntry& entry) {
    if (Engine::Trim(entry.Key) == "NOT FOUND") throw FormatError(R"(Key "NOT FOUND" found in migration list)");
    if (entry.Key.find(Placeholder) != std::string::npos) return ExpandPattern(entry);
    // Values without a place to put them are an error, not ignored, since the entry would
    // otherwise list just the bare key.
    if (StringUtils::HasText(entry.Multipliers0))
        throw FormatError(R"("Multipliers0" field exists for key {} ({}), but there is no {{0}} inside the key)",
                          entry.Key, entry.Type);
    return {entry.Key};
}

// Conflicts are checked on the expanded keys, so a plain entry can clash with one that came from a
// pattern. Listing "coins" twice as Int leaves one entry; listing it as Int and then as Long
// throws.
void AddEntry(KeyTypes& list, const MigrationPreferenceJsonEntry& entry) {
    if (!StringUtils::HasText(entry.Key)) throw FormatError("Empty key was found {}", entry.FileName);
    const MigrationPreferenceType type = TypeOf(entry);
    for (const std::string& key : KeysOf(entry)) {
        if (const auto* listed = list.Find(key); listed && *listed != type)
            throw FormatError("Key {} ({}) is duplicated with ({})", key, EnumName(*listed), entry.Type);
        list[key] = type;
    }
}

KeyTypes ValidateMigrationList(const std::vector<MigrationPreferenceJsonEntry>& entries) {
    try {
        KeyTypes list;
        for (const MigrationPreferenceJsonEntry& entry : entries) AddEntry(list, entry);
        return list;
    } catch (const Engine::Error& cause) {
        throw FormatError("Error validating migration list: {}", cause.what());
    }
}

} // namespace

MigrationPreferencesConfig MigrationPreferencesConfig::Load() {
    const auto* file = Engine::Assets::Load<Engine::TextAsset>("migration_preferences_config");
    // A missing asset goes through `Parse` as well, so its error carries the same prefix as those
    // of a bad file.
    if (file) return Parse(*file);
    return Parse(Engine::TextAsset());
}

MigrationPreferencesConfig MigrationPreferencesConfig::Parse(const Engine::TextAsset& content) {
    try {
        if (!StringUtils::HasText(content.Text)) throw FormatError("File is missing or empty");
        const auto file = Json::ReadContent<std::optional<MigrationPreferencesConfigJson>>(content);
        if (!file) throw FormatError("Json is empty");
        if (!StringUtils::HasText(file->PreferencesNamespace))
            throw FormatError("PreferencesNamespace field is missing");
        if (file->VersionId < 1 && file->DateStamp.empty())
            throw FormatError("Neither VersionId nor DateStamp is declared");
        return {file->PreferencesNamespace, std::max(file->VersionId, 1), ValidateMigrationList(file->MigrationList)};
    } catch (const Engine::Error& cause) {
        throw FormatError("Error parsing migration_preferences_config.json json: {}", cause.what());
    }
}

} // namespace Korvalen::Enterprise
