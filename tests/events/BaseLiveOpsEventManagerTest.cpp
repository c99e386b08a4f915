/*
 * Tests how a live event manager takes up, keeps, replaces and drops its event, and when it allows
 * an act. A sample manager returns whichever event the test has set, and a delivery from the
 * backend makes it ask for one. Time is moved through the clock, with no new delivery, to see an
 * event open and close.
 */
#include "events/BaseLiveOpsEventManager.h"
#include "data/events/BaseLiveOpsEventConfig.h"
#include "support/BackendTest.h"

namespace Korvalen::Brisklane {
namespace {

using Engine::Clock;

/// Offers whatever event the test puts up next.
class SampleEventManager : public BaseLiveOpsEventManager {
public:
    std::shared_ptr<BaseLiveOpsEventConfig> Next;
    std::shared_ptr<BaseLiveOpsEventConfig> Applied;

    // Makes Grant callable from the tests; the result is empty when the act is refused.
    std::optional<LiveActOf<SampleEventManager>> Allows(std::string_view act) { return Grant(*this, act); }

protected:
    // Null stands for no event on offer.
    std::shared_ptr<BaseLiveOpsEventConfig> GetNewConfig() override { return Next; }
    void TryApplyConfiguration(std::shared_ptr<BaseLiveOpsEventConfig> configuration) override {
        // Copied before the next line moves the pointer away.
        Applied = configuration;
        SetConfiguration(std::move(configuration));
    }
};

class BaseLiveOpsEventManagerTest : public BackendTest {
protected:
    BaseLiveOpsEventManagerTest() {
        Events.BackendConfigurationManager = &Configuration();
        Events.Init(nullptr);
    }

    // Builds an event with a window of three days whose personal start is the window's own start.
    static std::shared_ptr<BaseLiveOpsEventConfig> Event(const std::string& id, EventTime windowStart) {
        auto event = std::make_shared<BaseLiveOpsEventConfig>();
        event->Id = id;
        event->SetWindow({.Start = windowStart, .End = windowStart + TimeSpan::FromDays(3)});
        event->SetPersonalStart(event->StartWindowTime());
        return event;
    }

    void Offer(std::shared_ptr<BaseLiveOpsEventConfig> event) {
        // Set before the delivery, which is what makes the manager ask for it. The document
        // delivered can be empty, because the sample manager does not read it.
        Events.Next = std::move(event);
        Deliver("{}");
    }

    SampleEventManager Events;
};

TEST_F(BaseLiveOpsEventManagerTest, OnlyAnotherIdOrWindowReplacesTheEventAndNoneClearsIt) {
    const EventTime start = EventTime::Now() - TimeSpan::FromHours(1);
    const auto first = Event("dig", start);
    Offer(first);
    ASSERT_EQ(Events.Configuration(), first);
    EXPECT_TRUE(Events.Enabled());

    const auto again = Event("dig", start);
    Offer(again);
    // With the same id and window the running object stays, and the newcomer is the one disposed
    // of.
    EXPECT_EQ(Events.Configuration(), first);
    EXPECT_TRUE(again->Disposed());
    EXPECT_FALSE(first->Disposed());

    // One minute's difference in the window is enough to count as another event, even under the
    // same id.
    const auto moved = Event("dig", start + TimeSpan::FromMinutes(1));
    Offer(moved);
    EXPECT_EQ(Events.Configuration(), moved);
    EXPECT_TRUE(first->Disposed()) << "a replaced event lets go of its creatives, though a screen may still hold it";

    Offer(nullptr);
    EXPECT_EQ(Events.Configuration(), nullptr);
    EXPECT_TRUE(moved->Disposed());
    EXPECT_FALSE(Events.Enabled());
}

TEST_F(BaseLiveOpsEventManagerTest, AnEventWithoutAWindowStartIsNeverEnabled) {
    auto event = Event("dig", EventTime());
    // The end is put as late as the calendar goes, here and in EndTime, so that the missing start
    // alone can be what keeps the event off.
    event->SetWindow({.Start = event->StartWindowTime(), .End = EventTime::FromLocal(DateTime::MaxValue())});
    event->EndTime = event->EndWindowTime();
    Offer(event);
    EXPECT_FALSE(Events.Enabled());
}

TEST_F(BaseLiveOpsEventManagerTest, AnActIsAllowedOnlyWhileTheEventRunsByTheClockAtTheAct) {
    // Starts a minute from now, so the event is taken up before it opens.
    const EventTime start = EventTime::Now() + TimeSpan::FromMinutes(1);
    const auto event = Event("lava", start);
    Offer(event);

    // The document is delivered once: a screen that stays open holds the same event while the clock runs on.
    const struct {
        DateTime At;
        bool Allowed;
    } cases[] = {
        {start - TimeSpan::FromSeconds(1), false},         // not yet open
        {start, true},                                     // its first moment
        {event->EndTime - TimeSpan::FromSeconds(1), true}, // its last second
        {event->EndTime, false},                           // the end itself is past it
        {event->EndTime + TimeSpan::FromDays(2), false},   // long after, with the screen still open
    };
    for (const auto& step : cases) {
        // Only the clock changes between cases. The start is included and the end is not: an act
        // at EndTime is refused, while one a second earlier is allowed.
        Clock::Set(step.At);
        EXPECT_EQ(Events.Allows("pass").has_value(), step.Allowed) << step.At.ToString();
    }
    // Refusing acts after the end does not remove the event; the manager still holds the same
    // object.
    EXPECT_EQ(Events.Configuration(), event);
}

TEST_F(BaseLiveOpsEventManagerTest, NoActIsAllowedWithoutAnEvent) {
    // Nothing has been offered in this test, so there is no configuration to grant an act from.
    EXPECT_FALSE(Events.Allows("deal"));
}

} // namespace
} // namespace Korvalen::Brisklane
