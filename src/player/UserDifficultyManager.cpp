/*
 * Collects the times of valid runs in the player's record until there are five, then turns them
 * into a lasting difficulty ranking. The ranking lives in the record and in a static copy: Init
 * copies it from the record, and SetRanking updates both before telling listeners and analytics.
 * Once the record holds a ranking, further runs change nothing.
 */
#include "player/UserDifficultyManager.h"

#include "engine/core/text/Format.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "player/record/BrskPersistenceManager.h"

#include <algorithm>
#include <cmath>

namespace Korvalen::Brisklane {

namespace {

constexpr std::size_t RunsToRank = 5;
// Both limits belong to Medium: 30 and 75 seconds are Medium, 29.9 is Easy and 75.1 is Hard.
constexpr float MediumFromSeconds = 30;
constexpr float HardAboveSeconds = 75;

/// Older versions stored the times with their JSON quotes.
std::string_view Unquoted(std::string_view text) {
    // Trimming comes first, because outer spaces would keep the quotes from being found.
    text = Engine::Trim(text);
    while (text.starts_with('"')) text.remove_prefix(1);
    while (text.ends_with('"')) text.remove_suffix(1);
    return text;
}

} // namespace

void UserDifficultyManager::Init() {
    UserDifficultyRanking::SetStaticDifficultyRaking(DifficultyRanking());
}

UserDifficulty UserDifficultyManager::DifficultyRanking() const {
    return static_cast<UserDifficulty>(PersistenceManager->UserEntity()->UserPersonalizationData.DifficultyRanking);
}

// Changes the record alone; the static copy follows in SetRanking or at the next Init.
void UserDifficultyManager::SetDifficultyRanking(UserDifficulty ranking) {
    PersistenceManager->UserEntity()->UserPersonalizationData.DifficultyRanking = static_cast<int>(ranking);
}

void UserDifficultyManager::CalculateUserDifficulty(float lastRunTimeInSeconds) {
    if (DifficultyRanking() != UserDifficulty::None) return;

    const auto user = PersistenceManager->UserEntity();
    Json::List<std::string>& runTimes = user->UserPersonalizationData.DifficultyRunTimes;
    if (!runTimes) runTimes.emplace();
    // Unreadable entries go before the count, or they would fill places among the five.
    std::erase_if(*runTimes, [](const std::string& time) { return !TryParseRunTime(time); });

    const std::string lastRunTime = Engine::ToText(lastRunTimeInSeconds);
    // A record that already holds five valid times takes no sixth, but is still ranked below.
    if (runTimes->size() < RunsToRank && TryParseRunTime(lastRunTime)) runTimes->push_back(lastRunTime);
    if (runTimes->size() >= RunsToRank) SetRanking(*runTimes);
}

void UserDifficultyManager::SetRanking(const std::vector<std::string>& runTimes) {
    const UserDifficulty ranking = CalculateFinalRanking(runTimes);
    SetDifficultyRanking(ranking);
    UserDifficultyRanking::SetStaticDifficultyRaking(ranking);
    Ranked.Raise(ranking);
    BigQueryEventBuilder::Create("run-info", "ability", true)
        .SetP3(static_cast<int>(ranking))
        .SetCustomData(Json::Serialize(runTimes))
        .Add();
}

UserDifficulty UserDifficultyManager::CalculateFinalRanking(const std::vector<std::string>& runTimes) {
    std::vector<float> seconds;
    // An unreadable time counts as 0 and so sorts last.
    for (const std::string& time : runTimes) seconds.push_back(TryParseRunTime(time).value_or(0));
    std::ranges::sort(seconds, std::greater());

    // Needs at least two times, as at() throws otherwise. Times of 20, 90, 40, 10 and 35 give 40,
    // hence Medium, despite the 90.
    const float secondLongest = seconds.at(1);
    if (secondLongest < MediumFromSeconds) return UserDifficulty::Easy;
    return secondLongest > HardAboveSeconds ? UserDifficulty::Hard : UserDifficulty::Medium;
}

std::optional<float> UserDifficultyManager::TryParseRunTime(std::string_view text) {
    const std::optional<float> seconds = Engine::TryParseFloat(Unquoted(text));
    return seconds && std::isfinite(*seconds) && *seconds > 0 ? seconds : std::nullopt;
}

} // namespace Korvalen::Brisklane
