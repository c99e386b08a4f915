/*
 * Checks which tracked objects count as jumped over, first the static lane rules with plain
 * numbers, then the tracker itself against a game with one mission. A landing is the moment of
 * counting: the tracker compares the lanes and z of the landing with the cars it follows and
 * reports to the mission, which here just records the calls. A car stays followed until it is
 * counted, landed on, untracked or forgotten, so the order of calls in each test matters.
 */
#include "runner/kinematics/JumpOverTracker.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "modes/missions/BaseMissionController.h"
#include "runner/GameController.h"
#include "runner/placeables/CollidableObject.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/blocks/ExtrudeMeshData.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

// A jump between neighbouring lanes, such as 1 to 0, has no lane strictly between, so neither the
// lane left nor the lane reached counts. From 2 to 0, lane 1 does. Land comes before Jump in the
// rows, as in the call.
TEST(JumpOverTrackerRulesTest, AnObjectCountsInTheLaneOfAStraightJumpOrStrictlyBetweenTheLanesOfADiagonalOne) {
    const struct {
        int Land, Jump, Object;
        bool Over;
    } cases[] = {
        {1, 1, 1, true},  {1, 1, 0, false}, {0, 0, 0, true},  {0, 2, 1, true},  {2, 0, 1, true},
        {1, 0, 1, false}, {1, 0, 0, false}, {0, 2, 0, false}, {0, 2, 2, false}, {2, 1, 1, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Jump << " to " << test.Land << " over " << test.Object);
        EXPECT_EQ(JumpOverTracker::CheckJumpOver(test.Land, test.Jump, test.Object), test.Over);
    }
}

TEST(JumpOverTrackerRulesTest, AnObjectsLaneIsTheNearestClampedIntoTheRoadWithHalvesToEven) {
    const struct {
        float X;
        int Lanes, Lane;
    } cases[] = {
        {0, 3, 1},  {-1.25f, 3, 0}, {1.25f, 3, 2}, {0.6f, 3, 1},    {0.7f, 3, 2},   {0.625f, 3, 2}, {-0.625f, 3, 0},
        {-9, 3, 0}, {9, 3, 2},      {0, 1, 0},     {-0.625f, 2, 0}, {0.625f, 2, 1}, {0, 2, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.X << " of " << test.Lanes);
        EXPECT_EQ(JumpOverTracker::GetObjectLaneIndex(test.X, 1.25f, test.Lanes), test.Lane);
    }
}

/// Writes down what it was told was jumped over.
class JumpCounter : public MissionController<MissionConfig> {
public:
    std::vector<MissionModifier> Jumped;

    void JumpedOver(MissionModifier modifier) override { Jumped.push_back(modifier); }
    void ResetProgress() override {}
    void Save() override {}
    std::string MissionShortName() const override { return "jumps"; }

protected:
    void RefreshMissionTypeProgress() override {}
};

/// The shipped town, with one mission and a red car that stands in a lane from z 20 to 24.
class JumpOverTrackerTest : public EngineTest {
protected:
    // The game is given a plain pointer to Run, so Run must outlive its use. It is declared before
    // Game and is therefore destroyed after that reference.
    JumpOverTrackerTest() {
        Game = Engine::SceneObject::Create("Game")->AddComponent<GameController>();
        Game->RunnerStateData = &Run;
        Run.CurrentMissions[0] = Counter;
        Game->WorldStreamingController->CurrentWorldConfig = Engine::Assets::Load<WorldConfig>("Worlds/Town");
    }

    Ref<CollidableObject> Car(int lane, float z = 20) {
        const float width = Game->CurrentWorld().ExtrudeMeshData->ExtrudeMeshWidth;
        const auto car = Engine::SceneObject::Create("Car")->AddComponent<CollidableObject>();
        car->Mission = MissionModifier::RedCar;
        car->ObstacleSize = {0, 1.5f, 4};
        // Lane 1 is the middle of the road: lanes 0, 1 and 2 come out at -width, 0 and +width.
        car->GetTransform().SetPosition({(static_cast<float>(lane) - 1) * width, 0, z});
        Tracker.Track(car);
        return car;
    }

    void Land(int jumpLane, int landLane, float z, bool onObject = false) {
        Tracker.OnLand({.JumpLane = jumpLane, .LandLane = landLane, .Z = z, .OnObject = onObject}, *Game);
    }

    int Counted() const { return static_cast<int>(Counter->Jumped.size()); }

    RunnerStateData Run;
    const std::shared_ptr<JumpCounter> Counter = std::make_shared<JumpCounter>();
    Ref<GameController> Game;
    JumpOverTracker Tracker;
};

TEST_F(JumpOverTrackerTest, ACarCountsOnceWhenJumpedOverAndNotWhenPassedOnTheGroundOrLandedOn) {
    Car(1);
    Land(1, 1, 18);
    EXPECT_EQ(Counted(), 0) << "landed before it";
    // At z 22 the runner is within the car's 20 to 24. Landing on it ends the tracking, which is
    // why the landing at 26 finds nothing.
    Land(1, 1, 22, true);
    EXPECT_EQ(Counted(), 0) << "landed on its roof";
    Land(1, 1, 26);
    EXPECT_EQ(Counted(), 0) << "it was landed on, so it is no longer followed";

    Car(1, 40);
    Land(0, 0, 46);
    EXPECT_EQ(Counted(), 0) << "passed in another lane";
    Land(1, 1, 47);
    EXPECT_EQ(Counted(), 1) << "still followed after being passed, and then jumped over";
    EXPECT_EQ(Counter->Jumped.at(0), MissionModifier::RedCar);
    Land(1, 1, 48);
    EXPECT_EQ(Counted(), 1) << "counted once";
}

TEST_F(JumpOverTrackerTest, ADiagonalJumpCountsWhatItCrosses) {
    Car(1);
    // Lane 1 is the lane landed in, not one crossed, so the car is not counted and stays followed
    // for the jump from 0 to 2.
    Land(0, 1, 30);
    EXPECT_EQ(Counted(), 0);
    Land(0, 2, 31);
    EXPECT_EQ(Counted(), 1);
}

TEST_F(JumpOverTrackerTest, ACarThatGoesDuringTheJumpIsCountedAtTheLandingButOneThatWentBeforeItIsNot) {
    const auto before = Car(0);
    Tracker.Untrack(before, false, Game->CurrentWorld());
    const auto during = Car(1);
    Tracker.OnJump();
    // With true the car is remembered for the coming landing, with false, as above, it is dropped
    // at once. OnJump must come first, because it empties what was remembered.
    Tracker.Untrack(during, true, Game->CurrentWorld());
    Land(1, 1, 30);
    EXPECT_EQ(Counted(), 1);
    Land(0, 0, 31);
    EXPECT_EQ(Counted(), 1);

    // The next jump forgets what went during the one before.
    Car(2);
    Tracker.Untrack(Car(2, 60), true, Game->CurrentWorld());
    Tracker.OnJump();
    Land(1, 1, 30);
    EXPECT_EQ(Counted(), 1);
}

TEST_F(JumpOverTrackerTest, AfterAFlightWhatIsBehindIsForgotten) {
    Car(1);
    Car(1, 60);
    // Without this the landing at 35 would count the car at 20 to 24. The one at 60 lies ahead of
    // 30, stays followed and is counted at 70.
    Tracker.ForgetBehind(30);
    Land(1, 1, 35);
    EXPECT_EQ(Counted(), 0);
    Land(1, 1, 70);
    EXPECT_EQ(Counted(), 1);
}

} // namespace
} // namespace Korvalen::Brisklane
