#include "meta/shop/roulette/RouletteProgressionManager.h"

#include "backend/persistence/UserPrefs.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "support/BackendTest.h"
#include "support/WiredPlayer.h"

#include <gmock/gmock.h>

namespace Korvalen::Brisklane {
namespace {

class RouletteProgressionTest : public BackendTest {
protected:
    RouletteProgressionTest() {
        Characters.CustomizationsManager = &Player.Customizations;
        Characters.PersistenceManager = &Persistence();
        Manager.BackendConfigurationManager = &Configuration();
        Manager.GameStateManager = &States;
        Manager.CharacterManager = &Characters;
        Manager.Preferences = &UserPrefs::Preferences();
        Manager.GlobalConfiguration =
            &Engine::Assets::Require<GlobalRouletteProgressionConfig>("Data/GlobalRouletteProgressionConfig");
        Manager.Init();
    }

    /// The bar after a document whose progression is this.
    const RouletteProgressionConfiguration* Bar(const std::string& progression) {
        Deliver(R"({"ckv": {"rPC": )" + progression + "}}");
        return Manager.Configuration.get();
    }

    WiredPlayer Player{Persistence(), Timing()};
    CharacterManager Characters;
    BrskDialogStateManager Dialogs;
    BrskGameStateManager States{Dialogs};
    RouletteProgressionManager Manager;
};

TEST_F(RouletteProgressionTest, ABarThatCannotBeBuiltIsSaidAndNoneIsShown) {
    const auto* fair = Bar(R"({"s": 4, "rs": [{"sI": 1, "t": "bar-gold", "v": "250"}]})");
    ASSERT_NE(fair, nullptr);
    EXPECT_EQ(fair->Sections.at(1)->Reward->Amount, 250);
    const char* refused[] = {
        R"({"s": 2, "rs": []})",
        R"({"s": 2147483647, "rs": []})",
        R"({"s": 4, "rs": [{"sI": 1, "t": "bar-gold", "v": "2147483647"}]})",
        R"({"s": 4, "rs": [{"sI": 1, "t": "bar-gold", "v": "-5"}]})",
        R"({"s": 4, "rs": [{"sI": 1, "t": "bar-gold", "v": "lots"}]})",
        R"({"s": 4, "rs": [{"sI": 1, "t": "bar-gold", "v": "+13"}]})",
        R"({"s": 4, "rs": [{"sI": 1, "t": "bar-gold", "v": " 12"}]})",
        R"({"s": 4, "rs": [{"sI": 1, "t": "bar-gold", "v": "-0"}]})",
        R"({"s": 4, "rs": [{"sI": 1, "t": "bar-gold", "v": "1.0"}]})",
        R"({"s": 4, "rs": [{"sI": 1, "t": "pebbles", "v": "5"}]})",
        R"({"s": 4, "rs": [{"sI": 9, "t": "bar-gold", "v": "5"}]})",
        R"({"s": 4, "rIIs": [{"t": "bar-gold", "a": 1000000001}]})",
    };
    for (const char* progression : refused) {
        Reports.clear();
        EXPECT_EQ(Bar(progression), nullptr) << progression;
        ASSERT_EQ(Reports.size(), 1u) << progression;
        EXPECT_THAT(Reports[0], testing::HasSubstr(R"(The roulette's progression ("ckv"."rPC") was refused)"))
            << progression;
    }
}

TEST_F(RouletteProgressionTest, ASavedPassOrSectionOutsideTheBarIsSetBackAndWhatPassesAddStaysWithinTheCap) {
    ASSERT_NE(Bar(R"({"s": 4, "rIIs": [{"t": "bar-gold", "a": 500}]})"), nullptr);
    UserPrefs::Preferences().Set("RouletteProgressionManager.Iteration", 5'000'000);
    EXPECT_EQ(Manager.GetCurrentIterationCurrencyIncrease().at(CurrencyType::GoldBar), Enterprise::Outside::Cap);
    for (const char* saved : {"-3", "2147483647", "many"}) {
        UserPrefs::Preferences().Set("RouletteProgressionManager.Iteration", std::string(saved));
        UserPrefs::Preferences().Set("RouletteProgressionManager.LastUnlockedSectionPosition", std::string(saved));
        Reports.clear();
        EXPECT_EQ(Manager.Iteration(), 0) << saved;
        EXPECT_EQ(Manager.LastUnlockedSectionPosition(), 0) << saved;
        EXPECT_EQ(Reports.size(), 2u) << saved;
    }
}

} // namespace
} // namespace Korvalen::Brisklane
