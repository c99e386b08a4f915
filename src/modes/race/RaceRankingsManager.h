#pragma once

#include "data/modes/PlayerRanking.h"
#include "engine/core/Event.h"

namespace Korvalen::Brisklane {

/// Fetches and keeps the local, global and weekly race rankings.
class RaceRankingsManager : public Engine::Trackable {
public:
    Event<const std::vector<PlayerRanking>&> OnComplete;

    /// `OnComplete` follows, at once when the kept rankings will do.
    void GetRankings(bool force);
    std::vector<PlayerRanking> GetRankings(PlayerRankingType type) const;
    bool IsLoading() const;
};

} // namespace Korvalen::Brisklane
