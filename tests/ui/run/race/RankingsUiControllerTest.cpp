/*
 * Feeds rankings to the controller and reads back its rows, to check which ones stand out as top
 * players, that a long list is not cut, and how the share of the best is rounded.
 */
#include "ui/run/race/RankingsUiController.h"

#include <gtest/gtest.h>

namespace Korvalen::Brisklane {
namespace {

std::vector<PlayerRanking> Ranked(std::initializer_list<int> ranks) {
    std::vector<PlayerRanking> rankings;
    for (const int rank : ranks) rankings.push_back({.Name = Nickname::Read("P" + std::to_string(rank)), .Rank = rank});
    return rankings;
}

// The flags come back in row order, one for each ranking given.
std::vector<bool> TopFlags(const std::vector<PlayerRanking>& rankings) {
    RankingsUiController screen;
    screen.SetDataSource(rankings);
    std::vector<bool> flags;
    for (const auto& row : screen.DataSource) flags.push_back(row->IsBetweenTopPlayers);
    return flags;
}

TEST(RankingsUiControllerTest, OnlyTheUnbrokenRunOfRanksFromTheTopStandsOut) {
    // A run must start at rank 1 and ends at the first gap: in 1, 3, 4 only the 1 stands out.
    EXPECT_EQ(TopFlags(Ranked({1, 2, 3, 7, 8})), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(TopFlags(Ranked({4, 5})), (std::vector<bool>{false, false}));
    EXPECT_EQ(TopFlags(Ranked({1, 3, 4})), (std::vector<bool>{true, false, false}));
}

TEST(RankingsUiControllerTest, AListLongerThanUsualIsTakenWhole) {
    std::vector<PlayerRanking> many(300);
    for (size_t i = 0; i < many.size(); ++i) many[i].Rank = static_cast<int64_t>(i + 1);
    RankingsUiController screen;
    screen.SetDataSource(many);
    EXPECT_EQ(screen.DataSource.size(), 300u);
}

// Rounding goes up, so 33.33 shows 33.4 and 0.04 shows 0.1, while shares already on a tenth, such
// as 0.3, must stay put.
TEST(RankingsUiControllerTest, TheFixedRowGivesTheShareOfTheBestToATenthRoundedUp) {
    const std::pair<double, double> cases[] = {
        {100.0 * 3 / 21, 14.3}, {100.0 * 1 / 3, 33.4}, {50, 50}, {12.5, 12.5}, {0.3, 0.3}, {0.04, 0.1}, {7, 7}};
    for (const auto& [share, shown] : cases)
        EXPECT_DOUBLE_EQ(RankingsUiController::ShownTopPercentage(share), shown) << share;
}

} // namespace
} // namespace Korvalen::Brisklane
