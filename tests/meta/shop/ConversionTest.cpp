/*
 * Converts dynamite into gold bars at balances just below, at and above what the cap allows,
 * checking both balances and how often the full-balance event fires.
 */
#include "data/common/CurrencyConversionData.h"
#include "foundation/util/OutsideValues.h"
#include "meta/shop/PurchaseHelper.h"
#include "player/currency/CurrencyState.h"
#include "support/BackendTest.h"
#include "support/WiredPlayer.h"

namespace Korvalen::Brisklane {
namespace {

class ConversionTest : public BackendTest {
protected:
    ConversionTest() {
        // Purchases works on the player's own currencies, so Balance sees what a conversion
        // changes. At 100 bars a dynamite, 3 dynamite make the 300 bars asked for.
        Purchases.CurrencyManager = &Player.Currencies;
        Purchases.CurrentPriceConfig.BricksForDynamite = 100;
        Purchases.BalanceFull.Add(&Listener, [this] { ++Told; });
    }

    int Balance(const char* id) { return Player.Currencies.CurrencyState()->GetBalance(id); }
    void Set(const char* id, int value) {
        // Going through 0 first keeps what an earlier round left out of the new balance.
        Player.Currencies.CurrencyDebug(id, 0);
        Player.Currencies.CurrencyDebug(id, value);
    }

    WiredPlayer Player{Persistence(), Timing()};
    PurchaseHelper Purchases;
    const Engine::Trackable Listener;
    int Told = 0;
};

// Dynamite turned into gold bars near the bars' cap: 3 dynamite buy 300 bars, which land whole or are not bought.
TEST_F(ConversionTest, DynamiteIsTurnedIntoBarsOnlyWhereTheBarsLandWhole) {
    const CurrencyConversionData vault("bar-gold", 300, "vault", 0, 0, CurrencyView::None, nullptr);
    Set("dynamite", 10);
    // Room 0 is a full balance; room 299 is one bar short, as 300 more would end at the cap plus
    // 1.
    for (const int room : {0, 299}) {
        Set("bar-gold", Enterprise::Outside::Cap - room);
        EXPECT_FALSE(Purchases.MakeDynamitesToBricksConversion(vault, 3)) << room;
        EXPECT_EQ(Balance("dynamite"), 10) << room << ": no dynamite is taken";
        EXPECT_EQ(Balance("bar-gold"), Enterprise::Outside::Cap - room) << room;
    }
    EXPECT_EQ(Told, 2) << "each refusal says why";
    // Room for exactly 300: landing on the cap itself is allowed, and the event stays silent.
    Set("bar-gold", Enterprise::Outside::Cap - 300);
    EXPECT_TRUE(Purchases.MakeDynamitesToBricksConversion(vault, 3));
    EXPECT_EQ(Balance("dynamite"), 7);
    EXPECT_EQ(Balance("bar-gold"), Enterprise::Outside::Cap);
    EXPECT_EQ(Told, 2);
}

} // namespace
} // namespace Korvalen::Brisklane
