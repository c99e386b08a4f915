/*
 * Checks the extraction dialog's loot panel, the survival reward bar, the survival checkpoints and
 * the contest's buy buttons. The screen tests spawn content into Root, fetch components from it by
 * path through Part, call the controllers and read back active flags, texts and sprites. The
 * checkpoint test spawns no screen: it builds its objects by hand and drives them by editing the
 * run data that they read. Root must be set before the first call of Part, which searches from it.
 */
#include "data/modes/DailyContest.h"
#include "data/run/RunnerStateData.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/localization/L10n.h"
#include "modes/extraction/ExtractionModeRewardDisplayPortalController.h"
#include "runner/GameController.h"
#include "runner/placeables/obstacles/ContestCheckpoints.h"
#include "support/EngineTest.h"
#include "ui/run/contest/DailyContestScreens.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/widgets/KvProgressBar.h"

namespace Korvalen::Brisklane {
namespace {

/// Screens and placeables of the extraction event and the daily contest, on their content.
class ModeScreensTest : public EngineTest {
protected:
    // The path starts at a child of Root and has no leading slash, unlike the paths in the spawned
    // text.
    template <class T>
    T& Part(std::string_view path) {
        return Need(Need(Root->GetTransform().Find(path)).Owner().template GetComponent<T>());
    }

    Ref<Engine::SceneObject> Root;
};

TEST_F(ModeScreensTest, TheLootPanelShowsWhatTheRunHoldsAndNothingWhenItHoldsNone) {
    Root = Spawn("from: UI/Kit/Screen\n/Canvas/Content/Dialog: UI/Dialogs/ExtractionModeExtractingConfirmDialog");
    auto& portal = Part<ExtractionModeRewardDisplayPortalController>("Canvas/Content/Dialog/Panel/Loot");
    portal.SetActive(true);
    // Being switched on is not enough: with all four amounts at zero the panel hides itself.
    portal.SetAmount(0, 0, 0, 0);
    EXPECT_FALSE(portal.Owner().IsActiveSelf()) << "nothing to show, though it should be shown";

    // The second amount reaches the text of type 0 as "3", while type 1 has none and stays hidden
    // inside the visible panel.
    portal.SetAmount(120, 3, 0, 0);
    EXPECT_TRUE(portal.Owner().IsActiveSelf());
    EXPECT_TRUE(portal.GoldBrickRewardObj->IsActiveSelf());
    EXPECT_FALSE(portal.CharacterPartType1RewardObj->IsActiveSelf());
    EXPECT_EQ(portal.CharacterPartType0AmountText->Content(), "3");

    portal.SetActive(false);
    EXPECT_FALSE(portal.Owner().IsActiveSelf());
    // The amounts arrive while the panel is off. The later SetActive(true) shows it without
    // another SetAmount, so the controller has to remember them.
    portal.SetAmount(1, 1, 1, 1);
    EXPECT_FALSE(portal.Owner().IsActiveSelf()) << "values alone do not show a panel that should be hidden";
    portal.SetActive(true);
    EXPECT_TRUE(portal.Owner().IsActiveSelf());
}

// Values run 2, 3, 4 and so differ by slot: a text of "3x" can only come from the second reward.
// Every call makes new Reward objects.
RewardList Rewards(int count) {
    RewardList rewards;
    for (int index = 0; index < count; ++index) rewards.push_back(std::make_shared<Reward>("diamond", index + 2));
    return rewards;
}

TEST_F(ModeScreensTest, TheSurvivalBarPaysItsSlotsAtOneThreeAndFiveCheckpointsAndHidesThoseWithoutAPrize) {
    Root = Spawn("from: UI/Kit/Screen\n/Canvas/Content/Bar: UI/Run/ContestParts/SurvivalBar");
    SurvivalRewardBarController* bar = &Part<SurvivalRewardBarController>("Canvas/Content/Bar");
    // A slot's count is written as the player's language writes one.
    const Engine::Task<> texts = L10n::InitAsync(std::make_shared<ResourcesLocalizationLoader>(), "en");
    ASSERT_TRUE(RunUntil([&] { return texts.IsDone(); }));
    // The server's survival run of two prizes, the first checkpoint's and the third's: the last slot shows nothing,
    // not even once the run is through.
    ASSERT_NO_THROW(bar->SetRewards(Rewards(2)));
    // The flags are gathered into one vector, so that a failure prints the state of all the slots
    // together.
    std::vector<bool> shown;
    for (const auto& slot : bar->Rewards) shown.push_back(slot.Image->Owner().IsActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(bar->Rewards[1].TextAmount->Content(), "3x");
    // Five checkpoints pass every slot's threshold, so only the lack of a prize can keep the last
    // checkmark away.
    bar->SetSliderValue(5);
    EXPECT_FALSE(bar->Rewards[2].Checkmark->IsActiveSelf()) << "a checkmark on a slot without a prize";
    EXPECT_TRUE(bar->Rewards[1].Checkmark->IsActiveSelf());
    // The same bar is filled again: a slot hidden by a shorter list has to come back, here with
    // the third value, 2 + 2 = 4.
    bar->SetRewards(Rewards(3));
    EXPECT_TRUE(bar->Rewards[2].Image->Owner().IsActiveSelf());
    EXPECT_EQ(bar->Rewards[2].TextAmount->Content(), "4x");
    // A server's count in the millions is written short, so that it reads under its small picture.
    RewardList millions = Rewards(3);
    millions[0] = std::make_shared<Reward>("bar-gold", 1'500'000);
    bar->SetRewards(millions);
    EXPECT_EQ(bar->Rewards[0].TextAmount->Content(), "1.5Mx");
    bar->SetRewards(Rewards(3));
    // The slots' thresholds are 1, 3 and 5. A count of 2 has passed only the first, and 3 shows
    // that reaching a threshold exactly already counts.
    const struct {
        float Checkpoints;
        std::vector<bool> Passed;
    } cases[] = {
        {0, {false, false, false}}, {2, {true, false, false}}, {3, {true, true, false}}, {5, {true, true, true}}};
    for (const auto& step : cases) {
        bar->SetSliderValue(step.Checkpoints);
        std::vector<bool> passed;
        for (const auto& slot : bar->Rewards) passed.push_back(slot.Checkmark->IsActiveSelf());
        EXPECT_EQ(passed, step.Passed) << step.Checkpoints;
    }
    // The count goes back from 5 to 2, so the bar must also shrink: 2 of 5 checkpoints fill 0.4 of
    // it.
    bar->SetSliderValue(2);
    EXPECT_FLOAT_EQ(bar->ProgressBar->NormalizedValue(), 0.4f);
}

/// A survival checkpoint that tells what it would show.
struct ShownCheckpoint : SurvivalCheckpoint {
    using SurvivalCheckpoint::GetCheckpointReward;
};

TEST_F(ModeScreensTest, SurvivalCheckpointsShowTheOfferedRewardsOnceEach) {
    RunnerStateData run;
    const auto game = Engine::SceneObject::Create("Game")->AddComponent<GameController>();
    // The controller holds a plain pointer to the local run, so later edits of run take effect
    // without being assigned again.
    game->RunnerStateData = &run;
    const auto checkpoint = Engine::SceneObject::Create("Checkpoint")->AddComponent<ShownCheckpoint>();
    // This has to come before the offer is set below, while CurrentOfferData is still empty.
    EXPECT_THROW(checkpoint->GetCheckpointReward(), Engine::InvalidOperationError) << "no survival offer";

    auto offer = std::make_shared<SurvivalOfferData>();
    offer->RewardsList = {std::make_shared<Reward>("bar-gold", 500), std::make_shared<Reward>("diamond", 3),
                          std::make_shared<Reward>("dynamite", 10)};
    run.RaceData.CurrentOfferData = offer;
    std::vector<int> shown;
    // The count is of checkpoints already passed, so 0 asks about the first one. Rewards fall on
    // 0, 2 and 4, which are the bar's checkpoints one, three and five; those between give null.
    for (int passed = 0; passed < 5; ++passed) {
        run.RaceData.NumberOfSurvivalCheckpointPassed = passed;
        const auto reward = checkpoint->GetCheckpointReward();
        // Zero stands for no reward, which is unambiguous because no offered value is 0.
        shown.push_back(reward ? reward->Value : 0);
    }
    EXPECT_EQ(shown, (std::vector<int>{500, 0, 3, 0, 10}));
    // With two passed, this same reward of value 3 was offered in the loop above; once it is
    // listed as obtained the checkpoint gives null.
    offer->ObtainedRewards.push_back(offer->RewardsList[1]);
    run.RaceData.NumberOfSurvivalCheckpointPassed = 2;
    EXPECT_FALSE(checkpoint->GetCheckpointReward()) << "a reward obtained already is not offered again";
}

TEST_F(ModeScreensTest, TheContestsEntriesAreBoughtOnOrangeButtonsWhateverTheirDifficulty) {
    // Orange costs something; red would say that the hard trial closes the screen.
    Root = Spawn("from: Scenes/DailyContestSelection");
    // Returns the name of the sprite on the button's Face child, or "none" when it has no sprite,
    // so that the comparison fails with a readable name instead of following a null pointer.
    const auto tone = [&](std::string_view button) {
        const Engine::Sprite* face = Part<Engine::Image>(std::string(button) + "/Face").Sprite();
        return face ? face->Name : "none";
    };
    for (const char* card : {"Easy", "Medium", "Hard"})
        EXPECT_EQ(tone(std::string("Canvas/Content/TimeTrial/") + card + "/Buy"), "orange") << card;
    EXPECT_EQ(tone("Canvas/Content/Survival/Buy"), "orange");
}

} // namespace
} // namespace Korvalen::Brisklane
