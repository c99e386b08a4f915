#include "engine/canvas/graphics/Image.h"
#include "ui/run/bossfight/RaccoonFightUiController.h"
#include "ui/toolkit/ToolkitFixture.h"

namespace Korvalen::Brisklane {
namespace {

/// The shipped panel of the robber fight, with the HUD's animator that shows and hides it.
class FightPanelTest : public ToolkitFixture {
protected:
    FightPanelTest() {
        LoadLanguage("en");
        Show("RunnerUiAnimationController: {Animator: .}\n"
             "Animator: {Controller: UI/Run/HudAnimator}\n"
             "/Fight: {from: UI/Run/Fight, RaccoonFightUiController: {RunnerUiAnimationController: ..}}");
        Panel = Root->GetTransform().Find("Fight")->GetComponent<RaccoonFightUiController>();
        // Where the chase puts the first two rewards: 40 and 80 hits of 100.
        Panel->OnRobberFightStart(0.4f, 0.8f);
        Frames();
    }

    /// The rewards whose big star shows, and whose small stars all have the achieved look.
    std::vector<int> Lit() const {
        std::vector<int> lit;
        for (int index = 0; index < std::ssize(Panel->Rewards); ++index) {
            const bool big = Panel->BigStars.at(index)->IsActiveInHierarchy();
            int achieved = 0;
            for (const auto& star : Panel->Rewards[index].Stars)
                achieved += star->StarImage->Sprite() == star->RewardAchievedSprite;
            EXPECT_TRUE(achieved == 0 || achieved == std::ssize(Panel->Rewards[index].Stars)) << index;
            EXPECT_EQ(big, achieved > 0) << index;
            if (big) lit.push_back(index);
        }
        return lit;
    }

    Engine::Rect Where(std::string_view path) const { return OnScreen("Fight/" + std::string(path)); }

    Ref<RaccoonFightUiController> Panel;
};

TEST_F(FightPanelTest, EachRewardLightsAsTheBarReachesItsMarkAndAHitPastTwoMarksLightsOnlyTheHigher) {
    const struct {
        float Progress;
        std::vector<int> Lit;
    } steps[] = {{0, {}}, {0.39f, {}}, {0.4f, {0}}, {0.79f, {0}}, {0.8f, {0, 1}}, {0.99f, {0, 1}}, {1, {0, 1, 2}}};
    for (const auto& step : steps) {
        Panel->SetProgress(step.Progress);
        Frames();
        EXPECT_EQ(Lit(), step.Lit) << step.Progress;
    }

    // A new fight starts dark; one hit from nothing to the end lights the last reward alone.
    Panel->OnRobberFightStart(0.4f, 0.8f);
    Frames();
    EXPECT_EQ(Lit(), std::vector<int>{});
    Panel->SetProgress(1);
    Frames();
    EXPECT_EQ(Lit(), std::vector<int>{2});
    EXPECT_TRUE(Panel->IsRacoonChaseFightInProgress());
    Panel->OnRobberFightEnd();
    EXPECT_FALSE(Panel->IsRacoonChaseFightInProgress());
}

TEST_F(FightPanelTest, EveryMarkAndItsBigStarStayOverTheBarBelowTheTitleAndApartFromEachOther) {
    for (const float progress : {0.4f, 0.8f, 1.0f}) Panel->SetProgress(progress);
    Frames(30);
    ASSERT_EQ(Lit(), (std::vector<int>{0, 1, 2}));

    const Engine::Rect bar = Where("Bar");
    const Engine::Rect title = Where("Panel/Title");
    const char* rewards[] = {"Bar/One", "Bar/Two", "Bar/Three"};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(rewards[index]);
        for (const std::string& part : {std::string(rewards[index]), std::string(rewards[index]) + "/Big"}) {
            const Engine::Rect shown = Where(part);
            EXPECT_GE(shown.x, bar.x) << part;
            EXPECT_LE(shown.Max().x, bar.Max().x) << part;
            EXPECT_FALSE(shown.Overlaps(title)) << part;
        }
        if (index + 1 < 3) EXPECT_LE(Where(rewards[index]).Max().x, Where(rewards[index + 1]).x);
    }
    // The first two stand over their ticks.
    EXPECT_NEAR(Where("Bar/One").Center().x, Where("Bar/TickOne").Center().x, 4);
    EXPECT_NEAR(Where("Bar/Two").Center().x, Where("Bar/TickTwo").Center().x, 4);
}

} // namespace
} // namespace Korvalen::Brisklane
