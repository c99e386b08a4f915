/*
 * Picks which recorded runs the bots replay, as a range of indices into a list sorted from slowest
 * to fastest. ChooseRange turns a ranking into a reference run and widens it by time, and
 * AdjustBotSelection may then replace that range. The remaining functions turn finished times into
 * rankings and keep their short history as texts.
 */
#include "modes/race/BotRunSelection.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Korvalen::Brisklane::BotRunSelection {
namespace {

/// The last index whose run takes at least `timeMs`, or `fallback`.
int LastAtLeast(const std::vector<BotRun*>& runs, std::int64_t timeMs, int fallback) {
    // Times fall as the index grows, so the first hit from the end is the fastest run that is
    // still slow enough.
    for (int index = static_cast<int>(runs.size()) - 1; index >= 0; --index) {
        if (runs[static_cast<size_t>(index)]->Time >= timeMs) return index;
    }
    return fallback;
}

int Floor(float value) {
    return static_cast<int>(std::floor(value));
}

} // namespace

Range ChooseRange(const std::vector<BotRun*>& runs, float ranking, const std::vector<BotDifficulty>& difficulties,
                  float roll) {
    const int count = static_cast<int>(runs.size());
    // A negative ranking is lifted to run 0, and the next line holds the index to the last run.
    // With no runs at all, at() throws.
    const int reference = std::max(Floor(ranking * static_cast<float>(count - 1)), 0);
    const std::int64_t time = runs.at(static_cast<size_t>(std::min(reference, count - 1)))->Time;
    std::int64_t low = time, high = time;
    for (const BotDifficulty& difficulty : difficulties) {
        // Chances act as rising thresholds in list order: with 30 and 100, a roll of 0.5 passes
        // over the first and takes the second. If none fits, both ends of the range are the same
        // index.
        if (roll * 100 > static_cast<float>(difficulty.Chance)) continue;
        // Offsets are seconds, and a positive one means a slower run. With times of 90000, 80000,
        // 70000 and 60000, a reference of 80000 and offsets of 5 and -15, the limits 85000 and
        // 65000 give the range 0 to 2.
        low = time + static_cast<std::int64_t>(difficulty.FromOffset * 1000);
        high = time + static_cast<std::int64_t>(difficulty.ToOffset * 1000);
        break;
    }
    return {LastAtLeast(runs, low, -1), LastAtLeast(runs, high, count - 1)};
}

Range AdjustBotSelection(int runCount, float ranking, int botIndex, Range range, int winStreak, int lossStreak) {
    const float n = static_cast<float>(runCount - 1);
    // Exactly 0 is what AverageRanking gives without a history. With 11 runs, bot 0 then gets 3 to
    // 5 and the others 0 to 2.
    if (ranking == 0) range = botIndex == 0 ? Range{Floor(0.35f * n), Floor(0.5f * n)} : Range{0, Floor(0.2f * n)};
    if (winStreak >= WinStreakForFastBot && botIndex == 0) range = {Floor(0.8f * n), static_cast<int>(n)};
    // Placed last so that it overrides the rules above, and for each bot, whereas the winning
    // streak changes bot 0 alone.
    if (lossStreak >= LossStreakForSlowBots) range = {0, Floor(0.3f * n)};
    return range;
}

float GetRunRanking(const std::vector<BotRun*>& runs, std::int64_t timeMs) {
    const int count = static_cast<int>(runs.size());
    // Fewer than two runs would make the divisor below 0 or negative.
    if (count < 2) return 1;
    for (int index = 0; index < count; ++index) {
        // For times of 90000, 80000 and 70000, a time of 75000 first meets index 2 and ranks (2 -
        // 1) / 2 = 0.5.
        if (runs[static_cast<size_t>(index)]->Time <= timeMs)
            return static_cast<float>(index - 1) / static_cast<float>(count - 1);
    }
    return 1;
}

float AverageRanking(const std::optional<std::vector<std::string>>& rankings) {
    if (!rankings || rankings->empty()) return 0;
    // The places are stored texts: one that is no finite number (a damaged one, "inf", "nan") is left out.
    double sum = 0;
    std::size_t count = 0;
    for (const std::string& text : *rankings) {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The number must fill the whole text, so "0.5x" is left out too. Skipped texts do not
        // count in the divisor: "0.5", "x" and "1" average 0.75.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) continue;
        sum += value;
        ++count;
    }
    return count == 0 ? 0 : static_cast<float>(sum / static_cast<double>(count));
}

std::vector<std::string> AppendRanking(std::vector<std::string> rankings, float ranking) {
    if (static_cast<int>(rankings.size()) >= MaxRankings) rankings.erase(rankings.begin());
    // Written as the shortest text that reads back as the same float, in a form that
    // AverageRanking parses whole.
    rankings.push_back(fmt::format("{}", ranking));
    return rankings;
}

} // namespace Korvalen::Brisklane::BotRunSelection
