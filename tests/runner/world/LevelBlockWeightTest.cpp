#include "data/run/RunnerStateData.h"
#include "engine/scene/SceneObject.h"
#include "runner/GameController.h"
#include "runner/world/blocks/LevelBlockBase.h"
#include "runner/world/personalization/RunnerPersonalizationManager.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

/// A run whose optional easy blocks are for a skill of at most 0.5, weighed as if one run in five failed on them.
class LevelBlockWeightTest : public EngineTest {
protected:
    LevelBlockWeightTest() {
        Game = Engine::SceneObject::Create("Game")->AddComponent<GameController>();
        Game->RunnerStateData = &Run;
        Run.PersonalizationWeightPower = 2;
        Run.SkillLevelMaxValueForOptionalLevelBlocks = 0.5f;
        Run.ArtificialOptionalLevelBlocksFailRate = 0.2f;
    }

    RunnerStateData Run;
    Ref<GameController> Game;
};

TEST_F(LevelBlockWeightTest, TheLessSkilledTheRunnerTheMoreTheBlocksThatRarelyFailWeigh) {
    constexpr float Lowest = 0.2f;
    const struct {
        float FailRate;
        bool Optional;
        float Skill;
        bool InterpolateFirst;
        double Weight;
    } cases[] = {
        {-1, false, 0.3f, false, 7},   // unrated: its own weight
        {0.6f, false, 0, false, 0.25}, // half the lowest block's pass rate, squared
        {0.6f, false, 1, false, 1},    // a skilled runner meets every block alike
        {0.6f, false, 0.5f, false, 0.625}, {0.6f, false, 0.5f, true, 0.5625}, {Lowest, false, 0.1f, false, 1},
        {0.9f, true, 0.5f, false, 1}, // an optional block takes the run's fail rate, not its own
        {0.9f, true, 0.6f, false, 0}, // and is not offered above the skill limit
        {-1, true, 0.7f, false, 0},
    };
    for (const auto& test : cases) {
        Run.RunSkill = test.Skill;
        RunnerPersonalizationManager::Current().CurrentInterpolateBeforeApplyingWeightPower = test.InterpolateFirst;
        LevelBlockBase block;
        block.AnalyticsFailRate = test.FailRate;
        block.OnlyEnableForUnskilledUsers = test.Optional;
        EXPECT_NEAR(block.PersonalizedWeight(Lowest, 7), test.Weight, 1e-6)
            << test.FailRate << (test.Optional ? " optional" : "") << " at skill " << test.Skill;
    }
}

} // namespace
} // namespace Korvalen::Brisklane
