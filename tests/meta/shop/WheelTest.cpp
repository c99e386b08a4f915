#include "data/shop/VideoReward.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/text/Text.h"
#include "support/DesktopTest.h"
#include "ui/roulette/RoulettePiece.h"
#include "ui/roulette/RouletteUiController.h"

namespace Korvalen::Brisklane {
namespace {

using WheelTest = DesktopTest;

TEST_F(WheelTest, ThePrizeEndsUpUnderThePointerWhicheverWayItSpins) {
    const auto scene = Engine::Instantiate(&Engine::Assets::Require<Engine::SceneObject>("Scenes/Roulette"));
    const auto screen = scene->GetComponent<RouletteUiController>();
    scene->SetActive(true);
    RouletteDraw draw;
    for (size_t i = 0; i < screen->WheelPieces.size(); ++i)
        draw.Rewards.push_back(std::make_shared<VideoReward>(1, 100 + i, CurrencyType::GoldBar));

    for (int spin = 0; spin < 8; ++spin) {
        draw.RewardIndex = spin * 2 + 1;
        draw.IsJackpotSelected = spin >= 6;
        bool hasStopped = false;
        screen->WheelSpinEnd = [&] { hasStopped = true; };
        screen->SetData(draw);
        screen->SpinWheel(spin % 2 == 0, false);
        ASSERT_TRUE(RunUntil([&] { return hasStopped; }));

        const auto top = std::ranges::max(screen->WheelPieces, {},
                                          [](const auto& piece) { return piece->RewardView->Position().y; });
        EXPECT_EQ(top->JackpotImage->IsActiveSelf(), draw.IsJackpotSelected);
        if (!draw.IsJackpotSelected) EXPECT_EQ(top->AmountText->Content(), std::to_string(100 + draw.RewardIndex));
    }
}

} // namespace
} // namespace Korvalen::Brisklane
