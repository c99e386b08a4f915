/*
 * Keeps race rankings permanently empty: forcing a fetch does nothing, the typed list has no
 * entries and loading never shows.
 */
#include "modes/race/RaceRankingsManager.h"

namespace Korvalen::Brisklane {

void RaceRankingsManager::GetRankings(bool force) {}

std::vector<PlayerRanking> RaceRankingsManager::GetRankings(PlayerRankingType type) const {
    return {};
}

bool RaceRankingsManager::IsLoading() const {
    return false;
}

} // namespace Korvalen::Brisklane
