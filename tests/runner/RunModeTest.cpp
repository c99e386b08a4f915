/*
 * Holds the rules of each runner mode as a table and compares RunMode's answers with it. The first
 * test walks the rows and asks every question that has a column, plus two whose answers follow
 * from the row. The second turns the questions round and lists the modes that say yes. The last
 * checks that values outside the table's range throw.
 */
#include "runner/RunMode.h"

#include "engine/core/Enum.h"
#include "engine/core/Error.h"

#include <gtest/gtest.h>

#include <vector>

namespace Korvalen::Brisklane {
namespace {

// The rows below fill these members by position, and most are bool, so a changed order here would
// compile and quietly swap the rules.
struct Expected {
    RunnerMode Kind;
    IntroType Intro;
    bool IsEndless;
    bool RunsForFinishLine;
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
        // Adds the mode's name to a failure, which would otherwise show only the loop's line.
        SCOPED_TRACE(Engine::EnumName(expected.Kind));
        const RunMode& mode = RunMode::Of(expected.Kind);
        EXPECT_EQ(mode.Kind(), expected.Kind);
        EXPECT_EQ(mode.Intro(), expected.Intro);
        EXPECT_EQ(mode.IsEndless(), expected.IsEndless);
        EXPECT_EQ(mode.RunsForFinishLine(), expected.RunsForFinishLine);
        EXPECT_EQ(mode.IsUnattended(), expected.IsUnattended);
        EXPECT_EQ(mode.CountsAsRun(), expected.CountsAsRun);
        EXPECT_EQ(mode.ContinuesOnNewBlock(), expected.ContinuesOnNewBlock);
        EXPECT_EQ(mode.OffersSaveMe(), expected.OffersSaveMe);
        EXPECT_EQ(mode.UsesExtraLives(), expected.UsesExtraLives);
        // Has no column, because the answer equals UsesExtraLives for all eight modes. A mode that
        // breaks this needs a column of its own.
        EXPECT_EQ(mode.ShowsSaveMeTutorial(), expected.UsesExtraLives);
        EXPECT_EQ(mode.AllowsBanner(), expected.Kind != RunnerMode::FloorIsLava);
    }
}

// The kinds for which each question of the course is true; every other kind answers false.
TEST(RunModeTest, TheCourseOfEachKind) {
    using enum RunnerMode;
    // Takes a pointer to one of RunMode's const questions and asks it of each row's mode. The
    // result follows the order of Modes, so the expected lists must be written in that order too.
    const auto kindsWhere = [](bool (RunMode::*question)() const) {
        std::vector<RunnerMode> kinds;
        for (const Expected& row : Modes) {
            if ((RunMode::Of(row.Kind).*question)()) kinds.push_back(row.Kind);
        }
        return kinds;
    };
    EXPECT_EQ(kindsWhere(&RunMode::IsOnFixedTrack), (std::vector{Race, TimeTrial, Survival, Extraction}));
    EXPECT_EQ(kindsWhere(&RunMode::HasVanAndCheckpoints), (std::vector{InfiniteRun, FloorIsLava}));
    EXPECT_EQ(kindsWhere(&RunMode::HasCheckpointRewards),
              (std::vector{InfiniteRun, Race, TimeTrial, Survival, ObstacleArena, PathTraining}));
    EXPECT_EQ(kindsWhere(&RunMode::ShowsHelmet), (std::vector{InfiniteRun, FloorIsLava, Extraction}));
    EXPECT_EQ(kindsWhere(&RunMode::KeepsCameraOnCrash), (std::vector{Survival, FloorIsLava}));
    EXPECT_EQ(kindsWhere(&RunMode::HasOpponents), (std::vector{Race}));
    EXPECT_EQ(kindsWhere(&RunMode::ContinuesWithTickets), (std::vector{ObstacleArena}));
}

TEST(RunModeTest, AValueThatNamesNoKindIsRefused) {
    // With eight rows this is the value 8, one past the last mode as long as the modes count up
    // from zero and each has its row. A new mode without a row makes this check fail.
    EXPECT_THROW(RunMode::Of(static_cast<RunnerMode>(std::size(Modes))), Engine::OutOfRangeError);
    EXPECT_THROW(RunMode::Of(static_cast<RunnerMode>(-1)), Engine::OutOfRangeError);
}

} // namespace
} // namespace Korvalen::Brisklane
