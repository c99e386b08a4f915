/*
 * Drives the extraction mode's block generator and writes the stages it picks as a string of
 * letters, so that whole runs can be compared at a glance. Start matches the generator to the
 * world, starts the run and then hands over the stage configuration. After that, each block takes
 * three steps: ask for the stage, get a block from it, and report that block back. The tutorial
 * flags in the run's data, which the generator reaches through the game controller, decide whether
 * tutorial blocks come up.
 */
#include "runner/world/generation/ExtractionModeWorldGenerator.h"
#include "engine/scene/SceneObject.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/blocks/LevelBlockEntry.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

using Stage = ExtractionModeStage;

/// The generator on the extraction world, asked for blocks the way the world update asks for them.
class ExtractionModeWorldGeneratorTest : public EngineTest {
protected:
    ExtractionModeWorldGeneratorTest() {
        Game = Engine::SceneObject::Create("Game")->AddComponent<GameController>();
        Game->RunnerStateData = &Run;
        Game->CharacterPathKinematics = Engine::SceneObject::Create("Runner")->AddComponent<CharacterPathKinematics>();
        // The generator needs a game controller when it is built, so it waits in an optional until
        // the one above is ready.
        Generator.emplace(*Game);
    }

    void Start(std::map<Stage, ExtractionStageConfig> stages) {
        // A failure here leaves only Start, not the test that called it, so later failures may
        // stem from this one.
        ASSERT_TRUE(Generator->MatchGenerator(RunnerMode::Extraction, &World));
        Generator->OnStartRun();
        Generator->SetGenerationConfig(std::move(stages));
    }

    /// The next block, named by the stage it came from: V for the van's, 1 to 3, P for a point, J for a jackpot, T for
    /// the tutorial's jackpot.
    char Next() {
        // Stages are told apart by address, so this must stay a reference: a copy would match none
        // of the world's stages.
        WorldStage& stage = Need(Generator->GetNextWorldStage());
        LevelBlockWithLane* block = Generator->CustomLevelBlockGeneration()
                                        ? Generator->GetNextLevelBlock(stage)
                                        : AsBlockWithLane(Need(stage.LevelBlock()).GetLevelBlock(World.WorldName));
        Generator->PostLevelBlockGenerated(block);
        Blocks.push_back(block);
        if (&stage == &World.VanStage) return 'V';
        for (int index = 0; index < 3; ++index)
            if (&stage == &World.Stages.at(index)) return static_cast<char>('1' + index);
        // The distance from the first checkpoint stage picks the letter. This relies on the stages
        // lying in the order point, jackpot, tutorial jackpot, and on the van and the numbered
        // stages having been ruled out above.
        return "PJT"[&stage - World.CheckpointStages.data()];
    }
    std::string Generate(int count) {
        std::string kinds;
        for (int block = 0; block < count; ++block) kinds += Next();
        return kinds;
    }

    WorldConfig& World = Engine::Assets::Require<WorldConfig>("Worlds/Extraction");
    RunnerStateData Run;
    Ref<GameController> Game;
    std::optional<ExtractionModeWorldGenerator> Generator;
    std::vector<LevelBlockWithLane*> Blocks;
};

TEST_F(ExtractionModeWorldGeneratorTest, TurnsOfBlocksEndInPointsAndTheThirdStageLastsWithItsFirstJackpot) {
    Run.IsExtractionJackpotTutorialDone = false;
    // The pairs are blocks in a turn and number of turns, with -1 for no end. Two turns of three
    // give 111P111P, and after the van and both stages the T stands at index 17.
    Start({{Stage::Stage1, {3, 2}}, {Stage::Stage2, {3, 2}}, {Stage::Stage3, {3, -1}}});
    // A fixed seed makes the sixty blocks repeatable, which the search for a J at the end depends
    // on.
    Generator->Random() = Engine::RandomSource(7);
    const std::string kinds = Generate(60);
    // The jackpots count as blocks of their turn.
    EXPECT_EQ(kinds.substr(0, 18), "V111P111P222P222PT") << kinds;
    // Starts at 1 because the T just before index 18 already counts towards the first turn of
    // three.
    int sincePoint = 1;
    for (size_t index = 18; index < kinds.size(); ++index) {
        if (kinds[index] == 'P') {
            EXPECT_EQ(sincePoint, 3) << kinds;
            sincePoint = 0;
            continue;
        }
        ++sincePoint;
        EXPECT_NE(kinds[index], 'T') << kinds;
        if (kinds[index] == 'J') EXPECT_EQ(kinds[index - 1], '3') << "only after a block that ends no turn: " << kinds;
    }
    EXPECT_NE(kinds.find('J'), std::string::npos) << "this seed draws a jackpot: " << kinds;
}

TEST_F(ExtractionModeWorldGeneratorTest, AStageWithoutEndOrWithoutLayoutAndJackpotsOnlyInTheThirdStage) {
    Run.IsExtractionJackpotTutorialDone = true;
    Start({{Stage::Stage1, {2, -1}}});
    EXPECT_EQ(Generate(10), "V11P11P11P");

    // The same generator is started again and begins anew at the van.
    Start({{Stage::Stage3, {4, -1}}});
    EXPECT_EQ(Generate(4), "V123") << "a stage that the event leaves out lasts one block";
    int jackpots = 0;
    for (int block = 0; block < 2000; ++block) jackpots += Next() == 'J';
    // Each turn is four blocks and a point, so 2000 blocks hold about 400 turns. Three blocks in
    // each end no turn, and 3% of those 1200 is about 36, well inside the limits.
    EXPECT_GT(jackpots, 20);
    EXPECT_LT(jackpots, 80) << "about 3% of the blocks that end no turn";
}

TEST_F(ExtractionModeWorldGeneratorTest, APointIsTheTutorialsUntilItIsDoneAndItsNameSaysWhatItPays) {
    Run.IsExtractionPointTutorialDone = false;
    Start({{Stage::Stage1, {1, -1}}});
    // With one block to a turn this is V1P, which puts the point at index 2. The two blocks after
    // it are 1P, with the next point at index 4.
    Generate(3);
    EXPECT_TRUE(Blocks[2]->Name.find("Tutorial_") != std::string::npos) << Blocks[2]->Name;
    Run.IsExtractionPointTutorialDone = true;
    Generator->OnLevelBlockExited(Blocks[2]);
    EXPECT_EQ(Run.ExtractionPointBlockCountPlayerPassed, 1);
    Generate(2);
    EXPECT_TRUE(Blocks[4]->Name.find("Point_") != std::string::npos) << Blocks[4]->Name;

    // The reward is read from what follows "Point_", whatever stands before it. A reward's exact
    // name or a known number counts; wrong case, nothing at all or an unknown number falls back to
    // diamonds.
    const std::pair<const char*, ExtractionPointRewardType> names[] = {
        {"Extraction_Point_GoldBricks", ExtractionPointRewardType::GoldBricks},
        {"Point_Helmet", ExtractionPointRewardType::Helmet},
        {"Point_DoubleBricks", ExtractionPointRewardType::DoubleBricks},
        {"Point_2", ExtractionPointRewardType::Magnet},
        {"Point_goldbricks", ExtractionPointRewardType::Diamonds},
        {"Point_", ExtractionPointRewardType::Diamonds},
        {"Point_9", ExtractionPointRewardType::Diamonds},
    };
    for (const auto& [name, reward] : names)
        EXPECT_EQ(ExtractionModeWorldGenerator::RewardOfBlockName(name), reward) << name;
}

// Measures along z from the first curve's start to the last one's end, so bends add nothing. The
// path must have at least one curve.
float LengthOf(const LevelBlockWithLane& block) {
    const auto& curves = block.ParametricCurveSection.CurvePaths.at(1).Curves2;
    return curves.back()->EndPoint.z - curves.front()->StartPoint.z;
}

TEST_F(ExtractionModeWorldGeneratorTest, EveryBlockOfAStageHasOneLength) {
    for (WorldStage* stage : {&World.Stages.at(0), &World.Stages.at(1), &World.Stages.at(2)}) {
        const auto blocks = Need(stage->LevelBlock()).AllBlocks();
        ASSERT_FALSE(blocks.empty());
        for (const LevelBlockWithLane* block : blocks)
            EXPECT_FLOAT_EQ(LengthOf(*block), LengthOf(*blocks.front())) << block->Name;
    }
}

} // namespace
} // namespace Korvalen::Brisklane
