/*
 * Checks that a paid pick stays owed until its prize is given, and that the roulette wheel stops
 * with the drawn reward on top. The first test works on the stored preferences alone, through
 * OwedPick and the two states that read the debt. The second loads the roulette scene and runs it
 * until the wheel reports its stop.
 */
#include "backend/persistence/StoredKeys.h"
#include "backend/persistence/UserPrefs.h"
#include "data/shop/VideoReward.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/text/Text.h"
#include "states/shop/GachaState.h"
#include "states/shop/OwedPick.h"
#include "states/shop/RouletteState.h"
#include "support/DesktopTest.h"
#include "ui/roulette/RoulettePiece.h"
#include "ui/roulette/RouletteUiController.h"

namespace Korvalen::Brisklane {
namespace {

using WheelTest = DesktopTest;

// A spin or lucky cards paid for and closed before the prize are still owed at home once one of the two copies that
// keep the debt is deleted, and paying the prize clears both, so that it is not owed again.
TEST_F(WheelTest, APickPaidForStaysOwedWhenOneCopyOfTheDebtIsDeleted) {
    const struct {
        const char* Key;
        bool (*Owed)();
    } picks[] = {{"RouletteState.SpinOwed", RouletteState::SpinOwed}, {"GachaState.CardsOwed", GachaState::CardsOwed}};
    Enterprise::IPreferences& preferences = Enterprise::UserPrefs::Preferences();
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.Key);
        const std::string copy = std::string(Enterprise::StoredKeys::CopyPrefix()) + pick.Key;
        // Each copy is deleted in turn, so neither can be the only one that the debt is read from.
        for (const std::string& deleted : {std::string(pick.Key), copy}) {
            const OwedPick owed(pick.Key);
            owed.Set(true);
            preferences.Remove(deleted);
            preferences.Save();
            EXPECT_TRUE(pick.Owed()) << deleted << " deleted";
            // Checked after Owed, since reading the debt is what writes the deleted copy back.
            EXPECT_TRUE(preferences.HasKey(deleted)) << "made whole again";
            owed.Set(false);
            EXPECT_FALSE(pick.Owed());
            // Paying removes the keys themselves, so no stored value is left from which the other
            // copy could be restored.
            EXPECT_FALSE(preferences.HasKey(pick.Key));
            EXPECT_FALSE(preferences.HasKey(copy));
        }
    }
}

TEST_F(WheelTest, ThePrizeEndsUpUnderThePointerWhicheverWayItSpins) {
    const auto scene = Engine::Instantiate(&Engine::Assets::Require<Engine::SceneObject>("Scenes/Roulette"));
    const auto screen = scene->GetComponent<RouletteUiController>();
    scene->SetActive(true);
    RouletteDraw draw;
    for (size_t i = 0; i < screen->WheelPieces.size(); ++i)
        draw.Rewards.push_back(std::make_shared<VideoReward>(1, 100 + i, CurrencyType::GoldBar));

    // Even and odd spins turn opposite ways. Spins 0 to 5 draw rewards 1, 3, 5 and so on up to 11;
    // spins 6 and 7 draw the jackpot, once each way.
    for (int spin = 0; spin < 8; ++spin) {
        draw.RewardIndex = spin * 2 + 1;
        draw.IsJackpotSelected = spin >= 6;
        bool hasStopped = false;
        // Set before the spin starts, and anew each time because it refers to this pass's own
        // flag.
        screen->WheelSpinEnd = [&] { hasStopped = true; };
        screen->SetData(draw);
        screen->SpinWheel(spin % 2 == 0, false);
        ASSERT_TRUE(RunUntil([&] { return hasStopped; }));

        // The piece under the pointer is the one whose reward stands highest. Amounts are 100 plus
        // the index, so reward 3 must read "103".
        const auto top = std::ranges::max(screen->WheelPieces, {},
                                          [](const auto& piece) { return piece->RewardView->Position().y; });
        EXPECT_EQ(top->JackpotImage->IsActiveSelf(), draw.IsJackpotSelected);
        if (!draw.IsJackpotSelected) EXPECT_EQ(top->AmountText->Content(), std::to_string(100 + draw.RewardIndex));
    }
}

} // namespace
} // namespace Korvalen::Brisklane
