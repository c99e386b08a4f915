#include "runner/placeables/obstacles/Subway.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStreamingController.h"
#include "runner/world/pools/TemplatePoolManager.h"
#include "support/EngineTest.h"

#include <set>

namespace Korvalen::Brisklane {
namespace {

/// Counts the runner's ways in, instead of taking him down.
struct CountingSubway : Subway {
    int Entered = 0;

    void OnSubwayEntered() override { ++Entered; }
};

/// A run controller with only what a subway asks of it: the run's data, a universe of a main street and three side
/// worlds, the world the runner is in, and his kinematics.
class SubwayTest : public EngineTest {
protected:
    SubwayTest() {
        Main = World("orrin1", 0);
        for (int index = 1; index <= 3; ++index) Sides.push_back(World(fmt::format("side{}", index), index));
        Universe.MainWorld = Main;

        Game = Engine::SceneObject::Create("Game")->AddComponent<GameController>();
        Game->RunnerStateData = &Run;
        Game->UniverseConfig = &Universe;
        Game->WorldStreamingController->CurrentWorldConfig = Main;
        Game->CharacterPathKinematics = Engine::SceneObject::Create("Runner")->AddComponent<CharacterPathKinematics>();
        Pools = Engine::SceneObject::Create("Pools")->AddComponent<TemplatePoolManager>();
        Run.MainWorld = Main;
        StartIn(Main);
    }

    static WorldConfig* World(const std::string& name, int signIndex) {
        auto& world = Engine::Assets::Create<WorldConfig>();
        world.WorldName = name;
        world.WorldSignRendererIndex = signIndex;
        return &world;
    }

    void StartIn(WorldConfig* world) {
        Game->StartWorld = world;
        Game->LastLoadedSideWorld = nullptr;
    }

    void Offer(std::initializer_list<WorldConfig*> worlds) {
        Run.AvailableSideWorldsForTransition.Clear();
        for (WorldConfig* world : worlds) Run.AvailableSideWorldsForTransition.Add(world);
    }

    /// The worlds that a hundred subways lead to.
    std::set<std::string> Destinations(WorldConfig* lastLoaded) {
        std::set<std::string> names;
        for (int draw = 0; draw < 100; ++draw) {
            Game->LastLoadedSideWorld = lastLoaded;
            names.insert(Game->SelectRandomSideWorldOnSubwaySpawn()->WorldName);
        }
        return names;
    }

    /// A subway with a sign for each world, in the runner's own world, at `x`.
    template <class Kind = Subway>
    Ref<Kind> Spawn(float x = 0) {
        const auto subway = Engine::SceneObject::Create("Subway")->AddComponent<Kind>();
        for (int index = 0; index <= 3; ++index) {
            const auto sign = Engine::SceneObject::Create(fmt::format("Sign{}", index));
            sign->GetTransform().SetParent(&subway->GetTransform());
            subway->SignRenderers.push_back(sign->AddComponent<Engine::MeshRenderer>());
        }
        subway->GetTransform().SetPosition({x, 0, 30});
        subway->OnSpawn(*Pools);
        return subway;
    }

    std::vector<int> SignsShown(const Subway& subway) const {
        std::vector<int> shown;
        for (int index = 0; index < std::ssize(subway.SignRenderers); ++index) {
            if (subway.SignRenderers[index]->IsEnabled()) shown.push_back(index);
        }
        return shown;
    }

    UniverseConfig Universe;
    RunnerStateData Run;
    WorldConfig* Main = nullptr;
    std::vector<WorldConfig*> Sides;
    Ref<GameController> Game;
    Ref<TemplatePoolManager> Pools;
};

TEST_F(SubwayTest, WithNoSideWorldUnlockedASubwayCannotChooseOne) {
    Offer({});
    EXPECT_THROW(
        {
            try {
                Game->SelectRandomSideWorldOnSubwaySpawn();
            } catch (const Engine::InvalidOperationError& error) {
                EXPECT_STREQ(error.what(), "No unlocked side world on subway spawn! - should have a side world "
                                           "unlocked before spawning a subway!");
                throw;
            }
        },
        Engine::InvalidOperationError);
}

TEST_F(SubwayTest, FromTheMainStreetASubwayLeadsToAnyUnlockedWorldButTheLastOne) {
    Offer({Sides[0], Sides[1], Sides[2]});
    EXPECT_EQ(Destinations(Sides[0]), (std::set<std::string>{"side2", "side3"}));
    EXPECT_EQ(Destinations(nullptr), (std::set<std::string>{"side1", "side2", "side3"}));

    // The one it chose is the last one for the next subway.
    Game->LastLoadedSideWorld = Sides[0];
    WorldConfig* chosen = Game->SelectRandomSideWorldOnSubwaySpawn();
    EXPECT_EQ(Game->LastLoadedSideWorld, chosen);

    // With only the last one unlocked, it leads there again.
    Offer({Sides[1]});
    EXPECT_EQ(Destinations(Sides[1]), (std::set<std::string>{"side2"}));
}

TEST_F(SubwayTest, ARunFromASideWorldsYardLeadsBackToItAtTheChanceForTheNumberOfWorldsUnlocked) {
    StartIn(Sides[0]);
    Offer({Sides[0], Sides[1], Sides[2]});
    const struct {
        std::vector<float> Chances;
        WorldConfig* LastLoaded;
        std::set<std::string> Expected;
    } cases[] = {
        // Three worlds unlocked: the third chance counts.
        {{0, 0, 1}, Sides[1], {"side1"}},
        {{1, 1, 0}, Sides[1], {"side3"}},
        // Never back to the start world twice in a row, whatever the chance.
        {{1, 1, 1}, Sides[0], {"side2", "side3"}},
        // A list too short for the count lends its last chance.
        {{0, 1}, nullptr, {"side1"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("chances {}", fmt::join(test.Chances, " ")));
        Universe.LastWorldSpawnChance = test.Chances;
        EXPECT_EQ(Destinations(test.LastLoaded), test.Expected);
    }
}

TEST_F(SubwayTest, WhenNoOtherWorldIsLeftTheStartWorldIsChosen) {
    // Two unlocked: one was loaded last, the other is the start world.
    StartIn(Sides[0]);
    Offer({Sides[0], Sides[1]});
    Universe.LastWorldSpawnChance = {0, 0};
    EXPECT_EQ(Destinations(Sides[1]), (std::set<std::string>{"side1"}));

    // A run whose main world is not the universe's never leads back to its start.
    Run.MainWorld = Sides[2];
    Offer({Sides[0], Sides[1], Sides[2]});
    Universe.LastWorldSpawnChance = {1, 1, 1};
    EXPECT_EQ(Destinations(Sides[1]), (std::set<std::string>{"side3"}));
}

TEST_F(SubwayTest, AnEntranceShowsTheSignOfItsWorldAndAnExitShowsNoneAndBecomesTheActiveSubway) {
    Offer({Sides[1]});
    const auto entrance = Spawn();
    EXPECT_EQ(entrance->SideWorld, Sides[1]);
    EXPECT_EQ(SignsShown(*entrance), std::vector<int>{2});
    EXPECT_EQ(entrance->SourceWorldName, "orrin1");
    EXPECT_NE(Game->CurrentActiveSubway.Get(), entrance.Get());

    Game->CharacterPathKinematics->AscendFromSubway = true;
    const auto exit = Spawn();
    EXPECT_EQ(exit->SideWorld, nullptr);
    EXPECT_TRUE(SignsShown(*exit).empty());
    EXPECT_EQ(Game->CurrentActiveSubway.Get(), exit.Get());
}

TEST_F(SubwayTest, ARunnerCrossingIntoTheSubwaysLaneRunsOverItAndOneInItsLaneGoesDown) {
    Offer({Sides[0]});
    CharacterPathKinematics& runner = *Game->CharacterPathKinematics;
    const struct {
        float SubwayX;
        bool ChangingLane;
        int Lane;
        bool Enters;
    } cases[] = {
        {1.25f, false, 2, true},
        {1.25f, true, 1, false},
        {1.25f, true, 2, true},
        {-1.25f, true, 0, true},
        {-1.25f, true, 1, false},
        {0, true, 1, true},
        {0, true, 0, false},
        {0, false, 1, true},
        // Only a lane change in progress is asked which lane it is in.
        {-1.25f, false, 1, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("subway at {}, runner in lane {}{}", test.SubwayX, test.Lane,
                                 test.ChangingLane ? ", changing lane" : ""));
        Game->CurrentActiveSubway = nullptr;
        runner.ChangingLane = test.ChangingLane;
        runner.CurrentLane = test.Lane;
        const auto subway = Spawn<CountingSubway>(test.SubwayX);
        subway->OnCustomTriggerEnter(*subway);
        EXPECT_EQ(subway->Entered, test.Enters ? 1 : 0);
        EXPECT_EQ(Game->CurrentActiveSubway.Get() == subway.Get(), test.Enters);
    }
}

TEST_F(SubwayTest, AnEntranceLeftBehindRecordsTheDetourOfferedAndTheExitMarksItVisited) {
    Offer({Sides[2]});
    auto& detours = Run.WorldDetourEventsDataList;
    Spawn()->OnDeSpawn(*Pools);
    ASSERT_EQ(detours.Count(), 1);
    EXPECT_EQ(detours[0].SourceId, "orrin1");
    EXPECT_EQ(detours[0].DetourId, "side3");
    EXPECT_FALSE(detours[0].Visited);

    // Passed over in the jetpack's flight: nothing.
    Game->CharacterPathKinematics->CurrentJumpMode = JumpMode::Jetpack;
    Spawn()->OnDeSpawn(*Pools);
    EXPECT_EQ(detours.Count(), 1);
    Game->CharacterPathKinematics->CurrentJumpMode = JumpMode::Normal;

    // Climbed out of in the side world: the last detour was taken.
    Game->WorldStreamingController->CurrentWorldConfig = Sides[2];
    Game->CharacterPathKinematics->AscendFromSubway = true;
    Spawn()->OnDeSpawn(*Pools);
    ASSERT_EQ(detours.Count(), 1);
    EXPECT_TRUE(detours[0].Visited);
}

} // namespace
} // namespace Korvalen::Brisklane
