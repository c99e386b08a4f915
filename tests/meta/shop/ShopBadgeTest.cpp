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
