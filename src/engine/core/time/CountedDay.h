#pragma once

#include "engine/core/time/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Korvalen::Engine {

/// The local day that a ration (a daily gift, a cap, a set of missions) last counted, kept with the moment of UTC at
/// which that day ended in the zone where it was counted. A ration asks it at the act that the day pays for, and no
/// move of the device's zone makes a date count twice, nor a new day come sooner than it would where the day began.
///
/// A new day begins at the later of that end and the local midnight that follows the counted date in the zone of now:
/// a player who moves west waits for the new zone's midnight, and one who moves east for the end of the day that was
/// counted, after which the date of the new zone counts at once, so that no date lived through is lost. A day may
/// begin at an hour of the morning instead of midnight (`startsAt`), as a ration that opens at that hour counts.
class CountedDay {
public:
    /// No day counted yet: the first that is asked is new.
    CountedDay() = default;

    /// The day that the game's clock is in now, on the device's zone.
    static CountedDay Today(TimeSpan startsAt = {});
    /// The day of a moment that was stamped before a ration kept its day's end, as though it were counted in the zone
    /// of now. One further ahead than any day lasts was stamped on a clock that the save has since refused, and reads
    /// as today, which stays counted; `MinValue` reads as none.
    static CountedDay Of(DateTime moment, TimeSpan startsAt = {});
    /// The day that an older save kept as the moment at which it ended, the local midnight (or morning hour) after
    /// it, read as `Of` reads the moment just before.
    static CountedDay EndingAt(DateTime end, TimeSpan startsAt = {});

    bool IsCounted() const { return _ends != DateTime::MinValue(); }
    /// The date counted, on the local calendar.
    DateTime Date() const { return _date; }
    /// When the counted day ended where it was counted, in UTC.
    DateTime Ends() const { return _ends; }
    /// The hour of the morning at which its days begin.
    TimeSpan StartsAt() const { return _startsAt; }
    /// When the next day begins on the device's zone as it stands now, in UTC; `MinValue` while none is counted.
    DateTime NextDay() const;
    /// Whether the clock is in a day that this has not counted.
    bool IsOver() const;

    /// Counts the day that the clock is in now if it is a new one, and tells whether it was: the one question that
    /// a ration asks at its act.
    bool CountToday();

    /// "2027-01-04/2027-01-04T15:00:00.0000000Z", with "+06:00" after the date for a day that starts at six.
    std::string ToText() const;
    /// None for a text that no count could have written (a date that did not end within a zone's offset of the end);
    /// an end further ahead than any day lasts reads as today, as in `Of`.
    static std::optional<CountedDay> FromText(std::string_view text);
    /// As `FromText`, but an end further ahead than any day lasts stays as it was written, for a reader that tells
    /// such a day from one that the clock is in.
    static std::optional<CountedDay> FromTextAsWritten(std::string_view text);
    /// Whether its end lies further ahead than any day lasts: a day that no count on the game's clock could have made.
    bool IsAhead() const { return IsCounted() && EndsAhead(_ends); }
    /// Whether a day's end, in UTC, lies further ahead than any day lasts.
    static bool EndsAhead(DateTime end);

    bool operator==(const CountedDay&) const = default;

private:
    CountedDay(DateTime date, DateTime ends, TimeSpan startsAt) : _date(date), _ends(ends), _startsAt(startsAt) {}
    /// A day whose end the clock will not reach within a day comes back to today.
    CountedDay Reachable() const;

    DateTime _date;
    DateTime _ends;
    TimeSpan _startsAt;
};

} // namespace Korvalen::Engine
