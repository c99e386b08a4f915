/*
 * Asks the boss fight and the robber fight at the end of the chase for their decisions without
 * playing either. For the boss fight, each test writes the stage and the win flag straight into
 * the run's data, then calls the controller, which reads them through the game controller. What a
 * hit does, what the end pays and how leaving the world closes the fight are thus checked apart.
 * The robber fight's tests use the shipped chase controller and reward configuration to turn taps
 * into hits, hits into stars and stars into rewards.
 */
#include "data/common/DefaultGridConfig.h"
#include "data/run/RunnerConfiguration.h"
#include "data/run/RunnerStateData.h"
#include "engine/core/Cast.h"
#include "engine/scene/SceneObject.h"
#include "platform/native/Publishing.h"
#include "runner/GameController.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/bossfight/BossFightController.h"
#include "runner/world/bossfight/TruckPlane.h"
#include "runner/world/controllers/RacoonChaseWorldController.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

using Outcome = BossFightController::HitOutcome;

/// A rig with no body to show or hide, parked off the road as it stands before and after a fight.
struct ParkedRig : TruckPlane {
    // Takes the place of TruckPlane's own OnCreated, which is not called, so the two engine loops'
    // persistence is all that gets set up here.
    void OnCreated() override {
        AudioEventTruckEngineLoop.IsPersistent = AudioEventPlaneEngineLoop.IsPersistent = true;
    }
};

/// The fight on a run controller with only the run's data and tuning: no runner, robber or HUD, so that what the fight
/// decides can be asked without playing it.
class BossFightTest : public EngineTest {
protected:
    // Wires by hand the references that the fight follows: from the fight to its rig and its game
    // controller, and from there to the run's data and tuning.
    BossFightTest() {
        Game = Engine::SceneObject::Create("Game")->AddComponent<GameController>();
        Game->RunnerStateData = &Run;
        Game->RunnerConfiguration = &Tuning;
        Fight = Engine::SceneObject::Create("Fight")->AddComponent<BossFightController>();
        Fight->TruckPlane = Engine::SceneObject::Create("Rig")->AddComponent<ParkedRig>();
        Fight->GameController = Game;
    }

    /// The health left after `bombs` of the shipped damage from full health.
    float After(int bombs) const {
        // Not held at zero, so enough bombs give a negative health. The rows below that use it
        // need a damage a little under 5 if full health is 100: at 4.8, ten bombs leave 52 and
        // eleven 47.2, twenty leave 4 and twenty-one -0.8.
        return BossFightController::MaxHealth - static_cast<float>(bombs) * Tuning.BossFight.BombDamage;
    }

    std::vector<std::string> FightEvents() const {
        std::vector<std::string> stages;
        for (const AnalyticsEvent& event : Run.AnalyticsEvents) {
            // An event without a P2 is kept as an empty string, so it still upsets the comparison
            // instead of vanishing from it.
            if (event.GroupId == "run-info" && event.EventId == "boss-fight") stages.push_back(event.P2.value_or(""));
        }
        return stages;
    }

    // Turns rewards into pairs that can be compared and printed, in the order of the list. The
    // first number of a CheckpointReward is left out, so a mistake there would not show.
    static std::vector<std::pair<CurrencyType, int>> Paid(std::span<const CheckpointReward> rewards) {
        std::vector<std::pair<CurrencyType, int>> paid;
        for (const CheckpointReward& reward : rewards) paid.emplace_back(reward.Reward, reward.Value);
        return paid;
    }

    // The game controller holds the addresses of these two. Standing above the Refs, they are
    // destroyed after them.
    RunnerStateData Run;
    RunnerConfiguration Tuning;
    Ref<GameController> Game;
    Ref<BossFightController> Fight;
};

TEST_F(BossFightTest, TheTruckTurnsIntoAPlaneAtTheEleventhBombAndThePlaneFallsAtTheTwentyFirst) {
    using enum BossFightStage;
    // An Expected of {} means that the hit starts no stage and destroys nothing. Health is what
    // remains after the hit, not before it.
    const struct {
        const char* Name;
        std::optional<BossFightStage> Stage;
        float Health;
        Outcome Expected;
        bool PlaneWon = false;
    } cases[] = {
        {"10 bombs on the truck", Truck, After(10), {}},
        {"11 bombs on the truck", Truck, After(11), {.StartsPlaneStage = true}},
        {"half health on the truck", Truck, 50, {.StartsPlaneStage = true}},
        {"half health on the plane", Plane, 50, {}},
        {"20 bombs on the plane", Plane, After(20), {}},
        {"21 bombs on the plane", Plane, After(21), {.DestroysPlane = true}},
        {"none left on the plane", Plane, 0, {.DestroysPlane = true}},
        // One strong bomb ends both stages at once.
        {"from full to nothing on the truck", Truck, -1, {.StartsPlaneStage = true, .DestroysPlane = true}},
        // A plane already destroyed is not destroyed again.
        {"another bomb after the win", std::nullopt, After(22), {}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // Both fields are written for each row, so no row depends on the stage or win that an
        // earlier one left.
        Run.BossFightData.CurrentStage = test.Stage;
        Run.BossFightData.DidWinPlaneStage = test.PlaneWon;
        const Outcome outcome = Fight->OutcomeOfHit(test.Health);
        EXPECT_EQ(outcome.StartsPlaneStage, test.Expected.StartsPlaneStage);
        EXPECT_EQ(outcome.DestroysPlane, test.Expected.DestroysPlane);
    }
}

TEST_F(BossFightTest, AWonFightPaysFiveHundredGoldAndThreeDiamondsALostPlaneTwoHundredAndOneUpToAnEmptyEntry) {
    // Only this flag chooses between the two lists here. The amounts are those of a default
    // RunnerConfiguration, as the fixture loads none.
    Run.BossFightData.DidWinPlaneStage = true;
    EXPECT_EQ(Paid(Fight->EndRewards()),
              (std::vector<std::pair<CurrencyType, int>>{{CurrencyType::GoldBar, 500}, {CurrencyType::Diamond, 3}}));
    Run.BossFightData.DidWinPlaneStage = false;
    EXPECT_EQ(Paid(Fight->EndRewards()),
              (std::vector<std::pair<CurrencyType, int>>{{CurrencyType::GoldBar, 200}, {CurrencyType::Diamond, 1}}));

    // An entry with nothing in it, or no currency, ends the list.
    for (const CheckpointReward empty :
         {CheckpointReward{1, 0, CurrencyType::Dynamite}, CheckpointReward{1, 5, CurrencyType::None}}) {
        // The diamond after the empty entry could be paid, so its absence shows that the list
        // stops there and does not merely skip the entry. The win flag is still false, which is
        // why the losing list is the one to change.
        Tuning.BossFight.BossFightLosePlaneRewards = {
            {1, 200, CurrencyType::GoldBar}, empty, {1, 1, CurrencyType::Diamond}};
        EXPECT_EQ(Paid(Fight->EndRewards()), (std::vector<std::pair<CurrencyType, int>>{{CurrencyType::GoldBar, 200}}));
    }
}

TEST_F(BossFightTest,
       LeavingTheWorldInTheTruckStageEndsTheFightWithNoLandingInThePlaneStageLandsTheRunnerForHisReward) {
    const struct {
        const char* Name;
        std::optional<BossFightStage> Stage;
        bool PlaneWon;
        std::vector<std::string> Events;
        bool Lands;
    } cases[] = {
        // In this order: nothing here ends a landing once it has begun.
        {"truck", BossFightStage::Truck, false, {"truck"}, false},
        {"after the win", std::nullopt, true, {}, false},
        {"plane", BossFightStage::Plane, false, {"plane"}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // One fight serves all rows, so the events of the row before must go first.
        Run.AnalyticsEvents.Clear();
        Run.BossFightData.CurrentStage = test.Stage;
        Run.BossFightData.DidWinPlaneStage = test.PlaneWon;
        // Any count but 0 would do: it makes a reset visible.
        Run.BossFightData.BossFightBombsShot = 12;

        Fight->EndBossFightSequence();
        EXPECT_EQ(FightEvents(), test.Events);
        EXPECT_EQ(Fight->IsPlayerLandingWithJetpack(), test.Lands);
        EXPECT_FALSE(Run.BossFightData.CurrentStage);
        // A bomb still in flight strikes nothing now.
        const float health = Fight->CurrentHealth;
        Fight->DealDamageToTruckPlane();
        EXPECT_EQ(Fight->CurrentHealth, health);
        // Covers two things at once. Ending a running stage sets the count back to 0, and the late
        // bomb does not raise it to 1. With no stage running, no event is sent and the 12 stays.
        EXPECT_EQ(Run.BossFightData.BossFightBombsShot, test.Events.empty() ? 12 : 0);
    }
}

/// The robber fight at the end of the chase, as the sewer sets it, with the shipped rewards.
class RobberFightTest : public EngineTest {
protected:
    // Both members refer to the loaded assets themselves, not to copies, so a test that wrote to
    // them would change the shipped values for whoever reads them next.
    RacoonChaseWorldController& Chase = Engine::Need(Engine::CastTo<RacoonChaseWorldController>(
        &(*Engine::Assets::Require<WorldConfig>("Worlds/Chase").DefaultWorldController)));
    const RaccoonFightRewardConfig& Rewards =
        *Engine::Assets::Require<DefaultGridConfig>("Data/DefaultGridConfig").RaccoonFightRewardConfig;
};

TEST_F(RobberFightTest, ATapCountsOneHitButThreeWithAMouseOnceTheHammerIsTaught) {
    using Enterprise::StoreGroup;
    // Three points need both conditions. The first row has the store group without the tutorial,
    // the last two the tutorial without the store group.
    const struct {
        bool TutorialDone;
        StoreGroup Group;
        int Points;
    } cases[] = {
        {false, StoreGroup::GooglePlayPc, 1},
        {true, StoreGroup::GooglePlayPc, 3},
        {true, StoreGroup::GooglePlay, 1},
        {true, StoreGroup::AppStore, 1},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(RacoonChaseWorldController::HitPointsOfTap(test.TutorialDone, test.Group), test.Points)
            << test.TutorialDone << " " << static_cast<int>(test.Group);
    }
}

TEST_F(RobberFightTest, FortyEightyAndAHundredHitsEarnOneTwoAndThreeStarsAndEachPaysItsOwnReward) {
    // Hits come in pairs around each threshold, which belongs to the higher reward: 79 is still
    // one star, 80 is two. The 102 stands for overshooting, as a tap worth three takes 99 hits to
    // 102.
    const struct {
        int Hits;
        StarReward Stars;
        int Gold, Diamonds, Dynamite;
    } cases[] = {
        {0, StarReward::None, 0, 0, 0},          {39, StarReward::None, 0, 0, 0},
        {40, StarReward::OneStar, 100, 0, 0},    {79, StarReward::OneStar, 100, 0, 0},
        {80, StarReward::TwoStar, 200, 1, 0},    {99, StarReward::TwoStar, 200, 1, 0},
        {100, StarReward::ThreeStar, 400, 2, 2}, {102, StarReward::ThreeStar, 400, 2, 2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} hits", test.Hits));
        const StarReward stars = Chase.StarsForHits(test.Hits);
        EXPECT_EQ(stars, test.Stars);
        const auto* reward = RacoonChaseWorldController::RewardForStars(Rewards, stars);
        // No stars must give a null reward and any star a real one. It has to be an ASSERT, since
        // the lines below dereference the pointer.
        ASSERT_EQ(reward == nullptr, stars == StarReward::None);
        if (!reward) continue;
        EXPECT_EQ(reward->GoldBars, test.Gold);
        EXPECT_EQ(reward->Diamonds, test.Diamonds);
        EXPECT_EQ(reward->Dynamites, test.Dynamite);
    }

    // The thresholds are the world's to set.
    auto& other = Engine::Assets::Create<RacoonChaseWorldController>();
    // Set on a controller of its own, so the shipped chase keeps its 40, 80 and 100.
    other.FirstRewardHitCount = 10;
    other.SecondRewardHitCount = 20;
    other.ThirdRewardHitCount = 30;
    EXPECT_EQ(other.StarsForHits(9), StarReward::None);
    EXPECT_EQ(other.StarsForHits(10), StarReward::OneStar);
    EXPECT_EQ(other.StarsForHits(20), StarReward::TwoStar);
    EXPECT_EQ(other.StarsForHits(30), StarReward::ThreeStar);
}

} // namespace
} // namespace Korvalen::Brisklane
