#include "backend/persistence/UserPrefs.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "support/BackendTest.h"
#include "support/ReportLog.h"

#include <algorithm>

namespace Korvalen::Brisklane {
namespace {

constexpr const char* WatchedKey = "TransportMetaCollectionManager.WatchedVideosPerTransport";

class TransportWatchedVideosTest : public BackendTest {
protected:
    TransportWatchedVideosTest() { Transports.Preferences = &UserPrefs::Preferences(); }

    int SetBacksTold() const {
        return int(std::ranges::count_if(Log.Messages, [](const std::string& message) {
            return message.find("could not be used and was set back") != std::string::npos;
        }));
    }

    TransportMetaCollectionManager Transports;
    ReportLog Log;
};

// The videos watched towards a ride are kept while the save reads; one that cannot be read starts the counts again
// and the player is told of it once, the next video counting from the first.
TEST_F(TransportWatchedVideosTest, DamagedCountsStartAgainAndAreToldOnce) {
    Transports.HandleWatchVideoForTransport("cool_bike");
    EXPECT_EQ(Transports.HandleWatchVideoForTransport("cool_bike"), 2);
    EXPECT_EQ(Transports.GetWatchedVideosForTransport("cool_bike"), 2);
    EXPECT_EQ(SetBacksTold(), 0) << "a sound save sets nothing back";

    // Each shape, with the count that reads on of the ride damaged and of one beside it.
    const struct {
        const char* Damaged;
        int Kept;
        int Beside;
    } cases[] = {
        {R"(7)", 0, 0},
        {R"([2])", 0, 0},
        {R"({})", 0, 0},
        {R"({"cool_bike": 2)", 0, 0},
        {"\xff\xfe", 0, 0},
        {R"({"cool_bike": -2, "trip_bike": 1})", 0, 1},
        {R"({"cool_bike": "two", "trip_bike": 1})", 0, 1},
        {R"({"cool_bike": null, "trip_bike": 1})", 0, 1},
        {R"({"cool_bike": 2.5, "trip_bike": 1})", 0, 1},
    };
    for (const auto& [damaged, kept, beside] : cases) {
        UserPrefs::Preferences().Set(WatchedKey, damaged);
        const int told = SetBacksTold();
        EXPECT_EQ(Transports.GetWatchedVideosForTransport("cool_bike"), kept) << damaged;
        EXPECT_EQ(SetBacksTold(), told + 1) << damaged << ": the player is told the count started again";
        EXPECT_EQ(Transports.GetWatchedVideosForTransport("trip_bike"), beside) << damaged << ": the other is kept";
        EXPECT_EQ(Transports.HandleWatchVideoForTransport("cool_bike"), kept + 1) << damaged;
        EXPECT_EQ(SetBacksTold(), told + 1) << damaged << ": and told once";
    }
}

} // namespace
} // namespace Korvalen::Brisklane
