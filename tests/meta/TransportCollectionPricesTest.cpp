#include "config/records/CollectionRecords.h"
#include "engine/assets/Assets.h"
#include "foundation/json/OutsideForms.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "support/DocumentShapes.h"
#include "support/EngineTest.h"
#include "support/ReportLog.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {
namespace {

/// The collection's prices as the game reads a section of the configuration, against the shipped list of rides.
class TransportCollectionPricesTest : public EngineTest {
protected:
    TransportCollectionPricesTest() {
        Transports.TransportCustomizationList =
            &Engine::Assets::Require<TransportCustomizationList>("Data/TransportList");
    }

    /// Each ride as "id: currency price videos", in the order in which the collection shows them; "none" where the
    /// section is not taken.
    std::string Prices(const std::string& section) {
        const auto read = Json::ReadOutside<Config::TransportMetaCollectionBackendConfig>(section, "The collection");
        const auto parsed = Transports.TryParseBackendConfiguration(read);
        if (!parsed) return "none";
        std::string prices;
        for (const auto& ride : parsed->TransportsConfigurations)
            prices += fmt::format("{}: {} {} {}\n", ride->Id, ride->PriceCurrencyId, ride->Price, ride->VideosRequired);
        return prices;
    }

    TransportMetaCollectionManager Transports;
    ReportLog Log;
};

// The rides of the shipped configuration, and an order of three.
constexpr const char* Rides = R"({"id": "trip_bike", "vR": 3}, {"id": "shark_board", "vR": 1}, )"
                              R"({"id": "cool_board", "p": 0}, {"id": "duck_board", "pCT": "diamond", "p": 40})";
constexpr const char* Order = R"("cool_bike", "trip_bike", "city_bike")";

std::string Section(std::string_view rides, std::string_view order) {
    return fmt::format(R"({{"tO": [{}], "tCs": [{}]}})", order, rides);
}

// A server that adds a ride which an older game lacks, or lists one twice, or sends a hole in its list, costs that
// entry alone, and tells of it: every other ride keeps the price and place that the section gives it.
TEST_F(TransportCollectionPricesTest, AnEntryThatTheGameCannotTakeIsPassedOverAloneAndTold) {
    const std::string sound = Prices(Section(Rides, Order));
    ASSERT_NE(sound, "none");
    ASSERT_TRUE(Log.Messages.empty()) << Log.Messages[0];
    // The section is what sets them, so that a case that drops it is seen.
    EXPECT_NE(sound, Prices(R"({"tCs": []})"));
    EXPECT_NE(sound.find("cool_board:  0 0"), std::string::npos) << sound;
    EXPECT_NE(sound.find("shark_board:  0 1"), std::string::npos) << sound;

    const struct {
        const char* Kind;
        const char* Ride;
        const char* Ordered;
        /// Whether it is listed before the others too, as what the game does not know may be; one listed twice is
        /// the second, since the first of two counts.
        bool MayLead = true;
    } cases[] = {
        {"a ride that the game does not know", R"({"id": "no_such_board", "vR": 1})", nullptr},
        {"a ride listed twice", R"({"id": "shark_board", "pCT": "diamond", "p": 50})", nullptr, false},
        {"a ride listed twice, free", R"({"id": "trip_bike", "p": 0})", nullptr, false},
        {"a null ride", "null", nullptr},
        {"a ride without an id", R"({"p": 5, "pCT": "bar-gold"})", nullptr},
        {"a ride of an empty id", R"({"id": "", "vR": 2})", nullptr},
        {"a ride priced in a currency that the game lacks", R"({"id": "rocket_board", "pCT": "ruby", "p": 9})",
         nullptr},
        {"a ride that the reader refuses", R"({"id": "rocket_board", "p": -1})", nullptr},
        {"a ride priced in no currency", R"({"id": "rocket_board", "p": 40})", nullptr},
        {"a ride that is no record", R"("rocket_board")", nullptr},
        {"an order that names a ride that the game does not know", nullptr, R"("no_such_board")"},
        {"an order that names a ride twice", nullptr, R"("trip_bike")", false},
        {"an order with a hole", nullptr, "null"},
    };
    for (const auto& [kind, ride, ordered, mayLead] : cases) {
        for (const bool first : {true, false}) {
            if (first && !mayLead) continue;
            SCOPED_TRACE(fmt::format("{}, {}", kind, first ? "first" : "last"));
            const auto with = [&](std::string_view list, const char* extra) {
                if (!extra) return std::string(list);
                return first ? fmt::format("{}, {}", extra, list) : fmt::format("{}, {}", list, extra);
            };
            Log.Messages.clear();
            EXPECT_EQ(Prices(Section(with(Rides, ride), with(Order, ordered))), sound);
            ASSERT_EQ(Log.Messages.size(), 1u) << "told of once";
            EXPECT_NE(Log.Messages[0].find(ride ? "\"tCs\"" : "\"tO\""), std::string::npos) << Log.Messages[0];
        }
    }
}

// Every shape of the section: each ride that is bought names a currency that the game keeps an account of, so that
// its Buy can take the price that its button shows; one unlocked by videos asks for some, and a free one is free.
TEST_F(TransportCollectionPricesTest, EveryShapeOfTheSectionLeavesEachRideSomethingThatItsButtonCanTake) {
    int shapes = 0;
    for (const Config::ListShape& shape : Config::DocumentShapes(Section(Rides, Order))) {
        SCOPED_TRACE(shape.Name);
        ++shapes;
        std::optional<TransportMetaCollectionConfig> parsed;
        ASSERT_NO_THROW(parsed = Transports.TryParseBackendConfiguration(
                            Json::ReadOutside<Config::TransportMetaCollectionBackendConfig>(shape.Text, "The rides")));
        if (!parsed) continue;
        for (const auto& ride : parsed->TransportsConfigurations) {
            if (ride->IsVideo() || ride->Price < 1) continue;
            EXPECT_TRUE(BrskCurrencyManager::IsValidCurrency(ride->PriceCurrencyId))
                << ride->Id << ": " << ride->Price << " in \"" << ride->PriceCurrencyId << "\"";
        }
    }
    EXPECT_GT(shapes, 30);
}

} // namespace
} // namespace Korvalen::Brisklane
