#pragma once

#include "data/common/Nickname.h"
#include "ui/toolkit/lists/RecyclingList.h"

#include <cstdint>
#include <string>

namespace Korvalen::Engine {
class Image;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class FlagImage;

/// A row of a leaderboard: a name and a rank.
struct LeaderboardCellDataBase {
    std::optional<Nickname> DisplayName;
    std::int64_t Rank = 0;
    bool IsLocalPlayer = false;

    virtual ~LeaderboardCellDataBase() = default;
};

/// A row of the race rankings. A row of the unbroken run of ranks from 1 stands out, unless it is the player's own.
struct LeaderboardMultiplayerCellData : LeaderboardCellDataBase {
    std::int64_t Points = 0;
    std::string CountryCode;
    bool IsBetweenTopPlayers = false;
};

/// The view of a leaderboard's row in a `RecyclingList`, which binds it to another row as the player scrolls.
class LeaderboardCellControllerBase : public RecyclingCellView {
public:
    Ref<Engine::Text> UserName;
    Ref<Engine::Text> UserRank;
    Ref<Engine::Text> Highscore;
    Ref<Engine::Image> BackgroundImage;
    Engine::Sprite* DefaultBackground = nullptr;
    Engine::Sprite* PlayerBackground = nullptr;

    /// Shows this row in place of the one bound before.
    virtual void UpdateCell(const LeaderboardCellDataBase& row);
};

class LeaderboardMultiplayerCellController : public LeaderboardCellControllerBase {
public:
    Ref<Brisklane::FlagImage> FlagImage;
    Engine::Sprite* DarkBackground = nullptr;

    /// A row that is no `LeaderboardMultiplayerCellData` throws.
    void UpdateCell(const LeaderboardCellDataBase& row) override;
};

} // namespace Korvalen::Brisklane
