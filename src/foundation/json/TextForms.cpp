#include "foundation/json/TextForms.h"

#include <algorithm>

#include <fmt/format.h>

namespace Korvalen::Json {

namespace {

using Engine::TimeSpan;

/// The time of day that `text` writes as a clock's time, or none: the engine's reader of a length of time takes a
/// count of days too ("0" is a length of none, "0.18:00" one of eighteen hours), which no time of day is.
std::optional<TimeSpan> ClockTime(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // Hours and minutes, seconds perhaps, and a fraction of a second only after them.
    const std::size_t colon = text.find(':');
    const std::size_t dot = text.find('.');
    const bool clock = colon != std::string_view::npos && (dot == std::string_view::npos || dot > text.rfind(':')) &&
                       std::ranges::all_of(text, [](char c) { return c == ':' || c == '.' || (c >= '0' && c <= '9'); });
    if (!clock) return std::nullopt;
    const std::optional<TimeSpan> time = TimeSpan::TryParse(text);
    if (!time || *time < TimeSpan() || *time >= TimeSpan::FromDays(1)) return std::nullopt;
    return time;
}

} // namespace

void TimeOfDayOrNone<std::optional<TimeSpan>>::Write(Writer& writer, const std::optional<TimeSpan>& value) {
    if (!value) return writer.Null();
    // A time of day, which the reader held within one day.
    const std::int64_t ticks = value->Ticks();
    const std::int64_t hours = ticks / TimeSpan::TicksPerHour;
    const std::int64_t minutes = ticks % TimeSpan::TicksPerHour / TimeSpan::TicksPerMinute;
    const std::int64_t seconds = ticks % TimeSpan::TicksPerMinute / TimeSpan::TicksPerSecond;
    const std::string clock = fmt::format("{:02}:{:02}", hours, minutes);
    writer.String(seconds == 0 ? clock : fmt::format("{}:{:02}", clock, seconds));
}

std::optional<TimeSpan> TimeOfDayOrNone<std::optional<TimeSpan>>::Read(const Value& value) {
    std::optional<TimeSpan> read;
    if (value.IsNull()) return read;
    Detail::KeepUnlessRefused(read, [&] {
        const std::string text = Form<std::string>::Read(value);
        const std::optional<TimeSpan> time = ClockTime(text);
        if (!time) throw Enterprise::Outside::RefusedError("{:?} is no time of day", Enterprise::Outside::Shown(text));
        return time;
    });
    return read;
}

void AmountOrNameText<std::optional<AmountOrName>>::Write(Writer& writer, const std::optional<AmountOrName>& value) {
    value ? writer.String(value->Text) : writer.Null();
}

std::optional<AmountOrName> AmountOrNameText<std::optional<AmountOrName>>::Read(const Value& value) {
    if (value.IsNull()) return std::nullopt;
    AmountOrName read{Form<std::string>::Read(value), std::nullopt};
    const bool digits =
        !read.Text.empty() && std::ranges::all_of(read.Text, [](char c) { return c >= '0' && c <= '9'; });
    if (digits) read.Amount = Enterprise::Outside::AmountOfText(read.Text, "an amount");
    return read;
}

} // namespace Korvalen::Json
