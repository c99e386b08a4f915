#pragma once

#include "data/common/Nickname.h"
#include <cstdint>
#include <string>

namespace Korvalen::Brisklane {

enum class PlayerRankingType { Local, Global, Weekly };

/// How a yard shows its race button.
enum class MultiplayerButtonStatus { Hidden, Disabled, Enabled };

/// One row of a leaderboard.
struct PlayerRanking {
    /// None where the server's name shows nothing once the rule has read it.
    std::optional<Nickname> Name;
    std::string CountryCode;
    std::int64_t Points = 0;
    std::int64_t Rank = 0;
    /// The place as a percentage of all players; 0 when unknown.
    double PercentageRank = 0;
    PlayerRankingType RankingType = PlayerRankingType::Local;
    bool IsLocalPlayer = false;
};

} // namespace Korvalen::Brisklane
