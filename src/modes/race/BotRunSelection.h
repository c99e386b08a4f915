#pragma once

#include "data/modes/BotRun.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Korvalen::Brisklane {

/// How the runs that race bots replay are chosen to suit the player. A track's runs go from the slowest (index 0) to
/// the fastest; a ranking is where among them the player's times have fallen, from 0 to 1.
namespace BotRunSelection {

/// A range of run indices, the first included and the second not, as the random range takes it.
using Range = std::pair<int, int>;

constexpr int MaxRankings = 6;
constexpr int WinStreakForFastBot = 5;
constexpr int LossStreakForSlowBots = 3;

/// The runs within the reference run's time shifted by the difficulty that the draw `roll` (0 to 1) picks.
Range ChooseRange(const std::vector<BotRun*>& runs, float ranking, const std::vector<BotDifficulty>& difficulties,
                  float roll);
/// Bends a range by the history and the streaks; later rules win.
Range AdjustBotSelection(int runCount, float ranking, int botIndex, Range range, int winStreak, int lossStreak);
/// Where the time falls among the runs: (i - 1) / (n - 1) for the first run no slower than it, else 1.
float GetRunRanking(const std::vector<BotRun*>& runs, std::int64_t timeMs);
/// 0 without a history.
float AverageRanking(const std::optional<std::vector<std::string>>& rankings);
/// Adds a ranking to the history, dropping the oldest beyond the last six.
std::vector<std::string> AppendRanking(std::vector<std::string> rankings, float ranking);

} // namespace BotRunSelection

} // namespace Korvalen::Brisklane
