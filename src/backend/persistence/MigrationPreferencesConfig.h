#pragma once

#include "foundation/util/collections/OrderedMap.h"

#include <string>
#include <string_view>

namespace Korvalen::Engine {
class TextAsset;
}

namespace Korvalen::Enterprise {

enum class MigrationPreferenceType { Unknown, Bool, Int, Long, Float, Double, String, DateTime, TimeSpan };
enum class MigrationActionType { HasKey, Remove, Get, Set };

/// Which store holds the preferences, and which legacy keys move into it at start-up. A mistake in the file throws an
/// error whose message goes on with its causes.
struct MigrationPreferencesConfig {
    std::string PreferencesNamespace;
    /// Raising it makes the start-up migration run again.
    int VersionId = 1;
    OrderedMap<MigrationPreferenceType> MigrationList;

    /// Reads content/migration_preferences_config.json.
    static MigrationPreferencesConfig Load();
    static MigrationPreferencesConfig Parse(const Engine::TextAsset& content);
};

} // namespace Korvalen::Enterprise
