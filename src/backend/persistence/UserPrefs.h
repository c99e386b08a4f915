#pragma once

#include "backend/persistence/IPreferences.h"
#include "foundation/json/JSONNode.h"

#include <optional>
#include <string>
#include <vector>

/// The application's preferences, for code that is not handed an `IPreferences`. Main thread only.
namespace Korvalen::Enterprise::UserPrefs {

/// The store behind all of the functions below, opened on first use.
IPreferences& Preferences();

void Clear();
void Save();
bool HasKey(const std::string& key);
void Remove(const std::string& key);
/// Values are not signed on this platform, so every one passes.
bool CheckHash(const std::string& key, const std::string& value, const std::string& hashSuffix);

bool GetBool(const std::string& key, bool defaultValue = false);
int GetInt(const std::string& key, int defaultValue = 0);
int64_t GetLong(const std::string& key, int64_t defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
std::string GetString(const std::string& key, const std::string& defaultValue = {});
std::optional<std::string> GetStringOrNull(const std::string& key);
DateTime GetDateTime(const std::string& key, DateTime defaultValue = {});

void SetBool(const std::string& key, bool value);
void SetInt(const std::string& key, int value);
void SetLong(const std::string& key, int64_t value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void SetDateTime(const std::string& key, DateTime value);

/// The default stands in for a value that is missing, blank or does not parse.
JSONNode GetJson(const std::string& key, const JSONNode& defaultValue = {});
void SetJson(const std::string& key, const JSONNode& value);

/// Elements are joined by commas without quoting, so they must not contain any.
void SetCollection(const std::string& key, const std::vector<std::string>& collection);
std::optional<std::vector<std::string>> GetCollectionOrNull(const std::string& key);
std::vector<std::string> GetCollectionAsList(const std::string& key, std::vector<std::string> defaultCollection = {});

} // namespace Korvalen::Enterprise::UserPrefs
