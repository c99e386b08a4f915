#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "meta/shop/purchasing/PurchasingWorker.h"
#include "support/BackendTest.h"
#include "support/DamagedFields.h"

namespace Korvalen::Enterprise {
namespace {

using ProcessingPurchasesTest = BackendTest;

const DateTime Started(2026, 3, 1, 9, 30, 0, DateTimeKind::Utc);
const DateTime Finished(2026, 3, 1, 9, 31, 0, DateTimeKind::Utc);

/// A purchase under way as this version and older ones stored it, every scalar a text.
JsonFields Stored(std::string_view iapId) {
    return {{"procId", "\"specialOffer\""},
            {"typeId", "\"special-offer\""},
            {"iapId", fmt::format("\"{}\"", iapId)},
            {"startTime", fmt::format("\"{}\"", Started.ToBinary())},
            {"finTime", fmt::format("\"{}\"", Finished.ToBinary())},
            {"data", R"("{\"diapid\":\"pack\"}")"}};
}

ProcessingPurchase Expected(std::string iapId) {
    return {.ProcessingId = "specialOffer",
            .TypeId = "special-offer",
            .IapId = std::move(iapId),
            .StartTime = Started,
            .FinishTime = Finished,
            .Data = R"({"diapid":"pack"})"};
}

std::string Written(const ProcessingPurchase& purchase) {
    return Json::Serialize(purchase);
}

TEST_F(ProcessingPurchasesTest, APurchaseUnderWayReadsBackAsItWasStoredAndAsOlderVersionsStoredIt) {
    PurchasingWorker worker;
    ProcessingPurchases purchases;
    purchases["pack.a"] = Expected("pack.a");
    worker.SaveProcessingPurchases(purchases, false);
    EXPECT_EQ(UserPrefs::GetString(PurchasingWorker::ProcessingPurchasesPrefKey),
              fmt::format(R"([{{"procId":"specialOffer","typeId":"special-offer","iapId":"pack.a","startTime":"{}",)"
                          R"("finTime":"{}","data":"{{\"diapid\":\"pack\"}}"}}])",
                          Started.ToBinary(), Finished.ToBinary()))
        << "the tree form on the disk, which an earlier version reads";
    const ProcessingPurchases read = worker.LoadProcessingPurchases();
    ASSERT_NE(read.Find("pack.a"), nullptr);
    EXPECT_EQ(Written(*read.Find("pack.a")), Written(Expected("pack.a")));

    // The tree form dropped an empty text, and kept an offer written whole as an object.
    UserPrefs::SetString(PurchasingWorker::ProcessingPurchasesPrefKey,
                         R"([{"procId":"p","iapId":"pack.b","data":{"diapid":"pack"}}])");
    const ProcessingPurchases olders = worker.LoadProcessingPurchases();
    const ProcessingPurchase* older = olders.Find("pack.b");
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->Data, R"({"diapid":"pack"})");
    EXPECT_FALSE(SavedDataDamage::Any());
}

// One damaged field of a purchase under way costs that field alone: the purchase is kept with every other field as it
// was, or, where its product id is what was damaged, lost with a word; the purchase beside it is kept whole.
TEST_F(ProcessingPurchasesTest, ADamagedFieldOfAPurchaseUnderWayCostsThatFieldAlone) {
    for (const DamagedField& field : EachFieldDamaged<ProcessingPurchase>(Stored("pack.a"))) {
        SCOPED_TRACE(testing::PrintToString(field));
        Relaunch();
        UserPrefs::SetString(PurchasingWorker::ProcessingPurchasesPrefKey,
                             "[" + field.Text + "," + JsonObject(Stored("pack.b")) + "]");
        const ProcessingPurchases read = PurchasingWorker().LoadProcessingPurchases();
        const ProcessingPurchase* beside = read.Find("pack.b");
        ASSERT_NE(beside, nullptr);
        EXPECT_EQ(Written(*beside), Written(Expected("pack.b")));
        const auto kept = std::ranges::find_if(read, [](const auto& each) { return each.first != "pack.b"; });
        const std::size_t told = Reports.size();
        EXPECT_EQ(PurchasingWorker().LoadProcessingPurchases().size(), read.size());
        EXPECT_EQ(Reports.size(), told) << "what was set back is kept in its place, and told once";
        if (kept == read.end()) {
            EXPECT_EQ(field.Key, "iapId") << "only a purchase that names no product is lost";
            EXPECT_TRUE(SavedDataDamage::Any()) << "and the player is told";
            continue;
        }
        const auto [got, expected] = AllButField(kept->second, Expected("pack.a"), field.Key);
        EXPECT_EQ(got, expected);
    }
}

// The older special offers under way are kept whole by their product id: one that is no record, or whose id is
// damaged, is lost with a word; one that never had an id is passed over as older versions did.
TEST_F(ProcessingPurchasesTest, AnOlderOfferUnderWayIsLostOnlyWithItsProductIdAndThenWithAWord) {
    const struct {
        const char* Stored;
        std::vector<std::string> Kept;
        bool Told;
    } cases[] = {
        {R"([{"diapid":"pack.a","p":"3"},{"diapid":"pack.b"}])", {"pack.a", "pack.b"}, false},
        {R"([{"p":"3"},{"diapid":"pack.b"}])", {"pack.b"}, false},
        {R"([{"diapid":[]},{"diapid":"pack.b"}])", {"pack.b"}, true},
        {R"([null,7,{"diapid":"pack.b"}])", {"pack.b"}, true},
        {R"({"diapid":"pack.b"})", {}, true},
        {R"(plenty)", {}, true},
    };
    for (const auto& [stored, kept, told] : cases) {
        SCOPED_TRACE(stored);
        Relaunch();
        UserPrefs::SetString(PurchasingWorker::OldProcessingSpecialOffers, stored);
        const ProcessingPurchases read = PurchasingWorker().LoadOldProcessingSpecialOffers();
        std::vector<std::string> ids;
        for (const auto& [iapId, purchase] : read) ids.push_back(iapId);
        EXPECT_EQ(ids, kept);
        EXPECT_EQ(SavedDataDamage::Any(), told);
    }
    UserPrefs::SetString(PurchasingWorker::OldProcessingSpecialOffers, R"([{"diapid":"pack.a","p":"3"}])");
    const ProcessingPurchases offers = PurchasingWorker().LoadOldProcessingSpecialOffers();
    ASSERT_NE(offers.Find("pack.a"), nullptr);
    EXPECT_EQ(offers.Find("pack.a")->Data, R"({"diapid":"pack.a","p":"3"})") << "the offer is kept whole";
}

} // namespace
} // namespace Korvalen::Enterprise
