/*
 * Checks how ObstacleArenaController sets up an arena's bots: their mix of strengths, random
 * seeds, lanes and the choice of whom to eliminate. The fixture owns the managers and the
 * configuration, and the tests call Init with bot and lane counts before asking for anything but a
 * seed, which comes from a static method.
 */
#include "modes/arena/ObstacleArenaController.h"

#include "bots/policy/GlobalRunnerPathTrainingConfig.h"
#include "data/modes/ObstacleArenaConfiguration.h"
#include "engine/core/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "support/EngineTest.h"

#include <cstdint>

namespace Korvalen::Brisklane {
namespace {

class ObstacleArenaControllerTest : public EngineTest {
protected:
    ObstacleArenaControllerTest() {
        // Arena points at Config, so Strengths can change the ratios in place before each Init.
        Arena.GlobalObstacleArenaConfig = &Config;
        Controller = Engine::SceneObject::Create("Arena")->AddComponent<ObstacleArenaController>();
    }

    /// How many of each strength, in the order smart, normal, dummy.
    std::array<int, 3> Strengths(int bots, float smart, float normal, float dummy) {
        Config.SmartBotRatio = smart;
        Config.NormalBotRatio = normal;
        Config.DummyBotRatio = dummy;
        Controller->Init(Characters, Characters3D, Arena, bots, 3, 1.25f);
        // The enum value is the index, so smart, normal and dummy must be 0, 1 and 2; at() throws
        // on a value past the end.
        std::array<int, 3> counts{};
        for (const RunnerPathBotStrength strength : Controller->CreateBotStrengthAssignments(bots))
            ++counts.at(static_cast<size_t>(strength));
        return counts;
    }

    GlobalObstacleArenaConfig Config;
    CharacterManager Characters;
    Character3DManager Characters3D;
    ObstacleArenaManager Arena;
    Ref<ObstacleArenaController> Controller;
};

TEST_F(ObstacleArenaControllerTest, StrengthsAreSharedOutByLargestRemainders) {
    // The shares are 3.5, 2.1 and 1.4: whole parts 3, 2 and 1 leave one bot, which goes to the
    // largest remainder, smart.
    EXPECT_EQ(Strengths(7, 0.5f, 0.3f, 0.2f), (std::array{4, 2, 1}));
    EXPECT_EQ(Strengths(3, 1, 1, 1), (std::array{1, 1, 1}));
    EXPECT_EQ(Strengths(2, 0, 0, 0), (std::array{2, 0, 0})) << "no ratios: all smart";
    EXPECT_EQ(Strengths(4, -1, 0, 1), (std::array{0, 0, 4})) << "a negative ratio counts as none";
    // The shares are 4.5, 6 and 4.5; the one bot left over goes to smart, which wins the tie with
    // dummy.
    EXPECT_EQ(Strengths(15, 0.3f, 0.4f, 0.3f), (std::array{5, 6, 4}));
    EXPECT_TRUE(Controller->CreateBotStrengthAssignments(0).empty());

    // The order is shuffled by the shared random source.
    Config.SmartBotRatio = Config.DummyBotRatio = 1;
    Config.NormalBotRatio = 0;
    Controller->Init(Characters, Characters3D, Arena, 12, 3, 1.25f);
    // A fixed seed makes the shuffle repeatable; with another, six smart and six dummy bots could
    // by chance come out sorted and fail the check.
    Engine::Random::Seed(3);
    const auto first = Controller->CreateBotStrengthAssignments(12);
    std::vector<RunnerPathBotStrength> sorted = first;
    std::ranges::sort(sorted);
    EXPECT_NE(first, sorted);
}

TEST_F(ObstacleArenaControllerTest, EachBotsSeedWrapsRoundIn32Bits) {
    const auto expected = [](int runSeed, int botIndex) {
        // Unsigned arithmetic wraps where a signed product could overflow, which is undefined.
        // Seed 1 and bot 0 give 397 * 397 = 157609 before the last exclusive-or.
        const uint32_t mixed = (static_cast<uint32_t>(runSeed) * 397u ^ static_cast<uint32_t>(botIndex)) * 397u;
        return static_cast<int32_t>(mixed ^ 73244475u);
    };
    for (const auto [seed, bot] :
         {std::pair{1, 0}, std::pair{2147483646, 14}, std::pair{123456789, 3}, std::pair{-5, 2}, std::pair{5409091, 7}})
        EXPECT_EQ(ObstacleArenaController::CreateBotRandomSeed(seed, bot), expected(seed, bot)) << seed;
    EXPECT_EQ(ObstacleArenaController::CreateBotRandomSeed(1, 0), (397 * 397) ^ 73244475);
}

TEST_F(ObstacleArenaControllerTest, BotsFillTheLanesFromTheRightWrappingRound) {
    Controller->Init(Characters, Characters3D, Arena, 5, 3, 1.25f);
    std::vector<int> lanes;
    for (int i = 0; i < 5; ++i) lanes.push_back(Controller->GetBotLane(i));
    // The lane is lanes - 1 - bot % lanes: with three lanes, bot 3 gets 2 - 0 = 2.
    EXPECT_EQ(lanes, (std::vector{2, 1, 0, 2, 1}));
    Controller->Init(Characters, Characters3D, Arena, 2, 1, 1.25f);
    EXPECT_EQ(Controller->GetBotLane(1), 0);
}

TEST_F(ObstacleArenaControllerTest, NoBotIsChosenForEliminationWhenThereAreNone) {
    Controller->Init(Characters, Characters3D, Arena, 4, 3, 1.25f);
    // Starts as a non-null address that is never dereferenced here, so the null check below proves
    // the failed call cleared it.
    ObstacleArenaBotPathKinematics* bot = reinterpret_cast<ObstacleArenaBotPathKinematics*>(this);
    EXPECT_FALSE(Controller->TryGetNextBotForScheduledElimination(bot));
    EXPECT_EQ(bot, nullptr);
    EXPECT_FALSE(Controller->TryGetFallbackBotForScheduledElimination(bot));
    EXPECT_EQ(Controller->PendingScheduledEliminationCount(), 0);
}

} // namespace
} // namespace Korvalen::Brisklane
