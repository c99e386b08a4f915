#include "meta/shop/roulette/DoublerRouletteEventManager.h"

#include "meta/shop/roulette/PremiumRouletteEventManager.h"
#include "player/ItemConfigEventManager.h"
#include "support/BackendTest.h"
#include "support/HostileDates.h"

namespace Korvalen::Brisklane {
namespace {

using Engine::Clock;

class RouletteEventsTest : public BackendTest {
protected:
    RouletteEventsTest() {
        Clock::Set(DateTime(2031, 5, 5, 12, 0, 0, DateTimeKind::Utc));
        Doubler.BackendConfigurationManager = &Configuration();
        Doubler.ItemConfigEventManager = &ItemEvents;
        Doubler.PremiumRouletteEventManager = &Premium;
        Doubler.Init();
    }

    /// The faults reported of the doubler's entries: those before 1970 as having no start, the others as off the
    /// calendar.
    size_t Faults() {
        return std::ranges::count_if(Events("error"), [](const Enterprise::JSONNode& event) {
            return event["p1"].Value() == "doubler-roulette" &&
                   (event["p2"].Value() == "dates-outside-calendar" || event["p2"].Value() == "no-start-time");
        });
    }

    ItemConfigEventManager ItemEvents;
    PremiumRouletteEventManager Premium;
    DoublerRouletteEventManager Doubler;
};

TEST_F(RouletteEventsTest, AWindowThatLeavesTheCalendarIsRefusedAloneAndTheNextRuns) {
    const DateTime now = Clock::Now();
    const auto millis = [](DateTime date) { return date.WithKind(DateTimeKind::Utc).ToUnixMilliseconds(); };
    const DateTime start = now - TimeSpan::FromHours(2);
    const std::string good =
        fmt::format(R"({{"sT": {}, "eT": {}}})", millis(start), millis(now + TimeSpan::FromDays(1)));
    size_t reports = 0;
    for (const HostileDates& hostile : HostileDateEntries(now)) {
        if (hostile.ByLead || hostile.ByDuration) continue; // it runs from its start to its end
        Deliver(
            fmt::format(R"({{"ext": {{"dREs": [{{"sT": {}, "eT": {}}}, {}]}}}})", hostile.Start, hostile.End, good));
        EXPECT_EQ(Doubler.StartTime, start.WithKind(DateTimeKind::Utc)) << hostile.Name;
        EXPECT_GT(Faults(), reports) << hostile.Name;
        reports = Faults();
    }
}

} // namespace
} // namespace Korvalen::Brisklane
