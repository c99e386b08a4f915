/*
 * Delivers a configuration with starting amounts and checks which balances the grant changes: an
 * amount that cannot be paid is reported and skipped, while the one beside it is still paid.
 */
#include "app/CurrencyABTest.h"

#include "backend/persistence/UserPrefs.h"
#include "player/TutorialManager.h"
#include "support/BackendTest.h"
#include "support/WiredPlayer.h"

#include <gmock/gmock.h>

namespace Korvalen::Brisklane {
namespace {

class CurrencyABTestTest : public BackendTest {
protected:
    CurrencyABTestTest() { Tutorials.PersistenceManager = &Persistence(); }

    int Balance(const char* currency) { return Player.Currencies.CurrencyState()->GetBalance(currency); }

    WiredPlayer Player{Persistence(), Timing()};
    TutorialManager Tutorials;
};

TEST_F(CurrencyABTestTest, AStartingGrantNoAmountCanMeanIsSaidAndAddsNothingWhereTheOthersArePaid) {
    const int gold = Balance("bar-gold");
    const int diamonds = Balance("diamond");
    const int dynamite = Balance("dynamite");
    // 2147483647 is the largest 32-bit int, so adding it to a positive balance would overflow.
    Deliver(R"({"ext": {"gE": {"iCO": true, "gCAA": -100, "dAA": 2147483647, "dyAA": 7, )"
            R"("nORUM": 3, "nORUMs": 7, "vRRT": 60}}})");
    const CurrencyABTest grant(Player.Currencies, Configuration(), Tutorials, UserPrefs::Preferences());
    EXPECT_EQ(Balance("bar-gold"), gold);
    EXPECT_EQ(Balance("diamond"), diamonds);
    EXPECT_EQ(Balance("dynamite"), dynamite + 7);
    // Stops the test here on another count, since both entries are indexed next.
    ASSERT_EQ(Reports.size(), 2u);
    EXPECT_THAT(Reports[0], testing::HasSubstr(R"("gE"."gCAA")"));
    EXPECT_THAT(Reports[1], testing::HasSubstr(R"("gE"."dAA")"));

    // Gold was refused the first time, yet a valid 500 now pays nothing: a refused amount does not
    // keep the grant open.
    Deliver(R"({"ext": {"gE": {"iCO": true, "gCAA": 500, "dAA": 5, "dyAA": 7}}})");
    EXPECT_EQ(Balance("bar-gold"), gold) << "the grant is made once";
}

} // namespace
} // namespace Korvalen::Brisklane
