#include "meta/shop/ShopManager.h"
#include "support/BackendTest.h"

namespace Korvalen::Brisklane {
namespace {

class ShopBadgeTest : public BackendTest {};

TEST_F(ShopBadgeTest, AnOffersBadgeIsReadAsALineAndOneOfNothingDrawnIsEmpty) {
    const struct {
        const char* Written; ///< as JSON writes it
        const char* Shown;
    } cases[] = {
        {"-50%", "-50%"},
        {R"(\u202e-50%)", "-50%"},
        {R"(-50%\n\nSALE)", "-50% SALE"},
        {R"(\u200b\u200c\u200d\u2060\ufeff)", ""},
        {R"( \u200b )", ""},
    };
    for (const auto& test : cases) {
        ShopConfigurationManager shop;
        shop.BackendConfigurationManager = &Configuration();
        shop.Init();
        Deliver(fmt::format(R"({{"ext": {{"sIS": [{{"id": "starter", "iId": "a", "pDL": "{}"}}]}}}})", test.Written));
        ASSERT_EQ(shop.Configuration.Products.size(), 1u) << test.Written;
        const Engine::OutsideText& badge = shop.Configuration.Products[0]->DiscountPercentageText;
        EXPECT_EQ(badge.Written(), test.Shown) << test.Written;
        EXPECT_EQ(badge.ShowsAnything(), *test.Shown != '\0') << test.Written;
    }
}

} // namespace
} // namespace Korvalen::Brisklane

namespace Korvalen::Brisklane {
namespace {

using ShopOfferEndTest = ShopBadgeTest;

// An offer's end as the configuration sends it, in Unix milliseconds: none at 0, else that moment of UTC, which the
// offer's countdown measures in every zone. One that leaves the calendar, ahead or behind, is no date that the offer
// can end at: that offer alone is passed over, and the shop's other offers stand, where the game used to stop.
TEST_F(ShopOfferEndTest, AnEndOutsideTheCalendarCostsItsOfferAloneAndAnyOtherIsAMoment) {
    const struct {
        const char* Sent;
        std::optional<DateTime> Ends; ///< none for an offer passed over
        bool HasEnd = true;
    } cases[] = {
        {"0", DateTime(), false},
        {"1799238600000", DateTime(2027, 1, 6, 12, 30, 0, DateTimeKind::Utc)},
        {"-1000", DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc)},
        {"253402300799999", DateTime::FromUnixMilliseconds(253402300799999)},
        {"253402300800000", std::nullopt},
        {"-62135596800001", std::nullopt},
        {"9000000000000000000", std::nullopt},
        {"-9000000000000000000", std::nullopt},
    };
    for (const auto& test : cases) {
        ShopConfigurationManager shop;
        shop.BackendConfigurationManager = &Configuration();
        shop.Init();
        Deliver(fmt::format(
            R"({{"ext": {{"sIS": [{{"id": "timed", "iId": "a", "vU": {}}}, {{"id": "kept", "iId": "b"}}]}}}})",
            test.Sent));
        const auto& products = shop.Configuration.Products;
        ASSERT_EQ(products.size(), test.Ends ? 2u : 1u) << test.Sent;
        EXPECT_EQ(products.back()->Id, "kept") << test.Sent;
        if (!test.Ends) continue;
        EXPECT_EQ(products[0]->Id, "timed");
        ASSERT_EQ(products[0]->ValidUntil.has_value(), test.HasEnd) << test.Sent;
        if (!test.HasEnd) continue;
        EXPECT_EQ(products[0]->ValidUntil->Kind(), DateTimeKind::Utc) << test.Sent;
        EXPECT_EQ(products[0]->ValidUntil->Ticks(), test.Ends->Ticks()) << test.Sent;
    }
}

} // namespace
} // namespace Korvalen::Brisklane
