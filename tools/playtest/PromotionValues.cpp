#include "flow/BrskGameStateManager.h"
#include "playtest/Extensions.h"
#include "promo/crosspromo/GameWallOffers.h"
#include "services/TimerTextHelper.h"
#include "services/gamewall/BrskGameWallHelper.h"
#include "states/promo/GameWallState.h"
#include "ui/promo/GameWallCell.h"

// The promotions as the player meets them.
namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

GameWallState* Wall() {
    const auto states = BrskGameStateManager::Instance();
    return states ? states->GameWallState.Get() : nullptr;
}

/// "gamewall.tiles" lists the ids of the offers on the open wall's tiles that show, in order, separated by commas;
/// "gamewall.icons" counts the tiles whose own picture has arrived. "gamewall.reward" is "ready" while the wall's gold
/// bars may be taken, or the time until they may as the tile counts it down, and none without a wall to show them.
Reading ReadGameWall(std::string_view key) {
    GameWallState* wall = Wall();
    if (!wall) return std::nullopt;
    if (key == "reward") {
        TimeSpan left;
        if (wall->BrskGameWallHelper->IsRewardAvailable(left)) return "ready";
        if (left == TimeSpan::MaxValue()) return std::nullopt;
        return TimerTextHelper::GetFormattedTimerText(left);
    }
    const auto screen = wall->UiController();
    const auto panel = screen ? screen->Panel() : nullptr;
    if (!panel || !panel->Owner().IsActiveInHierarchy()) return std::nullopt;
    std::string tiles;
    int icons = 0;
    for (const auto& cell : panel->AllInstantiatedCells()) {
        if (!cell || !cell->Owner().IsActiveInHierarchy()) continue;
        tiles += (tiles.empty() ? "" : ",") + cell->CellData->Id();
        if (cell->HasLoadedIcon()) ++icons;
    }
    if (key == "tiles") return tiles;
    if (key == "icons") return std::to_string(icons);
    return std::nullopt;
}

const Value GameWall("gamewall.", &ReadGameWall, {"tiles", "icons", "reward"});

} // namespace
} // namespace Korvalen::Playtest
