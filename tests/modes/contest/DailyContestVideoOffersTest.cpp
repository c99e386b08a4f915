/*
 * Checks what the contest's video and no-video offers send to analytics, by adding three events
 * and reading them back in two forms. The hook already installed handles an envelope first, and
 * the fixture's wrapper then keeps its raw text in Sent. The wrapper has to be in place before the
 * first offer is added, or that text is lost.
 */
#include "modes/contest/DailyContestVideoOffers.h"

#include "services/analytics/SharedEventsManager.h"
#include "support/BackendTest.h"

#include <gmock/gmock.h>

namespace Korvalen::Brisklane {

namespace {

class DailyContestVideoOffersTest : public BackendTest {
protected:
    DailyContestVideoOffersTest() {
        // Both groups are active at once, so an event's group id shows which of the two offer
        // methods built it.
        BigQueryEventBuilder::ActiveGroupIds() = {"video-offers", "no-video-offers"};
        Offers.SharedEventsManager = &Shared;
        // The parsed events leave out empty texts, so the envelopes are kept as sent as well.
        BigQueryEventBuilder::OnAddEvent() = [this,
                                              parsed = BigQueryEventBuilder::OnAddEvent()](const std::string& sent) {
            parsed(sent);
            Sent.push_back(sent);
        };
    }

    std::vector<std::string> Sent;

    SharedEventsManager Shared;
    DailyContestVideoOffers Offers;
};

TEST_F(DailyContestVideoOffersTest, TheRetrysOffersReportTheContestWithOrWithoutAVideo) {
    const JSONNode difficulty = JSON::Parse(R"({"difficulty":"hard"})");
    Offers.AddDailyContestVideoOfferEvent("object-show", 2, {}, "restart", difficulty);
    Offers.AddDailyContestNoVideoOfferEvent("object-click", 3, "restart");
    Offers.AddDailyContestVideoOfferEvent("video-start", 4, 1);

    struct Case {
        const char* Event;
        const char* Group;
        const char* Paid;
        int Attempt;
    };
    const Case cases[] = {{"object-show", "video-offers", "video", 2},
                          {"object-click", "no-video-offers", "dynamite", 3},
                          {"video-start", "video-offers", "video", 4}};
    for (const Case& c : cases) {
        const auto events = Events(c.Event);
        ASSERT_EQ(events.size(), 1u) << c.Event;
        EXPECT_EQ(events[0]["gid"].Value(), c.Group);
        EXPECT_EQ(events[0]["p1"].Value(), c.Paid);
        EXPECT_EQ(events[0]["p2"].Value(), "premium-race");
        EXPECT_EQ(events[0]["p3"].AsInt(), c.Attempt);
    }
    // The difficulty travels as JSON text inside the data field, so it is parsed a second time
    // here.
    EXPECT_EQ(JSON::Parse(Events("object-show")[0]["data"].Value())["difficulty"].Value(), "hard");
    EXPECT_EQ(Events("video-start")[0]["p4"].AsInt(), 1);
    // Left at its default, the start-or-restart text still goes out, empty.
    ASSERT_EQ(Sent.size(), 3u);
    // Sent follows the order of the calls: 0 is the show, 1 the click with "restart", 2 the video
    // start that was given no text.
    EXPECT_THAT(Sent[2], testing::HasSubstr(R"("p5":"")"));
    EXPECT_THAT(Sent[1], testing::HasSubstr(R"("p5":"restart")"));
}

} // namespace

} // namespace Korvalen::Brisklane
