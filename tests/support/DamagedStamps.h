#pragma once

#include "backend/persistence/IPreferences.h"
#include "engine/core/time/DateTime.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Brisklane {

/// One way in which an event's stored start is damaged alone: far behind or far ahead of any window, a negative
/// number, a text that is no date, another kind, or the key gone.
struct DamagedStamp {
    const char* Name;
    void (*Damage)(Enterprise::IPreferences& preferences, const std::string& key, bool asUnixMilliseconds);
};

/// Each way, for a start kept as a date or, where `asUnixMilliseconds` is passed to `Damage`, as Unix milliseconds.
inline const std::vector<DamagedStamp>& DamagedStamps() {
    using Enterprise::IPreferences;
    static const std::vector<DamagedStamp> stamps = {
        {"far behind",
         [](IPreferences& preferences, const std::string& key, bool asMilliseconds) {
             const DateTime date(2001, 1, 1, 0, 0, 0, DateTimeKind::Utc);
             asMilliseconds ? preferences.Set(key, date.ToUnixMilliseconds()) : preferences.Set(key, date);
         }},
        {"far ahead",
         [](IPreferences& preferences, const std::string& key, bool asMilliseconds) {
             const DateTime date(2090, 1, 1, 0, 0, 0, DateTimeKind::Utc);
             asMilliseconds ? preferences.Set(key, date.ToUnixMilliseconds()) : preferences.Set(key, date);
         }},
        {"-5", [](IPreferences& preferences, const std::string& key, bool) { preferences.Set(key, "-5"); }},
        {"no date", [](IPreferences& preferences, const std::string& key, bool) { preferences.Set(key, "plenty"); }},
        {"a wrong kind", [](IPreferences& preferences, const std::string& key, bool) { preferences.Set(key, true); }},
        {"gone", [](IPreferences& preferences, const std::string& key, bool) { preferences.Remove(key); }},
    };
    return stamps;
}

/// How many of `reports` tell the player that the stored `key` was set back.
inline std::size_t SetBacksOf(const std::vector<std::string>& reports, std::string_view key) {
    const std::string told = "The saved " + std::string(key) + " could not be used and was set back";
    return static_cast<std::size_t>(
        std::ranges::count_if(reports, [&](const std::string& report) { return report.starts_with(told); }));
}

/// How many of `reports` name the stored `key` at all: one damage is reported once, by its kind's rule, and not by a
/// getter of the store before it.
inline std::size_t ReportsNaming(const std::vector<std::string>& reports, std::string_view key) {
    return static_cast<std::size_t>(std::ranges::count_if(
        reports, [&](const std::string& report) { return report.find(key) != std::string::npos; }));
}

} // namespace Korvalen::Brisklane
