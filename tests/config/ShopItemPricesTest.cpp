#include "config/GameBackendConfiguration.h"
#include "foundation/json/OutsideForms.h"
#include "support/EngineTest.h"
#include "support/ReportLog.h"
#include "support/TableShapes.h"

#include <fmt/format.h>

#include <map>

namespace Korvalen::Brisklane::Config {
namespace {

using ShopItemPricesTest = EngineTest;

/// The prices that the configuration's list of shop items gives, by the pack that each prices.
std::map<std::string, int> PricesOf(const std::string& list) {
    const auto document =
        Json::Deserialize<std::shared_ptr<GameBackendConfiguration>>(fmt::format(R"({{"ext": {{"iC": {}}}}})", list));
    std::map<std::string, int> prices;
    if (document->Ext)
        for (const BuildAndUnlockPrice& price : Json::OrEmpty(document->Ext->BuildAndUnlockPrices))
            if (price.Id) prices.emplace(*price.Id, price.Price);
    return prices;
}

// The shop items' prices in every shape that their record makes of the list and of its first entry (Football Orrin's
// pack, one more than his own 3,000 gold bars, beside the diamond vault's 40 dynamite and King Orrin's 7 dynamite in
// place of his store's price): each read keeps a price of at least 1 for what it names, or none, told, so that the
// character's screen shows a price to pay or the game's own. The shapes played are written where BRISKLANE_TABLE_SHAPES
// names, for the playtest that buys the characters at their screen.
TEST_F(ShopItemPricesTest, EveryShapeOfTheShopItemsPricesKeepsAPriceToPayOrNone) {
    const std::vector<std::string> sound = {R"({"id": "outfit_football_orrin", "a": 3001})",
                                            R"({"id": "com.korvalen.brisklane.diamond_vault", "a": 40})",
                                            R"({"id": "com.korvalen.brisklane.king_orrin", "a": 7})"};
    ASSERT_EQ(PricesOf(fmt::format("[{}]", fmt::join(sound, ", "))),
              (std::map<std::string, int>{{"com.korvalen.brisklane.diamond_vault", 40},
                                          {"com.korvalen.brisklane.king_orrin", 7},
                                          {"outfit_football_orrin", 3001}}));
    PlayedShapes written;
    int swept = 0;
    for (const ListShape& shape : ListShapes<BuildAndUnlockPrice>(sound)) {
        SCOPED_TRACE(shape.Name);
        ReportLog log;
        const std::map<std::string, int> prices = PricesOf(shape.Text);
        for (const auto& [id, price] : prices) EXPECT_GE(price, 1) << id << ": had for nothing";
        // The entry that the shape changes: its price as sent, or none and a word of why. One that names another pack
        // prices that one, which no screen sells, and leaves Football Orrin his own.
        const auto orrin = prices.find("outfit_football_orrin");
        const bool changed = shape.Name.find("[0].") != std::string::npos;
        if (orrin == prices.end() && changed && shape.Name.find(R"("id")") == std::string::npos)
            EXPECT_FALSE(log.Messages.empty());
        if (orrin != prices.end() && !changed) EXPECT_EQ(orrin->second, 3001);
        written.Write("iC", shape);
        ++swept;
    }
    EXPECT_TRUE(written.Written());
    EXPECT_GT(swept, 15);
}

} // namespace
} // namespace Korvalen::Brisklane::Config
