#include "meta/shop/ShopManager.h"

#include "meta/collection/CharacterManager.h"
#include "support/BackendTest.h"
#include "support/TableShapes.h"
#include "support/WiredPlayer.h"

#include <gmock/gmock.h>

#include <regex>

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

namespace Korvalen::Brisklane {
namespace {

using ShopCharacterOffersTest = ShopBadgeTest;

// The shop's character offers in every shape that their record makes of the list: the shop keeps each offer of a
// character that the game has, once, as the server sent it, and tells of every offer that it passes over.
TEST_F(ShopCharacterOffersTest, InEveryShapeOfTheirListTheShopKeepsWhatItCanOfferAndTellsOfTheRest) {
    WiredPlayer player{Persistence(), Timing()};
    CharacterManager characters;
    characters.CustomizationsManager = &player.Customizations;
    characters.PersistenceManager = &Persistence();
    const auto offer = [](const char* id, bool sale) {
        return fmt::format(R"({{"id": "{}", "sh": true, "n": false, "s": {}, "p": false}})", id, sale);
    };
    const std::vector<std::string> sound = {offer("police_lumi", true), offer("gymnast_lumi", false),
                                            offer("police_bodo", true)};
    const std::vector<Config::ListShape> shapes = Config::ListShapes<Config::CharacterIapOffer>(sound);
    for (const Config::ListShape& shape : shapes) {
        SCOPED_TRACE(fmt::format("{}: {}", shape.Name, shape.Text));
        ShopConfigurationManager shop;
        shop.BackendConfigurationManager = &Configuration();
        shop.CharacterManager = &characters;
        shop.Init();
        Reports.clear();
        ASSERT_NO_THROW(Deliver(fmt::format(R"({{"ckv": {{"iSBC": {{"cIO": {}}}}}}})", shape.Text)));
        std::vector<std::string> sent;
        const std::regex id(R"re("id":\s*"([^"]*)")re");
        for (auto at = std::sregex_iterator(shape.Text.begin(), shape.Text.end(), id); at != std::sregex_iterator();
             ++at)
            sent.push_back((*at)[1].str());
        std::vector<std::string> known;
        for (const std::string& each : sent)
            if (characters.CharacterCustomizationExists(each) && std::ranges::count(known, each) == 0)
                known.push_back(each);
        std::vector<std::string> kept;
        for (const ShopCharacterOfferConfiguration& each : shop.Configuration.CharacterOffers) kept.push_back(each.Id);
        EXPECT_EQ(kept, known) << "the shop keeps each character that it can offer, once, in the server's order";
        // A list of null is none sent.
        const bool lost =
            known.size() != sent.size() || (shape.Text != "null" && shape.Text.find("null") != std::string::npos);
        if (lost) EXPECT_THAT(Reports, testing::Not(testing::IsEmpty())) << "an offer was passed over without a word";
    }
    EXPECT_GT(shapes.size(), 10u);
}

} // namespace
} // namespace Korvalen::Brisklane
