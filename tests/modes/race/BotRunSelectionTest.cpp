/*
 * Checks how bots are matched to recorded runs: which range of runs a bot may draw from, how a
 * player's time becomes a ranking, and which sets of runs the content check refuses. Runs are
 * ordered from slowest to fastest, so a higher index means a harder opponent. Most numbers here
 * are indices into that order, with both ends of a range included.
 */
#include "modes/race/BotRunSelection.h"

#include "engine/core/Error.h"

#include <gtest/gtest.h>
#include <memory>

namespace Korvalen::Brisklane {
namespace {

using namespace BotRunSelection;

/// Runs from the slowest to the fastest, one second apart, from 80 s down.
struct Track {
    explicit Track(int count) {
        for (int index = 0; index < count; ++index) {
            Runs.push_back(std::make_unique<BotRun>());
            Runs.back()->Time = 80'000 - index * 1000;
            Pointers.push_back(Runs.back().get());
        }
    }
    // Owns the runs; Pointers refers to the same objects, which stay where they are when this
    // vector grows. A Track must therefore outlive whatever was given its Pointers.
    std::vector<std::unique_ptr<BotRun>> Runs;
    std::vector<BotRun*> Pointers;
};

TEST(BotRunSelectionTest, HistoryAndStreaksBendTheRange) {
    struct Case {
        float Ranking;
        int Bot, Wins, Losses;
        Range Expected;
    } cases[] = {
        {0, 0, 0, 0, {7, 10}},     // a first race: bot 0 from the middle
        {0, 1, 0, 0, {0, 4}},      // the others from the slowest fifth
        {0.5f, 0, 5, 0, {16, 20}}, // five wins: bot 0 among the fastest fifth
        {0.5f, 1, 5, 0, {3, 9}},   // but not the others
        {0.5f, 0, 0, 3, {0, 6}},   // three losses: everyone from the slowest 30 %
        {0.5f, 1, 0, 3, {0, 6}},
    };
    for (const Case& test : cases) {
        // With 21 runs the last index is 20, so a fifth is 4 places and 30 % is 6: the slowest
        // fifth is {0, 4}, the fastest {16, 20}. The {3, 9} passed in comes back when no rule
        // applies.
        EXPECT_EQ(AdjustBotSelection(21, test.Ranking, test.Bot, {3, 9}, test.Wins, test.Losses), test.Expected)
            << test.Ranking << " " << test.Bot << " " << test.Wins << " " << test.Losses;
    }
}

TEST(BotRunSelectionTest, TheDifficultyShiftsTheReferenceTime) {
    const Track track(11);
    // Ranking 0.5 refers to run 5 (75 s); the band is 2 s slower to 1 s faster.
    const std::vector<BotDifficulty> bands{{.Chance = 40, .FromOffset = 2, .ToOffset = -1},
                                           {.Chance = 100, .FromOffset = 0, .ToOffset = 0}};
    // A roll of 0.3 is under the first chance of 40. From 75 s the band reaches 77 s, which is run
    // 3, and 74 s, which is run 6. A roll of 0.9 passes 40 and takes the second band, without
    // offsets.
    EXPECT_EQ(ChooseRange(track.Pointers, 0.5f, bands, 0.3f), (Range{3, 6}));
    EXPECT_EQ(ChooseRange(track.Pointers, 0.5f, bands, 0.9f), (Range{5, 5}));
    EXPECT_EQ(ChooseRange(track.Pointers, 0.5f, {}, 0.9f), (Range{5, 5}));
}

TEST(BotRunSelectionTest, ARankingPlacesTheTimeAmongTheRunsAndTheHistoryKeepsSix) {
    const Track track(11);
    // Run 4 is the last one slower than 75 s, and 4 of 10 steps is 0.4.
    EXPECT_FLOAT_EQ(GetRunRanking(track.Pointers, 75'000), 0.4f);
    EXPECT_FLOAT_EQ(GetRunRanking(track.Pointers, 60'000), 1);
    EXPECT_LT(GetRunRanking(track.Pointers, 90'000), 0);
    // A single run leaves no steps to divide by, so it ranks as 1 even for a slower time.
    EXPECT_FLOAT_EQ(GetRunRanking(Track(1).Pointers, 90'000), 1);

    std::vector<std::string> history;
    // Seven rankings from 0.0 to 0.6 go in and the oldest drops out, leaving 0.1 to 0.6, whose sum
    // of 2.1 over 6 is 0.35.
    for (int race = 0; race < 7; ++race) history = AppendRanking(history, static_cast<float>(race) / 10);
    ASSERT_EQ(history.size(), 6u);
    EXPECT_EQ(history.front(), "0.1");
    EXPECT_FLOAT_EQ(AverageRanking(history), 0.35f);
    EXPECT_FLOAT_EQ(AverageRanking(std::nullopt), 0);
    // A damaged stored place is left out, not read as 0 or as a number that makes every average one.
    EXPECT_FLOAT_EQ(AverageRanking(std::vector<std::string>{"0.2", "inf", "nan", "0.4x", "", "0.4"}), 0.3f);
    // Too large for a number, so it is left out, and an average of nothing is 0.
    EXPECT_FLOAT_EQ(AverageRanking(std::vector<std::string>{"1e999"}), 0);
}

TEST(BotRunSelectionTest, TheContentCheckRefusesTracksThatBotsCouldNotDrawFrom) {
    struct Case {
        const char* What;
        void (*Spoil)(Track&);
        bool IsRefused;
    } cases[] = {
        {"twelve runs, slowest first, 11 s apart", [](Track&) {}, false},
        {"too few", [](Track& track) { track.Pointers.pop_back(); }, true},
        {"out of order", [](Track& track) { std::swap(track.Pointers[3], track.Pointers[4]); }, true},
        {"too close together",
         [](Track& track) {
             for (size_t index = 0; index < track.Runs.size(); ++index)
                 track.Runs[index]->Time = 80'000 - static_cast<std::int64_t>(index) * 500;
         },
         true},
        {"of two tracks", [](Track& track) { track.Runs[5]->Stage = 2; }, true},
        {"a move off the road", [](Track& track) { track.Runs[2]->RecordedMoves[1].StartLane = 3; }, true},
        {"moves out of order", [](Track& track) { track.Runs[2]->RecordedMoves[0].Time = 30; }, true},
        {"a move after the finish", [](Track& track) { track.Runs[2]->RecordedMoves[1].Time = 90; }, true},
    };
    for (const Case& test : cases) {
        Track track(12);
        // Sound moves are set before the case spoils them. Their times are in seconds while a
        // run's is in milliseconds: run 2 ends at 78 s, so a move at 90 comes after its finish.
        for (const auto& run : track.Runs) run->RecordedMoves = {{.Time = 2, .Move = 1}, {.Time = 20, .Move = 4}};
        test.Spoil(track);
        BotRuns runs;
        runs.Runs = track.Pointers;
        if (test.IsRefused)
            EXPECT_THROW(runs.Check(), Engine::ContentError) << test.What;
        else
            EXPECT_NO_THROW(runs.Check()) << test.What;
    }
}

} // namespace
} // namespace Korvalen::Brisklane
