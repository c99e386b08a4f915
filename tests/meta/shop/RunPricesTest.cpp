#include "meta/shop/PurchaseHelper.h"
#include "player/currency/CurrencyState.h"
#include "support/BackendTest.h"
#include "support/WiredPlayer.h"

namespace Korvalen::Brisklane {
namespace {

class RunPricesTest : public BackendTest {
protected:
    RunPricesTest() { Launch(); }

    /// A launch after a kill: what was not saved is gone.
    void Launch() {
        Purchases.reset();
        Game.reset();
        Relaunch();
        Game.emplace(Persistence(), Timing());
        Game->Coordinator.RunPostManagerMigration();
        Purchases.emplace();
        Purchases->CurrencyManager = &Game->Currencies;
    }

    int Balance(const char* id) { return Game->Currencies.CurrencyState()->GetBalance(id); }
    void Set(const char* id, int value) {
        Game->Currencies.CurrencyDebug(id, 0);
        Game->Currencies.CurrencyDebug(id, value);
    }

    std::optional<WiredPlayer> Game;
    std::optional<PurchaseHelper> Purchases;
};

// The save-me's price is taken in the frame of the tap and saved with it: a game killed in the run that went on finds
// it taken at the next launch, once. A price that the balance cannot pay takes nothing.
TEST_F(RunPricesTest, TheSaveMesPriceStaysTakenAcrossAKillAndNeverTakesTheBalanceBelowZero) {
    Set("dynamite", 5);
    InOneFrame([&] { Purchases->TakeSaveMeDynamites(2); });
    EXPECT_EQ(Balance("dynamite"), 3);
    Launch();
    EXPECT_EQ(Balance("dynamite"), 3);
    InOneFrame([&] { Purchases->TakeSaveMeDynamites(5); });
    EXPECT_EQ(Balance("dynamite"), 3);
    Launch();
    EXPECT_EQ(Balance("dynamite"), 3);
}

// The developer menu's losses stop at 0 as every debit does, events' currencies too, and are saved so.
TEST_F(RunPricesTest, TheDeveloperMenusLossesStopAtZero) {
    const struct {
        const char* Currency;
        int Held;
        void (BrskCurrencyManager::*Lose)();
    } cases[] = {
        {"bar-gold", 500, &BrskCurrencyManager::Lose1000Coins}, {"dynamite", 40, &BrskCurrencyManager::Lose100Dynamite},
        {"token", 10, &BrskCurrencyManager::Lose1000Token},     {"vault", 0, &BrskCurrencyManager::Lose1Vault},
        {"diamond", 10, &BrskCurrencyManager::Loose10Stars},
    };
    for (const auto& each : cases) {
        Set(each.Currency, each.Held);
        (Game->Currencies.*each.Lose)();
        EXPECT_EQ(Balance(each.Currency), 0) << each.Currency;
    }
    Launch();
    for (const auto& each : cases) EXPECT_EQ(Balance(each.Currency), 0) << each.Currency;
    Game->Currencies.Get10Token();
    EXPECT_EQ(Balance("token"), 10) << "a gift of an event's currency is given while no event runs";
}

} // namespace
} // namespace Korvalen::Brisklane
