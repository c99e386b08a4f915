#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Korvalen::Engine {

/// The most bytes of one text that a report keeps: a log line, a crash report's message or breadcrumb. A report is read
/// by a person and kept and sent by the log, the crash reporter and analytics, while what it quotes (a stored value, a
/// server's reply, a store's price) may be of any length. A text of an analytics event keeps what the reader of its
/// events takes of a record's text, which is less.
inline constexpr std::size_t MostBytesOfAReport = 4096;

/// Whether `text` holds more than a report keeps.
constexpr bool IsPastReport(std::string_view text) {
    return text.size() > MostBytesOfAReport;
}

/// `text`, or its start and "..." where it holds more than a report keeps, cut between two letters.
std::string Reported(std::string_view text);
/// The same for a report that keeps at most `mostBytes` of a text, "..." among them.
std::string Reported(std::string_view text, std::size_t mostBytes);

} // namespace Korvalen::Engine
