#pragma once

#include "ui/toolkit/lists/AbstractCellController.h"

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
struct LeaderboardCellDataBase : AbstractCellData {
    std::string DisplayName;
    std::int64_t Rank = 0;
    bool IsLocalPlayer = false;
};

/// A row of the race rankings. A row of the unbroken run of ranks from 1 stands out, unless it is the player's own.
struct LeaderboardMultiplayerCellData : LeaderboardCellDataBase {
    std::int64_t Points = 0;
    std::string CountryCode;
    bool IsBetweenTopPlayers = false;
};

class LeaderboardCellControllerBase : public AbstractCellController {
public:
    Ref<Engine::Text> UserName;
    Ref<Engine::Text> UserRank;
    Ref<Engine::Text> Highscore;
    Ref<Engine::Image> BackgroundImage;
    Engine::Sprite* DefaultBackground = nullptr;
    Engine::Sprite* PlayerBackground = nullptr;

    using AbstractCellController::UpdateCell;
    void UpdateCell(const CellData& data) override;
};

class LeaderboardMultiplayerCellController : public LeaderboardCellControllerBase {
public:
    Ref<Brisklane::FlagImage> FlagImage;
    Engine::Sprite* DarkBackground = nullptr;

    using LeaderboardCellControllerBase::UpdateCell;
    void UpdateCell(const CellData& data) override;
};

} // namespace Korvalen::Brisklane
