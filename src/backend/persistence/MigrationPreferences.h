#pragma once

#include "backend/persistence/ExtendedEnginePreferences.h"
#include "backend/persistence/MigrationPreferencesConfig.h"
#include "backend/persistence/Preferences.h"

#include <set>

namespace Korvalen::Enterprise {

/// The store behind `UserPrefs`: the native one, into which it moves what older versions left in the engine's
/// preferences. Listed keys move at start-up, once per version of the list; any other when it is first touched.
class MigrationPreferences : public IPreferences {
public:
    explicit MigrationPreferences(const MigrationPreferencesConfig& config);

    /// The application's instance, opened on first use. When that fails, the next use tries again.
    static MigrationPreferences& Instance();
    /// Sends the reports held back so far, and later ones at once. Call it when analytics are up.
    static void SendAnalytics();
    /// Saves for the last time, as the application ends.
    static void Dispose();

    bool CheckAndRemove(const std::string& key) override;
    bool HasKey(const std::string& key) override;
    /// From then on, legacy values are discarded instead of moved.
    void Clear() override;
    void Save() override;

    bool GetBool(const std::string& key, bool defaultValue = false) override;
    int GetInt(const std::string& key, int defaultValue = 0) override;
    int64_t GetLong(const std::string& key, int64_t defaultValue = 0) override;
    float GetFloat(const std::string& key, float defaultValue = 0) override;
    std::optional<std::string> GetStringOrNull(const std::string& key) override;
    DateTime GetDateTime(const std::string& key, DateTime defaultValue = {}) override;
    TimeSpan GetTimespan(const std::string& key, TimeSpan defaultValue = {}) override;

    using IPreferences::Set;
    void Set(const std::string& key, bool value) override;
    void Set(const std::string& key, int value) override;
    void Set(const std::string& key, int64_t value) override;
    void Set(const std::string& key, float value) override;
    void Set(const std::string& key, double value) override;
    void Set(const std::string& key, const std::string& value) override;
    void Set(const std::string& key, DateTime value) override;
    void Set(const std::string& key, TimeSpan value) override;

private:
    void MigrateOnStart(const MigrationPreferencesConfig& config);
    void MigrateListedKey(const std::string& key, MigrationPreferenceType type);
    void CopyCheckedValue(const std::string& key, MigrationPreferenceType type);

    template <class T>
    T Get(const std::string& key, MigrationPreferenceType type, T (IPreferences::*get)(const std::string&, T),
          T defaultValue);
    bool IsOnlyLegacy(const std::string& key);
    void Adopt(const std::string& key, MigrationPreferenceType type, const auto& legacyValue);
    void Overwrite(const std::string& key, MigrationPreferenceType type, const auto& value);
    bool RemoveLegacyKey(const std::string& key, MigrationPreferenceType type, MigrationActionType action);

    Preferences _preferences;
    ExtendedEnginePreferences _legacy;
    bool _allowMigration = true;
    int _lastConfigurationVersionId = 0;
    /// Those already reported by `HasKey`.
    std::set<std::string> _foundLegacyKeys;
};

} // namespace Korvalen::Enterprise
