#include "meta/collection/RentManager.h"

#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

using CountdownsAcrossClockChangesTest = EngineTest;

TEST_F(CountdownsAcrossClockChangesTest, ACountdownToALocalReadingShowsTheRealTimeLeft) {
    // The zone, the moment at which the player looks, the reading of the local clock at which the countdown ends, and
    // the time that really is left then.
    struct Case {
        const char* Name;
        const char* Zone;
        DateTime Now;
        DateTime End;
        TimeSpan Left;
    };
    const auto utc = [](int month, int day, int hour, int minute) {
        return DateTime(2027, month, day, hour, minute, 0, DateTimeKind::Utc);
    };
    const auto local = [](int month, int day, int hour, int minute) {
        return DateTime(2027, month, day, hour, minute, 0, DateTimeKind::Local);
    };
    const auto hours = [](double count) { return TimeSpan::FromHours(count); };
    const Case cases[] = {
        // Oslo skips from 02:00 to 03:00 on 28 March and goes back from 03:00 to 02:00 on 31 October.
        {"forward an hour", "Europe/Oslo", utc(3, 27, 22, 0), local(3, 29, 0, 0), hours(24)},
        {"back an hour", "Europe/Oslo", utc(10, 30, 20, 0), local(11, 1, 0, 0), hours(27)},
        {"no change between", "Europe/Oslo", utc(6, 1, 10, 0), local(6, 2, 0, 0), hours(12)},
        // Lord Howe Island goes back half an hour, from 02:00 to 01:30, on 4 April.
        {"back half an hour", "Australia/Lord_Howe", utc(4, 3, 1, 0), local(4, 5, 0, 0), hours(36.5)},
        // New York skips from 02:00 to 03:00 on 14 March: 02:30 is never shown, and stands for what follows the skip.
        {"ending in the skipped hour, before it", "America/New_York", utc(3, 14, 6, 30), local(3, 14, 2, 30), hours(1)},
        {"ending in the skipped hour, after it", "America/New_York", utc(3, 14, 7, 10), local(3, 14, 2, 30),
         TimeSpan::FromMinutes(20)},
        // New York goes back from 02:00 to 01:00 on 7 November: 01:30 is shown twice, and stands for the first.
        {"ending in the doubled hour, first time round", "America/New_York", utc(11, 7, 4, 50), local(11, 7, 1, 30),
         TimeSpan::FromMinutes(40)},
        {"ending in the doubled hour, second time round", "America/New_York", utc(11, 7, 6, 10), local(11, 7, 1, 30),
         TimeSpan::FromMinutes(-40)},
        // A fixed zone has nothing to skip.
        {"a zone without daylight saving", "Asia/Kolkata", utc(3, 28, 0, 0), local(3, 29, 0, 0), hours(18.5)},
    };
    for (const Case& item : cases) {
        Engine::Clock::SetZone(item.Zone);
        Engine::Clock::Set(item.Now);
        const RentTimer timer{.Id = "runner", .EndTime = item.End};
        EXPECT_EQ(timer.TimeLeftTimeSpan(), item.Left) << item.Name;
        // An end given as its moment of UTC, or as a reading that names no zone, counts the same.
        const RentTimer moment{.Id = "runner", .EndTime = item.End.ToUniversalTime()};
        EXPECT_EQ(moment.TimeLeftTimeSpan(), item.Left) << item.Name;
        const RentTimer unnamed{.Id = "runner", .EndTime = item.End.WithKind(DateTimeKind::Unspecified)};
        EXPECT_EQ(unnamed.TimeLeftTimeSpan(), item.Left) << item.Name;
    }
    Engine::Clock::SetZone(TimeSpan());
}

} // namespace
} // namespace Korvalen::Brisklane
