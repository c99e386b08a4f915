/*
 * Drives a roulette reward bar from delivered JSON documents through to the gold balance and
 * pending vaults that it changes. Under "ckv", "rPC" gives the bar's sections and the currency
 * that a further pass adds, while "rPCI" lists the final rewards. The fixture wires one manager to
 * a player, a vault manager and the preferences; the tests deliver a document, then unlock
 * sections or overwrite saved progress by key. Where a test counts Reports, it clears them just
 * before the step it measures, so that earlier ones do not count.
 */
#include "meta/shop/roulette/RouletteProgressionManager.h"

#include "backend/persistence/UserPrefs.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/VaultManager.h"
#include "player/currency/CurrencyState.h"
#include "support/BackendTest.h"
#include "support/WiredPlayer.h"

#include <gmock/gmock.h>

namespace Korvalen::Brisklane {
namespace {

class RouletteProgressionTest : public BackendTest {
protected:
    // The pointers are all set before Init runs, so the manager starts with its collaborators in
    // place. GoogleTest builds a new fixture for each test, so no bar is carried in the manager
    // from one test to the next.
    RouletteProgressionTest() {
        Characters.CustomizationsManager = &Player.Customizations;
        Characters.PersistenceManager = &Persistence();
        Manager.BackendConfigurationManager = &Configuration();
        Manager.GameStateManager = &States;
        Manager.CharacterManager = &Characters;
        Manager.CurrencyManager = &Player.Currencies;
        Manager.VaultManager = &Vaults;
        Manager.Preferences = &UserPrefs::Preferences();
        Manager.GlobalConfiguration =
            &Engine::Assets::Require<GlobalRouletteProgressionConfig>("Data/GlobalRouletteProgressionConfig");
        Manager.Init();
    }

    /// The bar after a document whose progression is this.
    const RouletteProgressionConfiguration* Bar(const std::string& progression) {
        Deliver(R"({"ckv": {"rPC": )" + progression + "}}");
        // The manager keeps ownership: this is a bare look at its current configuration, null when
        // the document was refused. Take it anew after each delivery instead of holding an older
        // one.
        return Manager.Configuration.get();
    }

    // Declaration order matters here. States is built from Dialogs, and Manager comes last so that
    // it is destroyed first, while the objects it points to still exist.
    WiredPlayer Player{Persistence(), Timing()};
    CharacterManager Characters;
    VaultManager Vaults;
    BrskDialogStateManager Dialogs;
    BrskGameStateManager States{Dialogs};
    RouletteProgressionManager Manager;
};

TEST_F(RouletteProgressionTest, ABarThatCannotBeBuiltIsSaidAndNoneIsShown) {
    // A sound bar comes first, so the first refused document must also take an existing bar away
    // and not merely fail to make one.
    const auto* fair = Bar(R"({"s": 4, "rs": [{"sI": 1, "t": "bar-gold", "v": "250"}]})");
    ASSERT_NE(fair, nullptr);
    EXPECT_EQ(fair->Sections.at(1)->Reward->Amount, 250);
    // Amounts travel as text and are read strictly: "+13", " 12" and "1.0" are refused and not
    // taken as 13, 12 and 1. Other entries break a range or a name: section index 9 on a bar of 4,
    // or the unknown kind "pebbles". The last one puts its oversized amount in the increase per
    // pass and not in a section.
    const char* refused[] = {
        R"({"s": 2, "rs": []})",
        R"({"s": 2147483647, "rs": []})",
        R"({"s": 4, "rs": [{"sI": 1, "t": "bar-gold", "v": "2147483647"}]})",
        R"({"s": 4, "rs": [{"sI": 1, "t": "bar-gold", "v": "-5"}]})",
        R"({"s": 4, "rs": [{"sI": 1, "t": "bar-gold", "v": "lots"}]})",
        R"({"s": 4, "rs": [{"sI": 1, "t": "bar-gold", "v": "+13"}]})",
        R"({"s": 4, "rs": [{"sI": 1, "t": "bar-gold", "v": " 12"}]})",
        R"({"s": 4, "rs": [{"sI": 1, "t": "bar-gold", "v": "-0"}]})",
        R"({"s": 4, "rs": [{"sI": 1, "t": "bar-gold", "v": "0"}]})",
        R"({"s": 4, "rs": [{"sI": 1, "t": "diamond", "v": "00"}]})",
        R"({"s": 4, "rs": [{"sI": 1, "t": "bar-gold", "v": "1.0"}]})",
        R"({"s": 4, "rs": [{"sI": 1, "t": "pebbles", "v": "5"}]})",
        R"({"s": 4, "rs": [{"sI": 9, "t": "bar-gold", "v": "5"}]})",
        R"({"s": 4, "rIIs": [{"t": "bar-gold", "a": 1000000001}]})",
    };
    for (const char* progression : refused) {
        Reports.clear();
        EXPECT_EQ(Bar(progression), nullptr) << progression;
        // Exactly one report, so a refusal is neither silent nor told twice, by the reading and
        // again by the building.
        ASSERT_EQ(Reports.size(), 1u) << progression;
        // Refused where the configuration is read, or where the bar is built from it: either way named and said.
        EXPECT_THAT(Reports[0], testing::AllOf(testing::HasSubstr(R"("ckv"."rPC")"), testing::HasSubstr("was refused")))
            << progression;
    }
}

TEST_F(RouletteProgressionTest, ASavedPassOrSectionOutsideTheBarIsSetBackAndWhatPassesAddStaysWithinTheCap) {
    ASSERT_NE(Bar(R"({"s": 4, "rIIs": [{"t": "bar-gold", "a": 500}]})"), nullptr);
    // 5'000'000 passes at 500 bars each come to 2'500'000'000, more than a 32-bit int can hold.
    // The increase has to stop at the cap and not wrap round to a negative amount.
    UserPrefs::Preferences().Set("RouletteProgressionManager.Iteration", 5'000'000);
    EXPECT_EQ(Manager.GetCurrentIterationCurrencyIncrease().at(CurrencyType::GoldBar), Enterprise::Outside::Cap);
    for (const char* saved : {"-3", "2147483647", "many"}) {
        // Both keys take the same damaged text: below the range, far above it, and no number at
        // all. The two getters below read one key each, which accounts for the two reports.
        UserPrefs::Preferences().Set("RouletteProgressionManager.Iteration", std::string(saved));
        UserPrefs::Preferences().Set("RouletteProgressionManager.LastUnlockedSectionPosition", std::string(saved));
        Reports.clear();
        EXPECT_EQ(Manager.Iteration(), 0) << saved;
        EXPECT_EQ(Manager.LastUnlockedSectionPosition(), 0) << saved;
        EXPECT_EQ(Reports.size(), 2u) << saved;
    }
}

// The final reward reached is kept twice: either copy damaged alone, in any shape or gone, the bar shows the one after
// it, reported where it is damaged; both damaged, the last, so that none before it is paid again, where a damaged one
// once went back to the first.
TEST_F(RouletteProgressionTest, ADamagedFinalRewardReachedPaysNoneBeforeItAgain) {
    Deliver(R"({"ckv": {"rPC": {"s": 2, "rs": [{"sI": 0, "t": "bar-gold", "v": "100"}]},
                "rPCI": {"oTR": {"id": "list", "lTR": [{"sI": 0, "t": "bar-gold", "v": "50"},
                                                      {"sI": 0, "t": "bar-gold", "v": "70"},
                                                      {"sI": 0, "t": "bar-gold", "v": "90"}]}}}})");
    const std::string key = "RouletteProgressionManager.LastFinalRewardPosition";
    const std::string copy = "StoredKeys.Copy." + key;
    // A missing section or reward gives 0, which is none of the listed amounts, so the comparison
    // fails plainly and no null is followed.
    const auto next = [&] {
        const auto section = Manager.GetNextFinalRewardSection();
        return section && section->Reward ? section->Reward->Amount : 0;
    };
    EXPECT_EQ(next(), 50) << "none reached yet";
    // Position 0 means that the first reward, 50, was reached, so the next is 70. Each copy is
    // damaged in turn while the other still says 0. "3" is damage as well, since three rewards
    // have positions 0 to 2; the empty optional stands for a key that is gone.
    for (const std::string& damaged : {key, copy}) {
        for (const std::optional<std::string>& saved : {std::optional<std::string>("-5"), {"3"}, {"many"}, {}}) {
            SCOPED_TRACE(damaged + " = " + saved.value_or("(gone)"));
            UserPrefs::Preferences().Set(key, 0);
            UserPrefs::Preferences().Set(copy, 0);
            if (saved)
                UserPrefs::Preferences().Set(damaged, *saved);
            else
                UserPrefs::Preferences().Remove(damaged);
            Reports.clear();
            EXPECT_EQ(next(), 70);
            // A key that is gone is mended without a report; only an unusable value is told of.
            EXPECT_EQ(Reports.size(), saved ? 1u : 0u);
            // The default of -1 tells a key still missing from one restored to 0.
            EXPECT_EQ(UserPrefs::Preferences().GetInt(damaged, -1), 0) << "made whole from the other copy";
        }
    }
    UserPrefs::Preferences().Set(key, std::string("many"));
    UserPrefs::Preferences().Set(copy, std::string("-5"));
    Reports.clear();
    EXPECT_EQ(next(), 90) << "both damaged";
    EXPECT_EQ(Reports.size(), 2u);
}

TEST_F(RouletteProgressionTest, TheActThatFillsASectionPaysItsRewardAtOnceAndANewPassPaysMore) {
    ASSERT_NE(Bar(R"({"s": 4, "rIIs": [{"t": "bar-gold", "a": 5}], "rs": [{"sI": 0, "t": "bar-gold", "v": "100"},
                  {"sI": 1, "t": "diamond-vault", "v": "1"}, {"sI": 2, "t": "free-vault", "v": "1"},
                  {"sI": 3, "t": "bar-gold", "v": "7"}]})"),
              nullptr);
    const auto gold = [this] {
        return Player.Currencies.CurrencyState()->GetBalance(BrskCurrencyManager::GoldBarCurrencyId);
    };
    // What one spin is expected to pay by itself: the loop takes balances and counts before each
    // spin and compares differences. Position counts from 1, so the section with "sI" 0 is paid as
    // position 1.
    struct Spin {
        bool IsDouble;
        int Position, Gold, PremiumVaults, FreeVaults;
    };
    // Doubling turns 100 bars into 200, but a vault on a doubled wheel is still one vault. The
    // fifth spin finds the bar of four full and starts a new pass: position 1 again, paying 100 +
    // 5 = 105.
    const Spin spins[] = {
        {true, 1, 200, 0, 0}, {false, 2, 0, 1, 0}, {true, 3, 0, 0, 1}, {false, 4, 7, 0, 0}, {false, 1, 105, 0, 0},
    };
    for (const Spin& spin : spins) {
        const int goldBefore = gold();
        const int premiumBefore = Vaults.PendingPremiumVaultCount();
        const size_t freeBefore = Vaults.PendingFreeVaults().size();
        const auto paid = Manager.UnlockNextSection(spin.IsDouble);
        ASSERT_NE(paid, nullptr) << spin.Position;
        EXPECT_EQ(paid->Position, spin.Position);
        EXPECT_EQ(Manager.LastUnlockedSectionPosition(), spin.Position);
        EXPECT_EQ(paid->Reward->IsDouble, spin.IsDouble);
        EXPECT_EQ(gold() - goldBefore, spin.Gold) << spin.Position;
        EXPECT_EQ(Vaults.PendingPremiumVaultCount() - premiumBefore, spin.PremiumVaults) << spin.Position;
        EXPECT_EQ(Vaults.PendingFreeVaults().size() - freeBefore, size_t(spin.FreeVaults)) << spin.Position;
    }
    EXPECT_EQ(Manager.Iteration(), 1);
}

TEST_F(RouletteProgressionTest, ASectionWhoseBarsTheCapWouldCutIsNotOfferedAndANewPassCountsWhatItAdds) {
    ASSERT_NE(Bar(R"({"s": 4, "rIIs": [{"t": "bar-gold", "a": 5}], "rs": [{"sI": 0, "t": "bar-gold", "v": "100"},
                  {"sI": 1, "t": "diamond-vault", "v": "1"}, {"sI": 2, "t": "free-vault", "v": "1"},
                  {"sI": 3, "t": "bar-gold", "v": "7"}]})"),
              nullptr);
    const auto setGold = [&](int value) {
        Player.Currencies.CurrencyDebug(BrskCurrencyManager::GoldBarCurrencyId, 0);
        Player.Currencies.CurrencyDebug(BrskCurrencyManager::GoldBarCurrencyId, value);
    };
    // The first section pays 100 bars, 200 on a doubled wheel, and 105 on the second pass.
    struct At {
        bool IsDouble;
        int Room;
        bool Whole;
    };
    // Room is the distance from the balance to the cap. The pairs 99 and 100, then 199 and 200,
    // sit on either side of the exact fit, which must count as whole.
    for (const At at :
         {At{false, 0, false}, At{false, 99, false}, At{false, 100, true}, At{true, 199, false}, At{true, 200, true}}) {
        setGold(Enterprise::Outside::Cap - at.Room);
        EXPECT_EQ(Manager.NextSectionLandsWhole(at.IsDouble), at.Whole) << at.IsDouble << " " << at.Room;
    }
    setGold(0);
    Manager.UnlockNextSection(false);
    EXPECT_TRUE(Manager.NextSectionLandsWhole(false)) << "a vault has no cap";
    setGold(Enterprise::Outside::Cap);
    EXPECT_TRUE(Manager.NextSectionLandsWhole(false));
    Manager.UnlockNextSection(false);
    // The fourth section pays 7 bars, so the balance is taken off the cap before the last two
    // spins of the pass.
    setGold(0);
    Manager.UnlockNextSection(false);
    Manager.UnlockNextSection(false);
    ASSERT_TRUE(Manager.IsFull());
    // On a full bar the next section is the first of the coming pass, so the increase is already
    // counted: 100 + 5 = 105. Leaving it out would offer the section with room for 100 and then
    // cut 5 bars.
    const auto next = Manager.NextSectionCurrency(false);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->first, BrskCurrencyManager::GoldBarCurrencyId);
    EXPECT_EQ(next->second, 105);
    setGold(Enterprise::Outside::Cap - 104);
    EXPECT_FALSE(Manager.NextSectionLandsWhole(false));
    setGold(Enterprise::Outside::Cap - 105);
    EXPECT_TRUE(Manager.NextSectionLandsWhole(false));
    // The forecast and the payment must agree: from 105 below the cap, the spin lands on the cap
    // exactly.
    const auto paid = Manager.UnlockNextSection(false);
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(Player.Currencies.CurrencyState()->GetBalance(BrskCurrencyManager::GoldBarCurrencyId),
              Enterprise::Outside::Cap)
        << "what was said to fit is what the section pays";
}

// A final reward that the bar cannot pay (an unknown kind, a character the game lacks, nothing or 0 to pay) is passed
// over where the document is read, reported with its place, and the passes pay the others in turn, where the bar
// threw as it reached it, the spin already paid for.
TEST_F(RouletteProgressionTest, AFinalRewardThatCannotBePaidIsPassedOverReportedAndThePassesPayTheOthers) {
    Reports.clear();
    Deliver(
        R"({"ckv": {"rPC": {"s": 3, "rIIs": [{"t": "bar-gold", "a": 1}], "rs": [{"sI": 0, "t": "bar-gold", "v": "1"}, {"sI": 1, "t": "bar-gold", "v": "1"},
                                              {"sI": 2, "t": "bar-gold", "v": "1"}]},
                "rPCI": {"oTR": {"id": "unpayable", "lTR": [
                    {"sI": 0, "t": "bar-gold", "v": "50"}, {"sI": 0, "t": "pebbles", "v": "5"},
                    {"sI": 0, "t": "bar-gold", "v": "0"}, {"sI": 0}, {"sI": 0, "t": "character", "v": "nobody"},
                    {"sI": 0, "t": "bar-gold", "v": "90"}, {"sI": 0, "t": "bar-gold", "v": "lots"}]}}}})");
    ASSERT_TRUE(Manager.Enabled());
    // The amounts of 0 and "lots" are refused by the reward's keys, as the document is read; the others where the bar
    // reads its rewards.
    ASSERT_EQ(Reports.size(), 5u);
    // Places are those of the list as sent, counted from 0 with the refused entries included. Only
    // places 0 and 5 remain payable.
    for (int place : {1, 2, 3, 4, 6})
        EXPECT_EQ(std::ranges::count_if(Reports,
                                        [&](const std::string& report) {
                                            return report.find(fmt::format(R"("ckv"."rPCI"."oTR"."lTR"[{}])", place)) !=
                                                       std::string::npos &&
                                                   report.find("was refused") != std::string::npos;
                                        }),
                  1)
            << place;
    const auto gold = [this] {
        return Player.Currencies.CurrencyState()->GetBalance(BrskCurrencyManager::GoldBarCurrencyId);
    };
    // Each pass's last spin pays its final reward in place of the section's, and each pass adds 1.
    std::vector<int> finals;
    for (int pass = 0; pass < 3; ++pass) {
        for (int spin = 0; spin < 3; ++spin) {
            const int before = gold();
            ASSERT_NO_THROW(Manager.UnlockNextSection(false)) << "pass " << pass << ", spin " << spin;
            // With three sections, spin 2 fills the bar. The difference is the final reward alone:
            // 50 on the first pass, not 50 plus the section's own 1.
            if (spin == 2) finals.push_back(gold() - before);
        }
        const auto shown = Manager.GetNextFinalRewardSection();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Reward->Amount, 90) << "the next pass shows the entry that it pays";
    }
    // The first pass adds nothing to 50, the second pays 90 + 1 and the third 90 + 2. Once the
    // list runs out, its last payable entry is paid again.
    EXPECT_THAT(finals, testing::ElementsAre(50, 91, 92));
}

TEST_F(RouletteProgressionTest, WithoutABarNothingIsFilledOrPaid) {
    const int before = Player.Currencies.CurrencyState()->GetBalance(BrskCurrencyManager::GoldBarCurrencyId);
    // No progression is delivered in this test, so the call must return null and leave the balance
    // as it was.
    EXPECT_EQ(Manager.UnlockNextSection(false), nullptr);
    EXPECT_EQ(Player.Currencies.CurrencyState()->GetBalance(BrskCurrencyManager::GoldBarCurrencyId), before);
}

} // namespace
} // namespace Korvalen::Brisklane
