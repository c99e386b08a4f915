/*
 * Gives the content checks small worlds that either pass or break one rule, and compares the error
 * text that comes back. Layouts, policies and libraries are added under Tests/ first and a world
 * that names them is loaded after, so the order of these steps matters. A check reports by
 * throwing a ContentError, which the fixture turns into a string, empty when nothing was thrown.
 * The route policy tests also write a built block's signature back into its policy, so that the
 * check takes it as trained on that block.
 */
#include "runner/world/TrackCheck.h"
#include "engine/core/Cast.h"

#include "bots/policy/GlobalRunnerPathTrainingConfig.h"
#include "bots/policy/RunnerPathBlockPolicy.h"
#include "bots/policy/RunnerPathPolicyText.h"
#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStage.h"
#include "runner/world/blocks/LevelBlockEntry.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "runner/world/pools/TemplatePoolsConfig.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

/// Worlds on the town's kit with stages of their own, and what the content check says of them.
class TrackCheckTest : public EngineTest {
protected:
    // Each row of a layout is a lane and each column is 5 units of track: Plain's 8 columns make
    // 40, Easy's 4 make 20. Easy is kept for unskilled users, and Jam fills every cell so that it
    // is refused as too crowded.
    TrackCheckTest() {
        AddContent("Tests/Layouts",
                   "type: Table\n"
                   "Plain: |\n  ..j.....\n  ......c.\n  ....o...\n"
                   "Easy:\n  OnlyEnableForUnskilledUsers: true\n  Lanes: |\n    ..j.\n    ....\n    ....\n"
                   "Jam: |\n  CCCCCCCCCC\n  CCCCCCCCCC\n  CCCCCCCCCC\n");
    }

    // Both stages and more are pasted into the world's text as they stand. A plain stage reads
    // [speed, [layouts], number of blocks], and more holds further top-level keys, such as a Kit
    // that replaces the town's.
    static WorldConfig& World(const std::string& name, const std::string& stages, const std::string& more = "") {
        AddContent("Tests/" + name,
                   fmt::format("from: Worlds/Town\nWorldName: {}\nStages: {}\n{}", name, stages, more));
        return Need(Engine::Assets::Load<WorldConfig>("Tests/" + name));
    }

    /// Empty when the check finds nothing.
    template <class Check>
    static std::string ErrorOf(Check check) {
        // Only a ContentError is turned into text; another exception leaves the helper and fails
        // the test. Where a world is built inside the check, an error from loading it would be
        // caught here too, which is why the tests compare the words and not just that something
        // was thrown.
        try {
            check();
        } catch (const Engine::ContentError& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(TrackCheckTest, RefusesStagesThatCannotBeDrawnFromOrBlocksThatWouldFailMidRun) {
    // Fine and ForBeginners both use Easy, but only Fine has Plain beside it. A stage whose blocks
    // are all for unskilled users leaves the other players nothing to draw, so ForBeginners is
    // refused.
    const struct {
        const char* Name;
        const char* Stages;
        const char* Error;
    } cases[] = {
        {"Fine", "[[12, [Tests/Layouts/Plain, Tests/Layouts/Easy], 5]]", ""},
        {"Bare", "[]", "Bare needs stages, each with blocks"},
        {"ForBeginners", "[[12, [Tests/Layouts/Easy], 5]]", "A stage of ForBeginners at speed 12 has no block that is"},
        {"Crowded", "[[12, [Tests/Layouts/Plain, Tests/Layouts/Jam], 5]]", "Orrin1_Jam is too crowded"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        const std::string error = ErrorOf([&] { TrackCheck::World(World(test.Name, test.Stages)); });
        // Only the start of the message is compared, so a row may give just its first words. An
        // empty expectation matches the start of any message, so the next line is what proves that
        // a row without an error really had none.
        EXPECT_EQ(error.substr(0, std::string_view(test.Error).size()), test.Error) << error;
        EXPECT_EQ(error.empty(), *test.Error == 0) << error;
    }
}

TEST_F(TrackCheckTest, RefusesATriggerTooCloseForItsObstacleToArriveInTime) {
    AddContent("Tests/Arena", "type: Table\nHurried: |\n  ......\n  ..;...\n  ......\n");
    // The worlds differ only in the trigger's distance before its obstacle and in the stage's
    // speed. The lead needed is the pull-out's time at that speed plus 2 units: 0.8 * 14 + 2 =
    // 13.2, which 14 covers, and 0.8 * 20 + 2 = 18, which it does not.
    const auto world = [](const std::string& name, const std::string& lead, int speed) {
        AddContent("Tests/" + name,
                   fmt::format("from: Worlds/Arena\nWorldName: {}\nKit: {{Legend: {{';': {{place: PullOut, members: "
                               "RedCar, Time: 0.8, TriggerPosition: [0, 0, {}], StartPosition: [-2.6, 0, 0]}}}}}}\n"
                               "Stages: [[{}, [Tests/Arena/Hurried], 3]]\n",
                               name, lead, speed));
        return &Need(Engine::Assets::Load<WorldConfig>("Tests/" + name));
    };
    // A pull-out takes 0.8 s: at speed 14 it needs 13.2 units of lead, at 20 it needs 18.
    EXPECT_EQ(ErrorOf([&] { TrackCheck::World(*world("InTime", "-14", 14)); }), "");
    EXPECT_EQ(ErrorOf([&] { TrackCheck::World(*world("Late", "-14", 20)); }),
              "Arena_Hurried at speed 20: a trigger stands 14 before its obstacle, and needs 18");
}

TEST_F(TrackCheckTest, FollowsTheRoutePolicyOfEachSpeedAndCallsItStaleOnceALetterOfItsBlockChanges) {
    // The policy is created before any world is loaded, under the name by which a block finds it:
    // the kit's prefix, the layout's name and the stage's speed, here Orrin1_, Route and 12.
    auto& policy = Engine::Assets::Create<RunnerPathBlockPolicy>("Tests/Policies/Orrin1_Route_12");
    const auto worldOf = [](const std::string& name, const std::string& lanes, int speed) -> WorldConfig& {
        AddContent("Tests/Routes" + name, "type: Table\nRoute: |\n" + lanes);
        return World(fmt::format("Routed{}{}", name, speed),
                     fmt::format("[[{}, [Tests/Routes{}/Route], 5]]", speed, name),
                     "Kit: {from: Worlds/Kit, Prefix: Orrin1_, RoutePolicies: Tests/Policies}");
    };
    // Asking the stage for its block is what builds the world's blocks, so the policy is looked up
    // here and not when the world is loaded.
    const auto blockOf = [](WorldConfig& world) -> const LevelBlockWithLane& {
        return *Engine::CastTo<LevelBlockWithLane>(
            world.Stages[0].LevelBlock()->LevelBlockItems.SelectionItems[0].ItemValue);
    };
    WorldConfig& trained = worldOf("A", "  ..j.\n  ....\n  ....\n", 12);
    const LevelBlockWithLane& block = blockOf(trained);
    ASSERT_EQ(block.PathPolicy, &policy);
    // The same layout at speed 13 looks for a policy of its own, finds none and runs without one.
    EXPECT_EQ(blockOf(worldOf("A", "  ..j.\n  ....\n  ....\n", 13)).PathPolicy, nullptr);

    // Marks the policy as trained on exactly this block, by the signature that the training
    // configuration derives from the block's layout. The check below passes only because the two
    // agree.
    policy.LevelBlockTrainingSignature =
        Engine::Assets::Require<GlobalRunnerPathTrainingConfig>("Data/RunnerPathTraining")
            .TrainingSignatureOf(block.RunnerPathLayoutSignature);
    EXPECT_EQ(ErrorOf([&] { TrackCheck::World(trained); }), "");
    // World B keeps the block's name and speed, so it finds the same policy, but its j has become
    // a c. The layout's signature is then another one, and the policy's no longer matches it.
    EXPECT_EQ(ErrorOf([&] { TrackCheck::World(worldOf("B", "  ..c.\n  ....\n  ....\n", 12)); }),
              "The route policy of Orrin1_Route at speed 12 is stale; retrain it with tools/scripts/train-routes.sh "
              "Orrin1_Route_12");
}

// The arena's bots compare a policy's table with the world's lanes and run without one built for others, so the check
// must too, whatever count the table itself claims.
TEST_F(TrackCheckTest, RefusesARoutePolicyWhoseArenaTableWasBuiltForOtherLanesThanTheWorlds) {
    const std::string shipped = RunnerPathPolicyText::Write(
        Engine::Assets::Require<RunnerPathBlockPolicy>("Policies/ArenaEasy_PadsAndBars_12"));
    // Makes a world whose only route policy is the shipped one with its lane count rewritten. Just
    // the digits between the key and the end of its line change; the table itself stays as it was
    // shipped.
    const auto worldWithTableFor = [&](int lanes) -> WorldConfig& {
        std::string text = shipped;
        const std::string count = "SerializedOABotRuntimeTableActiveLaneCount ";
        const size_t at = text.find(count) + count.size();
        text.replace(at, text.find('\n', at) - at, std::to_string(lanes));
        const std::string name = fmt::format("For{}", lanes);
        // Each lane count has its own policy directory, layout file and world name, so the two
        // calls share no content.
        Engine::Assets::AddFile("Tests/Policies" + name + "/Orrin1_Route_12.policy", text);
        AddContent("Tests/Routes" + name, "type: Table\nRoute: |\n  ..j.\n  ....\n  ....\n");
        WorldConfig& world =
            World("Tabled" + name, fmt::format("[[12, [Tests/Routes{}/Route], 5]]", name),
                  fmt::format("Kit: {{from: Worlds/Kit, Prefix: Orrin1_, RoutePolicies: Tests/Policies{}}}", name));
        auto& block = *Engine::CastTo<LevelBlockWithLane>(
            world.Stages[0].LevelBlock()->LevelBlockItems.SelectionItems[0].ItemValue);
        // The shipped policy was trained on an arena block. Giving it this block's signature keeps
        // it from being refused as stale, so that the lane count is the only thing left to
        // complain of.
        Need(block.PathPolicy).LevelBlockTrainingSignature =
            Engine::Assets::Require<GlobalRunnerPathTrainingConfig>("Data/RunnerPathTraining")
                .TrainingSignatureOf(block.RunnerPathLayoutSignature);
        return world;
    };
    // The layout has three rows, so a table for 3 lanes fits the world and one for 1 lane does
    // not.
    EXPECT_EQ(ErrorOf([&] { TrackCheck::World(worldWithTableFor(3)); }), "");
    EXPECT_EQ(
        ErrorOf([&] { TrackCheck::World(worldWithTableFor(1)); }),
        "The route policy of Orrin1_Route at speed 12 in TabledFor1: Path policy 'Orrin1_Route_12' OA bot runtime "
        "table was built for 1 lane(s); expected 3.");
}

// A letter's template comes from a library entry that takes parameters, and that one from another: a change to either
// is a change to the block.
TEST_F(TrackCheckTest, CallsARoutePolicyStaleOnceALibraryEntryThatTakesParametersBeneathALetterChanges) {
    // Writes the library anew and loads a world under a new name, so that each signature is worked
    // out from the values of its own call. The letter ' places the kit's Post, which comes from
    // the library's Post, which comes from Body: depth changes the middle step and bodyLength the
    // deepest.
    const auto signatureWith = [](const std::string& name, const std::string& bodyLength, const std::string& depth) {
        AddContent("Tests/Kinds", fmt::format("library:\n"
                                              "  Body:\n"
                                              "    params: {{length: 1}}\n"
                                              "    from: Placeables/Kinds/Solid\n"
                                              "    with: {{model: Models/Traffic/Barrier, length: {}}}\n"
                                              "  Post:\n"
                                              "    params: {{height: 0.5}}\n"
                                              "    from: ./Body\n"
                                              "    Obstacle: {{ObstacleSize: [1.1, $height, {}]}}\n",
                                              bodyLength, depth));
        const WorldConfig& world =
            World(name, "[[12, [Tests/Routes/Route], 5]]",
                  "Kit: {from: Worlds/Kit, Prefix: Orrin1_, Templates: {Post: {from: Tests/Kinds/Post, with: {height: "
                  "0.6}}}, Legend: {\"'\": {place: Post}}}");
        return Engine::CastTo<LevelBlockWithLane>(
                   world.Stages[0].LevelBlock()->LevelBlockItems.SelectionItems[0].ItemValue)
            ->RunnerPathLayoutSignature;
    };
    // Each world made by signatureWith names this layout, so it is added before the first call.
    AddContent("Tests/Routes", "type: Table\nRoute: |\n  ..'.\n  ....\n  ....\n");
    const std::string trained = signatureWith("Trained", "1", "1");
    // The same values under another world name give the same signature: the world's name is no
    // part of it, and the differences below come from the library alone.
    EXPECT_EQ(signatureWith("Again", "1", "1"), trained);
    EXPECT_NE(signatureWith("Deeper", "1", "1.2"), trained);
    EXPECT_NE(signatureWith("Longer", "1.2", "1"), trained);
}

// The way up is 60 long, its camera out of the subway 40 into it, and each plain block 40 long: with the road drawn 100
// ahead, the way back of a visit of two blocks would be generated 20 units into it, while the camera still climbs.
TEST_F(TrackCheckTest, RefusesAVisitSoShortThatItsWayBackComesIntoViewOnTheWayUp) {
    const std::string wayUp = "SmallTransitionStage: [14, Blocks/Transitions/SubwayExit]\n";
    // A plain block is 40 long. Roomy's stages have three blocks each, 120 units, and pass one by
    // one; Cramped's second has two, 80 units, and fails. Left only after all stages, Sewer counts
    // 1 + 2 blocks, 120 units, and passes, while Pit counts 1 + 1, 80 units, and fails at its last
    // stage's speed.
    const struct {
        const char* Name;
        const char* Stages;
        bool IsLeftAfterEachStage;
        const char* Error;
    } cases[] = {
        {"Roomy", "[[14, [Tests/Layouts/Plain], 3], [18, [Tests/Layouts/Plain], 3]]", true, ""},
        {"Cramped", "[[14, [Tests/Layouts/Plain], 3], [18, [Tests/Layouts/Plain], 2]]", true,
         "Cramped is too short at speed 18: its way back would come into view 20 units into the visit, before the "
         "camera is out of the subway at 40"},
        // The robber's sewer is left after all of its stages, which together are long enough.
        {"Sewer", "[[14, [Tests/Layouts/Plain], 1], [18, [Tests/Layouts/Plain], 2]]", false, ""},
        {"Pit", "[[14, [Tests/Layouts/Plain], 1], [18, [Tests/Layouts/Plain], 1]]", false,
         "Pit is too short at speed 18"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        const WorldConfig& world = World(test.Name, test.Stages, wayUp);
        const std::string error = ErrorOf([&] { TrackCheck::WayUp(world, test.IsLeftAfterEachStage); });
        EXPECT_EQ(error.substr(0, std::string_view(test.Error).size()), test.Error) << error;
        EXPECT_EQ(error.empty(), *test.Error == 0) << error;
    }
}

// A track's length is its blocks' count times one block's length: Plain is 40 long and Easy 20.
TEST_F(TrackCheckTest, RefusesATrackOfBlocksOfDifferentLengths) {
    EXPECT_EQ(ErrorOf([&] {
                  TrackCheck::OneLengthPerStage(World(
                      "Mixed", "[[12, {Order: Sequential, Normal: [Tests/Layouts/Plain, Tests/Layouts/Easy]}, 2]]"));
              }),
              "Mixed at speed 12: Orrin1_Plain is 40 long and Orrin1_Easy is 20, but a track's blocks must be of one "
              "length");
    // Each stage is a track of its own.
    EXPECT_EQ(ErrorOf([&] {
                  // Both stages run at speed 12, so this also shows that blocks are compared
                  // within a stage and not across all stages of one speed.
                  TrackCheck::OneLengthPerStage(
                      World("Tracks", "[[12, [Tests/Layouts/Plain], 2], [12, [Tests/Layouts/Easy], 2]]"));
              }),
              "");
}

TEST_F(TrackCheckTest, FindsAPlaceableWithoutAPool) {
    UniverseConfig universe;
    universe.MainWorld = &World("Unpooled", "[[12, [Tests/Layouts/Plain], 5]]");
    // A configuration without worlds or pools, so that the first placeable looked up is already
    // missing.
    const TemplatePoolsConfig nothingPooled;
    EXPECT_EQ(ErrorOf([&] { TrackCheck::Pools(universe, nothingPooled); }), "A placeable of Orrin1_Van has no pool");

    // Naming the world is enough: its pools follow from what its blocks place. The path is the one
    // under which World added it above.
    AddContent("Tests/Pools", "type: TemplatePoolsConfig\nWorlds: [Tests/Unpooled]\n");
    EXPECT_EQ(ErrorOf([&] { TrackCheck::Pools(universe, *Engine::Assets::Load<TemplatePoolsConfig>("Tests/Pools")); }),
              "");
}

} // namespace
} // namespace Korvalen::Brisklane
