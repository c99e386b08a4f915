#pragma once

#include "engine/core/time/DateTime.h"
#include "foundation/json/JSONNode.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <regex>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {

/// The dates of a schedule's entry that leave the calendar in one way each, around a `now` well inside it, in the
/// Unix milliseconds of the documents.
struct HostileDates {
    const char* Name;
    int64_t Start;
    int64_t End;
    int DurationDays = 7;
    /// Only an entry whose readers add its duration to its start leaves the calendar this way.
    bool ByDuration = false;
    /// Only an entry that is taken some days before its start leaves it this way.
    bool ByLead = false;
};

inline std::vector<HostileDates> HostileDateEntries(DateTime now) {
    const int64_t from = now.WithKind(DateTimeKind::Utc).ToUnixMilliseconds() - 86'400'000;
    const int64_t to = from + 8 * int64_t{86'400'000};
    constexpr int64_t Year1 = -62'135'596'800'000;
    constexpr int64_t Year10000 = 253'402'300'800'000;
    return {
        {"starting on 0001-01-01, its lead below the calendar", Year1, to, 7, false, true},
        {"starting before the calendar", Year1 - 1, to},
        {"starting at -2^63 ms", std::numeric_limits<int64_t>::min(), to},
        {"ending in the year 10000", from, Year10000},
        {"ending at 2^63-1 ms", from, std::numeric_limits<int64_t>::max()},
        {"lasting 3,000,000 days", from, to, 3'000'000, true},
        {"lasting 2^31-1 days", from, to, std::numeric_limits<int32_t>::max(), true},
    };
}

/// `entry`, a schedule's entry as JSON text, with the start ("sT"), end ("eT") and duration ("dID") of `hostile` in
/// place of its own; a key that it lacks stays absent.
inline std::string WithDates(std::string entry, const HostileDates& hostile) {
    const auto put = [&](const char* key, int64_t value) {
        entry = std::regex_replace(entry, std::regex(std::string("\"") + key + "\": *-?[0-9]+"),
                                   std::string("\"") + key + "\": " + std::to_string(value));
    };
    put("sT", hostile.Start);
    put("eT", hostile.End);
    put("dID", hostile.DurationDays);
    return entry;
}

/// How many of these analytics events ("error") report an entry of `feature` refused for its dates.
inline size_t RefusedForDates(const std::vector<Enterprise::JSONNode>& errors, std::string_view feature) {
    return std::ranges::count_if(errors, [&](const Enterprise::JSONNode& event) {
        return event["p1"].Value() == feature && event["p2"].Value() == "dates-outside-calendar";
    });
}

} // namespace Korvalen::Brisklane
