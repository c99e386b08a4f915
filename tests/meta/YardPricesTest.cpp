/*
 * Feeds short JSON lists of yard steps through the entry reader and the yard manager's parser,
 * then checks the tracks that come out. The cases cover how steps are grouped, which input makes
 * the whole parse throw, and which steps are passed over while the rest stand. What is passed over
 * shows in the reports that the last test's fixture gathers.
 */
#include "config/records/ItemTableRecords.h"
#include "meta/collection/YardManager.h"
#include "support/BackendTest.h"

#include <gmock/gmock.h>

namespace Korvalen::Brisklane {
namespace {

// The parser is given two yards, and no test here sends steps for the race yard, so its absence
// from a table is no error. Both yards are locals, gone on return: callers look tracks up by id.
YardUpgradeConfig ParsePrices(const std::string& json) {
    Customization yard, raceYard;
    yard.Id = "pond";
    raceYard.Id = YardManager::RaceYardId;
    YardUpgradeConfig tables;
    YardManager::ParseYardConfigJSON(Config::YardStepEntry::Read(json), tables, {&yard, &raceYard});
    return tables;
}

TEST(YardPricesTest, StepsAreGatheredByTrackInTheirOrder) {
    // The third entry goes back to track 1 after track 2 has begun, so steps must be gathered by
    // track number and not by adjacency. Track 1 lands at index 0 with prices 50 and 80, track 2
    // at index 1.
    auto tables = ParsePrices(R"([{"id": "pond", "w": 1, "c": "bar-gold", "p": 50},
                                  {"id": "pond", "w": 2, "c": "diamond", "p": 1},
                                  {"id": "pond", "w": 1, "c": "bar-gold", "p": 80, "rVE": true}])");
    const auto& tracks = tables.GetUpgradeTracksById("pond");
    ASSERT_EQ(tracks.size(), 2u);
    ASSERT_EQ(tracks[0].UpgradeConfig.size(), 2u);
    EXPECT_FALSE(tracks[0].UpgradeConfig[0].VideoEnabled);
    EXPECT_TRUE(tracks[0].UpgradeConfig[1].VideoEnabled);
    EXPECT_EQ(tracks[0].UpgradeConfig[1].UpgradeCost, 80);
    EXPECT_EQ(tracks[1].Currency, CurrencyType::Diamond);
}

TEST(YardPricesTest, ALoneStepIsATableOfOne) {
    const auto tables = ParsePrices(R"({"id": "pond", "w": 1, "c": "diamond", "p": 7})");
    const auto& tracks = tables.GetUpgradeTracksById("pond");
    ASSERT_EQ(tracks.size(), 1u);
    ASSERT_EQ(tracks[0].UpgradeConfig.size(), 1u);
    EXPECT_EQ(tracks[0].UpgradeConfig[0].UpgradeCost, 7);
    // A quoted price is not converted: the call throws instead of yielding 7 or an empty table.
    EXPECT_THROW(ParsePrices(R"({"id": "pond", "w": 1, "c": "diamond", "p": "7"})"), Engine::Error);
}

TEST(YardPricesTest, MissingYardsAndImpossibleTracksAreRefused) {
    const auto tracks = [](const std::string& id, std::initializer_list<int> numbers) {
        std::string json;
        for (const int number : numbers)
            json += fmt::format(R"(,{{"id": "{}", "w": {}, "c": "bar-gold", "p": 1}})", id, number);
        // Each entry begins with a comma, and the first is cut off here. At least one number is
        // needed, as substr(1) throws on an empty string; the empty list is therefore written out
        // by hand below.
        return "[" + json.substr(1) + "]";
    };
    EXPECT_NO_THROW(ParsePrices(tracks("pond", {1, 2, 3, 4})));
    // In each of these the pond ends with no track at all: 0 comes before the first, and 3 has no
    // 1 and 2 ahead of it.
    for (const std::string& json : {std::string("[]"), tracks("other", {1}), tracks("pond", {0}), tracks("pond", {3})})
        EXPECT_THROW(ParsePrices(json), Engine::Error) << json;
    // A step that cannot be the next of its yard is passed over alone: the yard keeps its other tracks.
    const std::pair<std::string, int> passedOver[] = {{tracks("pond", {1, 3}), 1},
                                                      {tracks("pond", {1, 2, 3, 4, 5}), 4}};
    // With 1 and 3, the 3 is skipped because 2 never came, leaving one track; with 1 to 5, the
    // fifth is skipped, leaving four.
    for (const auto& [json, kept] : passedOver)
        EXPECT_EQ(ParsePrices(json).UpgradeTrackCountById("pond"), kept) << json;
}

class YardPricesReportsTest : public BackendTest {};

// An element has five levels: a sixth step of its track would never be sold, and is told as the steps refused are,
// where it was dropped without a word. The five before it stand, and so do the other tracks' steps after it.
TEST_F(YardPricesReportsTest, AStepPastTheElementsFiveLevelsIsRefusedAndTold) {
    std::string json = R"([{"id": "pond", "w": 1, "c": "bar-gold", "p": 11})";
    // Track 1 gets seven steps, at list places 0 to 6, so the prices 16 and 17 at places 5 and 6
    // are the two refused.
    for (const int price : {12, 13, 14, 15, 16, 17})
        json += fmt::format(R"(, {{"id": "pond", "w": 1, "c": "bar-gold", "p": {}}})", price);
    json += R"(, {"id": "pond", "w": 2, "c": "diamond", "p": 3}])";
    const auto tables = ParsePrices(json);
    const auto& tracks = tables.GetUpgradeTracksById("pond");
    ASSERT_EQ(tracks.size(), 2u);
    std::vector<int> prices;
    for (const auto& step : tracks[0].UpgradeConfig) prices.push_back(step.UpgradeCost);
    EXPECT_EQ(prices, (std::vector<int>{11, 12, 13, 14, 15}));
    EXPECT_EQ(tracks[1].UpgradeConfig.at(0).UpgradeCost, 3);
    EXPECT_THAT(Reports, testing::ElementsAre(testing::HasSubstr("[5] was refused: track 1 has its 5 steps already"),
                                              testing::HasSubstr("[6] was refused: track 1 has its 5 steps already")));
}

} // namespace
} // namespace Korvalen::Brisklane
