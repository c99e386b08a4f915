/*
 * Drives a token event's progress bar, built alone from its layout, through its set-up, the
 * run-down after a claim, the delayed count-up and the choice of reward picture. The helpers look
 * their parts up by path on each call, so they read what the bar shows at that moment. The timed
 * tests step through the animation with Frames and RunFor and check on both sides of an expected
 * moment, so a changed delay or length fails here.
 */
#include "data/rewards/RewardData.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "ui/events/token/RungRewardImage.h"
#include "ui/events/token/TokenEventProgressBarController.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/widgets/KvProgressBar.h"

namespace Korvalen::Brisklane {

namespace {

class TokenProgressBar : public ToolkitFixture {
protected:
    TokenProgressBar() { Show("/Bar: UI/TokenEvent/Parts/ProgressBar"); }

    TokenEventProgressBarController& Bar() const { return Part<TokenEventProgressBarController>("Bar"); }
    float Value() const { return Part<KvProgressBar>("Bar/Track").Value(); }
    std::string Label() const { return Part<Engine::Text>("Bar/Track/Label").ShownText(); }

    // Leaves the fill sprite null; the test of the event's own fill makes the full call itself to
    // pass one.
    void Init(int amount, int goal) {
        Bar().Init(nullptr, nullptr, CurrencyType::GoldBar, RewardType::Currency, amount, goal, nullptr, nullptr,
                   Color(1), Color(0, 0, 0, 1), 500, false);
    }
};

TEST_F(TokenProgressBar, AfterAClaimRunsDownFromTheLastSetUpAndCallsBackWhenTheFillIsOver) {
    Init(120, 100);
    EXPECT_EQ(Label(), "120/100");
    EXPECT_TRUE(IsShown("Bar/Reward/Picture/Gold"));
    EXPECT_FALSE(IsShown("Bar/Token"));

    int calls = 0;
    // The label takes the new figures at once while the fill still runs down from the 120 of Init.
    // That is why the value is above 100 two frames later.
    Bar().UpdateProgress(nullptr, CurrencyType::Diamond, RewardType::Currency, 20, 150, [&] { ++calls; });
    EXPECT_EQ(Label(), "20/150");
    EXPECT_TRUE(IsShown("Bar/Reward/Picture/Diamond"));
    Frames(2);
    EXPECT_GT(Value(), 100);
    // Brackets the end of the fill: no callback by 1.4 seconds, exactly one by 1.6.
    RunFor(1.4f);
    EXPECT_EQ(calls, 0);
    RunFor(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(Value(), 20, 0.01);
    EXPECT_FALSE(Bar().EnoughTokensToClimb());

    // Still enough for the next rung: full at once, and the callback comes straight away.
    Bar().UpdateProgress(nullptr, CurrencyType::Diamond, RewardType::Currency, 300, 150, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Bar().EnoughTokensToClimb());
}

TEST_F(TokenProgressBar, TheEventsOwnFillShowsOnlyAsMuchAsTheBar) {
    Engine::Sprite* fill = Engine::Assets::Load<Engine::Sprite>("UI/Skin/Fill");
    Bar().Init(nullptr, nullptr, CurrencyType::GoldBar, RewardType::Currency, 25, 100, fill, nullptr, Color(1),
               Color(0, 0, 0, 1), 500, false);
    EXPECT_TRUE(IsShown("Bar/Track/Fill/Picture"));
    EXPECT_FALSE(IsShown("Bar/Track/Fill/Gradient"));
    EXPECT_FLOAT_EQ(Part<Engine::Image>("Bar/Track/Fill/Picture").FillAmount(), 0.25f);
}

TEST_F(TokenProgressBar, IsFullOnlyAtItsGoalAndNeverWithAGoalOfNothing) {
    // 99.9 of 100 catches a comparison that rounds. 0 of 0 must not count as full, although the
    // amount does reach the goal.
    const std::tuple<float, float, bool> cases[] = {{99.9f, 100, false}, {100, 100, true}, {0, 0, false}};
    for (const auto& [amount, goal, full] : cases) {
        Bar().InitSliderValues(amount, goal);
        EXPECT_EQ(Bar().EnoughTokensToClimb(), full) << amount << "/" << goal;
    }
}

TEST_F(TokenProgressBar, TheRewardDialogsFillWaitsASecondAndThenCountsUp) {
    ProgressBarControllerInitData data;
    data.CurrencyType = CurrencyType::GoldBar;
    data.PreviousTokensAmount = 200;
    data.RungTokensGoalAmount = 1500;
    Bar().UpdateProgress(data, 1250);
    // Just under a second the fill still stands at the previous 200. At 1.75 seconds it is on its
    // way, and by 2.75 it has arrived.
    RunFor(0.95f);
    EXPECT_EQ(Value(), 200);
    RunFor(0.8f);
    EXPECT_GT(Value(), 200);
    EXPECT_LT(Value(), 1250);
    RunFor(1);
    EXPECT_NEAR(Value(), 1250, 0.01);
    // Both amounts are grouped, the goal as much as the count.
    EXPECT_EQ(Label(), "1,250/1,500");
}

TEST_F(TokenProgressBar, TheRewardPictureIsTheRungsOwnThenItsCurrencysThenTheCards) {
    RungRewardImage& image = Part<RungRewardImage>("Bar/Reward/Picture");
    image.SetRungImage(nullptr, CurrencyType::None, RewardType::LuckyCards);
    EXPECT_TRUE(IsShown("Bar/Reward/Picture/Cards"));
    image.SetRungImage(nullptr, CurrencyType::GoldBar, RewardType::LuckyCards);
    EXPECT_TRUE(IsShown("Bar/Reward/Picture/Gold"));
    EXPECT_FALSE(IsShown("Bar/Reward/Picture/Cards"));
    // With no sprite, no currency and a reward other than cards, no choice is left, so the call
    // throws. SetIconAlpha likewise throws once DisableImage has taken the picture away.
    EXPECT_THROW(image.SetRungImage(nullptr, CurrencyType::None, RewardType::Character), Engine::Error);
    image.DisableImage();
    EXPECT_THROW(image.SetIconAlpha(0.5f), Engine::Error);
}

} // namespace

} // namespace Korvalen::Brisklane
