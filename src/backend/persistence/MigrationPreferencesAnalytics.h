#pragma once

#include "backend/persistence/MigrationPreferencesConfig.h"

/// Reports legacy preferences that did not move as planned. Preferences are used long before analytics exist, so
/// reports wait until `Start`.
namespace Korvalen::Enterprise::MigrationPreferencesAnalytics {

void Start();
/// A legacy key that the start-up migration did not list was touched.
void ReportMissingPreference(MigrationPreferenceType type, const std::string& key, MigrationActionType action,
                             bool allowMigration);
/// A listed key held a value of another kind.
void ReportCastFailure(MigrationPreferenceType type, const std::string& key, const std::string& error);

} // namespace Korvalen::Enterprise::MigrationPreferencesAnalytics
