#include "backend/persistence/IPreferences.h"

#include "backend/persistence/SavedDataDamage.h"
#include "engine/core/Error.h"
#include "engine/core/time/SavedClock.h"

namespace Korvalen::Enterprise {

DateTime IPreferences::GetDateTime(const std::string& key, DateTime defaultValue) {
    if (!HasKey(key)) return defaultValue;
    DateTime value;
    try {
        value = DateTime::FromBinary(GetLong(key, defaultValue.ToBinary()));
    } catch (const Engine::ArgumentError&) {
        return defaultValue;
    }
    // A caller that names the zone of its stamps compares them with moments of that zone: a stamp of the other zone
    // is a damaged one, which would stop the game at its first comparison.
    const auto zoned = [](DateTime time) { return time.Kind() != Engine::DateTimeKind::Unspecified; };
    if (zoned(defaultValue) && zoned(value) && value.Kind() != defaultValue.Kind()) {
        SavedDataDamage::Report(key, fmt::format("{} is not of the zone that it is kept in", value.ToString("o")));
        Set(key, defaultValue);
        Save();
        return defaultValue;
    }
    // A stamp that a clock set far ahead left in the future comes back with the clock, and stays back.
    const DateTime brought = Engine::SavedClock::BroughtBack(value);
    if (brought.Ticks() != value.Ticks()) Set(key, brought);
    return brought;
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
