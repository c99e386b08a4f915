/*
 * Binds leaderboard rows to cells that are used again for other rows. The base fills in name,
 * place and background; the multiplayer cell runs it first, then adds flag and points and may
 * replace the background.
 */
#include "ui/run/race/LeaderboardCells.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Cast.h"
#include "ui/home/settings/FlagImage.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/StringFormatHelper.h"

namespace Korvalen::Brisklane {

DESCRIBE(LeaderboardCellControllerBase, RecyclingCellView) {
    REQUIRED(UserName);
    REQUIRED(UserRank);
    // The base does not write to this one, but the multiplayer cell does, so such a cell has to
    // have it.
    FIELD(Highscore);
    REQUIRED(BackgroundImage);
    REQUIRED(DefaultBackground);
    REQUIRED(PlayerBackground);
}

DESCRIBE(LeaderboardMultiplayerCellController, LeaderboardCellControllerBase) {
    REQUIRED(FlagImage);
    REQUIRED(DarkBackground);
}

void LeaderboardCellControllerBase::UpdateCell(const LeaderboardCellDataBase& row) {
    ShowNameCutToFit(*UserName, row.DisplayName);
    UserRank->SetContent(StringFormatHelper::FormatPlace(row.Rank));
    // Set for each row, because a recycled cell may still have the background of its last one.
    BackgroundImage->SetSprite(row.IsLocalPlayer ? PlayerBackground : DefaultBackground);
}

void LeaderboardMultiplayerCellController::UpdateCell(const LeaderboardCellDataBase& data) {
    LeaderboardCellControllerBase::UpdateCell(data);
    // Rows given to this cell must be LeaderboardMultiplayerCellData.
    const auto& row = Need(Engine::CastTo<LeaderboardMultiplayerCellData>(&data));
    FlagImage->SetCountryCode(row.CountryCode);
    Highscore->SetContent(StringFormatHelper::FormatPoints(row.Points));
    // Has to follow the base call, which would overwrite it. The local player keeps
    // PlayerBackground even between top players.
    if (!row.IsLocalPlayer && row.IsBetweenTopPlayers) BackgroundImage->SetSprite(DarkBackground);
}

} // namespace Korvalen::Brisklane
