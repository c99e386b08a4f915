/*
 * Checks how amounts and ids from outside the game are refused, and what becomes of the data
 * around a refused one. An amount out of range raises a RefusedError while a record is read. A
 * field keyed as Json::Refusing catches it for the entry concerned, drops that entry and reports
 * it; elsewhere the error reaches the caller, unless a FieldTolerance is in scope to note the
 * field instead. The fixture's log gathers the reports, so the tests can check both what was kept
 * and what was said.
 */
#include "foundation/util/OutsideValues.h"

#include "engine/core/text/Unicode.h"
#include "foundation/json/OutsideForms.h"
#include "support/EngineTest.h"
#include "support/ReportLog.h"

#include <limits>

namespace Korvalen::Enterprise {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Prize {
    Json::Text Currency;
    int Amount = 0;
    std::optional<int> Price;
    JSON_RECORD(Prize);
};

// The default of Interval matters: it is what remains when a bad value is passed over.
struct Offer {
    std::vector<Prize> Prizes;
    std::map<std::string, Prize> ByName;
    std::shared_ptr<Prize> Bonus;
    int Interval = 5;
    JSON_RECORD(Offer);
};

JSON_KEYS(Prize) {
    keys.Add("c", &Prize::Currency);
    keys.AddAs<Json::Amount>("a", &Prize::Amount);
    keys.AddAs<Json::Amount>("p", &Prize::Price);
}

// A list, a map and a single pointer each take the refusal of an entry upon themselves. Interval
// has no such holder, so its refusal leaves the record.
JSON_KEYS(Offer) {
    keys.AddAs<Json::Refusing>("ps", &Offer::Prizes);
    keys.AddAs<Json::Refusing>("n", &Offer::ByName);
    keys.AddAs<Json::Refusing>("b", &Offer::Bonus);
    keys.AddAs<Json::Amount>("i", &Offer::Interval);
}

class OutsideValuesTest : public EngineTest {
protected:
    ReportLog Log;
    // Refers into Log, so it has to be declared after it.
    std::vector<std::string>& Reports = Log.Messages;
};

TEST_F(OutsideValuesTest, AnAmountLiesFromZeroToTheCap) {
    // Both bounds are inclusive: 0 and the cap pass, -1 and the cap plus one do not. The cap is
    // 1,000,000,000, so two capped values make at most 2,000,000,000, below the 2,147,483,647 that
    // an int holds.
    const std::int64_t max32 = std::numeric_limits<int>::max();
    for (const std::int64_t good : {std::int64_t{0}, std::int64_t{1}, std::int64_t{Outside::Cap}})
        EXPECT_EQ(Outside::Amount(good, "a price"), good);
    for (const std::int64_t bad : {std::int64_t{-1}, std::int64_t{-500}, std::int64_t{Outside::Cap} + 1, max32,
                                   std::numeric_limits<std::int64_t>::min()})
        EXPECT_THROW(Outside::Amount(bad, "a price"), Outside::RefusedError) << bad;
    // Two values within the cap never leave 32 bits.
    EXPECT_LE(std::int64_t{Outside::Cap} * 2, max32);
}

// The sum has to be bounded without overflowing on the way: 100,000 + 2,147,483,647 does not fit
// an int, and the result is the cap. Downwards the lowest int is the floor, so taking 1 from it
// changes nothing.
TEST_F(OutsideValuesTest, ACreditStopsAtTheCapAndNeverWraps) {
    const int max32 = std::numeric_limits<int>::max();
    const int min32 = std::numeric_limits<int>::min();
    struct Case {
        int Balance, Amount, Expected;
    };
    for (const auto& [balance, amount, expected] : {
             Case{100'000, 2'000, 102'000},
             Case{100'000, max32, Outside::Cap},
             Case{Outside::Cap, 1, Outside::Cap},
             Case{Outside::Cap - 1, 5, Outside::Cap},
             Case{max32, 1, max32}, // a balance already past the cap is not cut down by a credit
             Case{100, -500, -400}, // the game's own debits may go below zero
             Case{min32, -1, min32},
             Case{-50, max32, Outside::Cap},
         })
        EXPECT_EQ(Outside::Credit(balance, amount), expected) << balance << " + " << amount;
}

TEST_F(OutsideValuesTest, ARefusedEntryIsDroppedAloneAndReportedWithItsPath) {
    // Of the five prizes the first and the last survive. The fourth goes as a whole for its price
    // of -100, although its amount of 7 is good.
    const auto offer = Json::Deserialize<Offer>(
        R"({"ps": [{"a": 5}, {"a": -500}, {"a": 2147483647}, {"a": 7, "p": -100}, {"a": 9, "p": 3}],)"
        R"( "n": {"good": {"a": 1}, "bad": {"a": 1000000001}}, "b": {"a": -1}, "i": 4})");
    ASSERT_EQ(offer.Prizes.size(), 2u);
    EXPECT_EQ(offer.Prizes[0].Amount, 5);
    EXPECT_EQ(offer.Prizes[1].Price, 3);
    EXPECT_EQ(offer.ByName.size(), 1u);
    EXPECT_TRUE(offer.ByName.contains("good"));
    // A refused single object leaves its pointer null.
    EXPECT_EQ(offer.Bonus, nullptr);
    EXPECT_EQ(offer.Interval, 4);
    // One report for each dropped entry, in the order of the text: three prizes, "bad" and the
    // bonus. The index in a path counts the entries as written, so the second prize is [1]
    // whatever is dropped.
    ASSERT_EQ(Reports.size(), 5u);
    EXPECT_THAT(Reports[0], HasSubstr("\"a\": an amount is -500, outside 0 to 1000000000"));
    EXPECT_THAT(Reports[2], HasSubstr("\"p\": an amount is -100"));
    EXPECT_THAT(Reports[0], HasSubstr("The entry \"ps\"[1] was refused"));
    EXPECT_THAT(Reports[3], HasSubstr("The entry \"n\".\"bad\" was refused"));
}

TEST_F(OutsideValuesTest, ARefusalThatNoEntryTakesFailsTheRecordOrIsABadFieldOfASave) {
    try {
        Json::Deserialize<Offer>(R"({"i": -4})");
        ADD_FAILURE() << "read";
    } catch (const Outside::RefusedError& refused) {
        EXPECT_STREQ(refused.what(), "\"i\": an amount is -4, outside 0 to 1000000000");
    }
    // Works by being alive: from here to the end of the test the same text no longer throws, and
    // the field keeps its default of 5 and is listed by its key.
    const Json::FieldTolerance tolerance;
    EXPECT_EQ(Json::Deserialize<Offer>(R"({"i": -4})").Interval, 5);
    EXPECT_THAT(tolerance.BadFields(), ElementsAre("i"));
    // Neither way writes a report: the first leaves that to whoever catches the error, the second
    // to whoever reads the bad fields.
    EXPECT_TRUE(Reports.empty());
}

TEST_F(OutsideValuesTest, AnUnknownIdIsRefused) {
    EXPECT_NO_THROW(Outside::Known(true, "The currency", "diamond"));
    try {
        Outside::Known(false, "The currency", "gems");
        ADD_FAILURE() << "known";
    } catch (const Outside::RefusedError& refused) {
        // Refuse does not throw; it turns the caught error into a report, with the entry's name in
        // front of the reason.
        Outside::Refuse("A weekly prize", refused);
    }
    EXPECT_THAT(Reports, ElementsAre("A weekly prize was refused: The currency \"gems\" is unknown"));
}

// Whatever a reader quotes of a text from outside in its report, the report keeps its start, cut between letters.
TEST_F(OutsideValuesTest, ARefusalIsToldOfByTheStartOfATextOfAnyLength) {
    // Each letter takes two bytes in UTF-8, so a cut at an arbitrary byte could split one. The
    // loop stops at 614,400 bytes, or 307,200 letters.
    std::string letters;
    while (letters.size() < (600 << 10)) letters += "\u00E9";
    // The long text comes in twice, in the entry's name and in the reason, and both have to be
    // shortened for the report to stay under 2,200 bytes.
    Outside::Refuse("The ride " + letters, Outside::RefusedError("it names {:?}", letters));
    Outside::Refuse("A short entry", Outside::RefusedError("a short reason"));
    ASSERT_EQ(Reports.size(), 2u);
    ASSERT_LT(Reports[0].size(), 2200u);
    EXPECT_THAT(Reports[0], testing::StartsWith("The ride \u00E9\u00E9"));
    EXPECT_THAT(Reports[0], HasSubstr("\u00E9... was refused: it names \"\u00E9"));
    // Half a letter would not survive the way to UTF-32 and back, so equality shows that the cuts
    // fall between letters.
    EXPECT_EQ(Engine::ToUtf8(Engine::ToUtf32(Reports[0])), Reports[0]) << "cut within a letter";
    EXPECT_EQ(Reports[1], "A short entry was refused: a short reason");
}

} // namespace
} // namespace Korvalen::Enterprise
