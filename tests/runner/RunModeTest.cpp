#include "runner/RunMode.h"

#include "engine/core/Enum.h"
#include "engine/core/Error.h"

#include <gtest/gtest.h>

namespace Korvalen::Brisklane {
namespace {

struct Expected {
    RunnerMode Kind;
    IntroType Intro;
    bool IsEndless;
    bool IsRaceLike;
    bool IsUnattended;
    bool CountsAsRun;
    bool ContinuesOnNewBlock;
    bool OffersSaveMe;
    bool UsesExtraLives;
};

// What the run used to decide by comparing modes, one row per kind.
constexpr std::array Modes{
    Expected{RunnerMode::InfiniteRun, IntroType::Short, true, false, false, true, false, true, true},
    Expected{RunnerMode::Race, IntroType::Multiplayer, false, true, false, true, false, true, true},
    Expected{RunnerMode::TimeTrial, IntroType::Multiplayer, false, true, false, true, false, true, true},
    Expected{RunnerMode::Survival, IntroType::Multiplayer, false, true, false, true, false, false, true},
    Expected{RunnerMode::FloorIsLava, IntroType::None, false, false, false, true, true, true, false},
    Expected{RunnerMode::Extraction, IntroType::Multiplayer, false, false, false, true, false, true, true},
    Expected{RunnerMode::ObstacleArena, IntroType::Short, false, false, false, false, false, true, false},
    Expected{RunnerMode::PathTraining, IntroType::None, false, false, true, true, false, false, true},
};

TEST(RunModeTest, EachKindHasItsOwnRules) {
    for (const Expected& expected : Modes) {
        SCOPED_TRACE(Engine::EnumName(expected.Kind));
        const RunMode& mode = RunMode::Of(expected.Kind);
        EXPECT_EQ(mode.Kind(), expected.Kind);
        EXPECT_EQ(mode.Intro(), expected.Intro);
        EXPECT_EQ(mode.IsEndless(), expected.IsEndless);
        EXPECT_EQ(mode.IsRaceLike(), expected.IsRaceLike);
        EXPECT_EQ(mode.IsUnattended(), expected.IsUnattended);
        EXPECT_EQ(mode.CountsAsRun(), expected.CountsAsRun);
        EXPECT_EQ(mode.ContinuesOnNewBlock(), expected.ContinuesOnNewBlock);
        EXPECT_EQ(mode.OffersSaveMe(), expected.OffersSaveMe);
        EXPECT_EQ(mode.UsesExtraLives(), expected.UsesExtraLives);
        EXPECT_EQ(mode.ShowsSaveMeTutorial(), expected.UsesExtraLives);
        EXPECT_EQ(mode.AllowsBanner(), expected.Kind != RunnerMode::FloorIsLava);
    }
}

TEST(RunModeTest, AValueThatNamesNoKindIsRefused) {
    EXPECT_THROW(RunMode::Of(static_cast<RunnerMode>(std::size(Modes))), Engine::OutOfRangeError);
    EXPECT_THROW(RunMode::Of(static_cast<RunnerMode>(-1)), Engine::OutOfRangeError);
}

} // namespace
} // namespace Korvalen::Brisklane
