#include "backend/persistence/IPreferences.h"

#include "engine/core/Error.h"

namespace Korvalen::Enterprise {

DateTime IPreferences::GetDateTime(const std::string& key, DateTime defaultValue) {
    if (!HasKey(key)) return defaultValue;
    try {
        return DateTime::FromBinary(GetLong(key, defaultValue.ToBinary()));
    } catch (const Engine::ArgumentError&) {
        return defaultValue;
    }
}

TimeSpan IPreferences::GetTimespan(const std::string& key, TimeSpan defaultValue) {
    return TimeSpan::FromTicks(GetLong(key, defaultValue.Ticks()));
}

void IPreferences::Set(const std::string& key, DateTime value) {
    Set(key, value.ToBinary());
}

void IPreferences::Set(const std::string& key, TimeSpan value) {
    Set(key, value.Ticks());
}

} // namespace Korvalen::Enterprise
