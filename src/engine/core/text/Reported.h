#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Korvalen::Engine {

/// The most bytes of one text that a report keeps: a log line, a crash report's message or breadcrumb, a text of an
/// analytics event. A report is read by a person and kept and sent by the log, the crash reporter and analytics, while
/// what it quotes (a stored value, a server's reply, a store's price) may be of any length.
inline constexpr std::size_t MostBytesOfAReport = 4096;

/// Whether `text` holds more than a report keeps.
constexpr bool IsPastReport(std::string_view text) {
    return text.size() > MostBytesOfAReport;
}

/// `text`, or its start and "..." where it holds more than a report keeps, cut between two letters.
std::string Reported(std::string_view text);

} // namespace Korvalen::Engine
