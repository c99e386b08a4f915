#pragma once

#include "engine/core/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Korvalen::Enterprise {

/// Persistent values by key, for the main thread. A value has no type but the one it is read with, and a getter
/// answers with its default when the key is missing or its value does not read as that type.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    void Remove(const std::string& key) { CheckAndRemove(key); }
    /// Removes the key and tells whether it was there.
    virtual bool CheckAndRemove(const std::string& key) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void Clear() = 0;
    virtual void Save() = 0;

    virtual bool GetBool(const std::string& key, bool defaultValue = false) = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
    virtual int64_t GetLong(const std::string& key, int64_t defaultValue = 0) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) = 0;
    virtual std::optional<std::string> GetStringOrNull(const std::string& key) = 0;
    /// Dates and spans are longs: the packed date, and the ticks. A default of a zone, UTC or local, is the zone that
    /// the key's dates are kept in: a stored date of the other zone is reported, and set back to the default.
    virtual DateTime GetDateTime(const std::string& key, DateTime defaultValue = {});
    virtual TimeSpan GetTimespan(const std::string& key, TimeSpan defaultValue = {});
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) {
        return GetStringOrNull(key).value_or(defaultValue);
    }

    virtual void Set(const std::string& key, bool value) = 0;
    virtual void Set(const std::string& key, int value) = 0;
    virtual void Set(const std::string& key, int64_t value) = 0;
    virtual void Set(const std::string& key, float value) = 0;
    virtual void Set(const std::string& key, double value) = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
    virtual void Set(const std::string& key, DateTime value);
    virtual void Set(const std::string& key, TimeSpan value);
    /// Keeps a string literal from being stored as a bool.
    void Set(const std::string& key, const char* value) { Set(key, std::string(value)); }
};

} // namespace Korvalen::Enterprise
