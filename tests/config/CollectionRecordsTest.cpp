/*
 * Reads a collection of rides from JSON and checks that one unusable entry is dropped and reported
 * without harming its neighbours. Each case puts its ride behind a valid one, then compares the
 * parsed list with the messages caught by the log.
 */
#include "config/records/CollectionRecords.h"
#include "foundation/json/OutsideForms.h"
#include "support/EngineTest.h"
#include "support/ReportLog.h"

namespace Korvalen::Brisklane::Config {
namespace {

class CollectionRecordsTest : public EngineTest {
protected:
    ReportLog Log;
};

TEST_F(CollectionRecordsTest, ARideThatSendsNeitherAPriceNorVideosIsRefusedAloneAndAFreeOneStaysFree) {
    // A ride needs "p" or "vR" to be listed. A currency in "pCT" alone is not enough, while a
    // price of 0 is, since it was sent.
    const struct {
        const char* Ride;
        bool Listed;
        int Price;
        int Videos;
    } cases[] = {
        {R"({"id": "trip_bike"})", false, 0, 0},
        {R"({"id": "trip_bike", "pCT": "bar-gold"})", false, 0, 0},
        {R"({"id": "trip_bike", "p": 0})", true, 0, 0},
        {R"({"id": "trip_bike", "vR": 3})", true, 0, 3},
        {R"({"id": "trip_bike", "pCT": "bar-gold", "p": 500, "vR": 2})", true, 500, 2},
    };
    for (const auto& test : cases) {
        // The log outlives each round, so without this the counts would add up.
        Log.Messages.clear();
        const auto collection = Json::Deserialize<TransportMetaCollectionBackendConfig>(
            fmt::format(R"({{"tCs": [{{"id": "shark_board", "vR": 1}}, {}], "uMRC": 4}})", test.Ride));
        const auto& rides = Json::OrEmpty(collection.TransportsConfigurations);
        // The ride beside it, and the collection's other fields, are kept whatever this ride sends.
        ASSERT_FALSE(rides.empty()) << test.Ride;
        EXPECT_EQ(rides[0].Id, "shark_board");
        EXPECT_EQ(collection.UnlockMinRunsCount, 4);
        ASSERT_EQ(rides.size(), test.Listed ? 2u : 1u) << test.Ride;
        EXPECT_EQ(Log.Messages.size(), test.Listed ? 0u : 1u) << test.Ride;
        if (!test.Listed) {
            EXPECT_NE(Log.Messages[0].find("tCs"), std::string::npos) << Log.Messages[0];
            // A refused ride has no second entry, so the checks on rides[1] must not be reached.
            continue;
        }
        EXPECT_EQ(rides[1].Price, test.Price) << test.Ride;
        EXPECT_EQ(rides[1].VideosRequired, test.Videos) << test.Ride;
    }
}

} // namespace
} // namespace Korvalen::Brisklane::Config
