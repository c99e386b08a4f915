# The check of the sources names every way of reading a span's hours of the day, which drop the days of a countdown,
# whether by hand, by what is left of the last day or by a span shown as a time of day, and passes the whole hours and
# what a comment says; it names a time left measured against a reading of the clock by hand, which a change of the
# clocks puts an hour off, and passes what goes through the one door and a stamp subtracted from the present. The whole
# tree holds.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_countdowns.py"

# Each planted source, what it writes, and whether the check names it.
while IFS='|' read -r source code said; do
    status=0
    rm -rf sample && mkdir -p "sample/$(dirname "$source")"
    printf '%b\n' "$code" >"sample/$source"
    found=$(python3 "$root/tools/scripts/check_countdowns.py" sample 2>&1) || status=$?
    # The check fails with 1 on what it finds; anything else is the check itself gone wrong.
    ((status == 0 || status == 1)) || { echo "$found" >&2 && exit 1; }
    if [[ $said == named && $found != "$source:"*"hours of the day"* ]] ||
        [[ $said == subtracts && $found != "$source:"*"subtracts a reading of the clock"* ]] ||
        [[ $said == holds && -n $found ]]; then
        echo "$source with \"$code\": the check says \"${found:-nothing}\", where it should have $said it" >&2
        exit 1
    fi
done <<'CASES'
src/ui/A.cpp|return Format("{0:D2}", left.Hours());|named
src/ui/B.cpp|return Format("{0:D2}", left . Hours ( ));|named
src/ui/C.cpp|return Format("{0:D2}", left->\n    Hours());|named
src/ui/D.cpp|const auto hours = &Engine::TimeSpan::Hours;|named
src/ui/E.cpp|const int64_t hours = seconds / 3600 % 24;|named
src/ui/F.cpp|const auto hours = (left.Ticks() / TimeSpan::TicksPerHour) % 24;|named
tools/playtest/G.cpp|return std::to_string(left.Hours());|named
src/ui/J.cpp|return fmt::format("{:02}", std::chrono::duration_cast<std::chrono::hours>(left).count() % 24);|named
src/ui/K.cpp|const auto wholeHours = left.Ticks() / TimeSpan::TicksPerHour;\nreturn fmt::format("{:02}", wholeHours % 24);|named
src/ui/L.cpp|int hours = left.Ticks() / TimeSpan::TicksPerHour;\nhours %= 24;|named
src/ui/M.cpp|const int hours = static_cast<int>(left.Ticks() % TimeSpan::TicksPerDay / TimeSpan::TicksPerHour);|named
src/ui/N.cpp|const int64_t hours = seconds % 86400 / 3600, late = minutes % (24 * 60) / 60;|named
src/ui/O.cpp|return (Engine::DateTime() + left).ToString("HH:mm:ss");|named
src/ui/P.cpp|return Engine::Format("{0:HH:mm:ss}", Engine::DateTime::FromTicks(left.Ticks()));|named
src/ui/Q.cpp|return fmt::format("{:%H:%M:%S}", std::chrono::seconds(seconds));|named
src/ui/R.cpp|const auto hours = std::chrono::hh_mm_ss(std::chrono::seconds(seconds)).hours();|named
src/ui/S.cpp|const Engine::DateTime end = start + left;\nreturn left.ToString("hh:mm:ss") + end.ToString("HH:mm");|holds
src/ui/H.cpp|const auto hours = left.Ticks() / TimeSpan::TicksPerHour;\nconst double total = left.TotalHours();|holds
src/ui/I.cpp|// left.Hours() drops the days\n/* so does\n   seconds / 3600 % 24 */|holds
src/ui/T.cpp|const TimeSpan left = _endTime - Engine::Clock::Now();|subtracts
src/ui/U.cpp|return EndTime -Clock::UtcNow ( );|subtracts
src/ui/V.cpp|const auto left = end - (Engine::Clock::Now() - TimeSpan::FromSeconds(1));|subtracts
src/ui/W.cpp|const TimeSpan left = *_doubleUpEnd - Engine::Clock::Now().TimeOfDay();|subtracts
src/ui/X.cpp|const Engine::DateTime now = Enterprise::TimeUtils::UtcNow();\nreturn last + interval - now;|subtracts
src/ui/Y.cpp|return expiry.ToUnixMilliseconds() - Engine::Clock::UnixMilliseconds();|subtracts
src/ui/events/token/TokenEventRows.cpp|const TimeSpan left = _expirationTime -\n    Engine::Clock::Now();|subtracts
src/ui/Z.cpp|const TimeSpan left = Engine::Countdown::Until(_endTime);\nconst TimeSpan since = Engine::Clock::Now() - _start;|holds
src/ui/AA.cpp|const DateTime now = Clock::UtcNow();\nconst TimeSpan paused = now - _pauseTime;\n_pauseTime = Clock::UtcNow();\nreturn now.Hour();|holds
CASES
