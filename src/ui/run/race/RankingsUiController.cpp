/*
 * Turns rankings into row data and serves as the source of a recycling list, which asks back for
 * the number of rows, their height and their views. SetRankings fills the data first and reloads
 * the list second, and that order is needed because the list reads DataSource only through the
 * callbacks. The filter buttons, the message and the fixed row are separate switches: none of them
 * changes the rows, and the caller keeps them in step.
 */
#include "ui/run/race/RankingsUiController.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/text/Text.h"
#include "foundation/localization/L10n.h"
#include "ui/home/settings/FlagImage.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"

#include <cmath>
#include <limits>

namespace Korvalen::Brisklane {

DESCRIBE(RankingsUiController, StateControllerUiBehaviour) {
    REQUIRED(ScrollView);
    REQUIRED(RowTemplate);
    REQUIRED(CloseButton);
    REQUIRED(GlobalButton);
    REQUIRED(LocalButton);
    REQUIRED(WeeklyButton);
    REQUIRED(NoInternetMessage);
    REQUIRED(MessageLocalizer);
    REQUIRED(FixedPlayerLeaderboardObject);
    REQUIRED(Flag);
    REQUIRED(PlayerName);
    REQUIRED(PlayerPercentage);
    REQUIRED(PlayerPoints);
    REQUIRED(LocalizationKeyTop);
    REQUIRED(LocalizationKeyBottom);
}

void RankingsUiController::OnCreated() {
    StateControllerUiBehaviour::OnCreated();
    CloseButton->RegisterClick(GameAction::Close);
    GlobalButton->RegisterClick(GameAction::Global);
    LocalButton->RegisterClick(GameAction::Local);
    WeeklyButton->RegisterClick(GameAction::Weekly);
    // Room for a usual ranking up front; the vector still grows past 128 rows.
    DataSource.reserve(128);
    // From here on the list calls back into this object through the three overrides below.
    ScrollView->SetSource(this);
}

void RankingsUiController::SetGlobalButtonPressed(bool pressed) {
    SetButtonPressed(*GlobalButton, pressed);
}

void RankingsUiController::SetLocalButtonPressed(bool pressed) {
    SetButtonPressed(*LocalButton, pressed);
}

void RankingsUiController::SetWeeklyButtonPressed(bool pressed) {
    SetButtonPressed(*WeeklyButton, pressed);
}

// The pressed look takes the place of the normal one, and the button stops reacting, so the filter
// in use cannot be chosen again. The other filters are not released here; the caller does that
// with its own calls.
void RankingsUiController::SetButtonPressed(GameActionButton& button, bool pressed) {
    button.Triggers.Normal = pressed ? "Pressed" : "Normal";
    button.SetInteractable(!pressed);
}

void RankingsUiController::SetRankings(const std::vector<PlayerRanking>& rankings) {
    SetDataSource(rankings);
    DisplayDataSource();
}

// Marks the rows that form an unbroken run from rank 1. Ranks 1, 2, 3, 57, 58 give true three
// times and then false twice: 58 follows 57, but a run once broken does not resume. A repeated
// rank breaks it too.
void RankingsUiController::SetDataSource(const std::vector<PlayerRanking>& rankings) {
    DataSource.clear();
    bool contiguous = true;
    std::int64_t previousRank = 0;
    for (const PlayerRanking& ranking : rankings) {
        // A place at the most that a number holds has none after it.
        contiguous =
            contiguous && previousRank < std::numeric_limits<std::int64_t>::max() && ranking.Rank == previousRank + 1;
        auto row = std::make_shared<LeaderboardMultiplayerCellData>();
        row->DisplayName = ranking.Name;
        row->CountryCode = ranking.CountryCode;
        row->IsBetweenTopPlayers = contiguous;
        row->IsLocalPlayer = ranking.IsLocalPlayer;
        row->Points = ranking.Points;
        row->Rank = ranking.Rank;
        DataSource.push_back(std::move(row));
        previousRank = ranking.Rank;
    }
}

void RankingsUiController::DisplayDataSource() {
    // Position 0 takes a new ranking back to its start, whereas SetBottomPadding reloads at the
    // current position.
    ScrollView->ReloadData(0);
}

int RankingsUiController::GetNumberOfCells(RecyclingList&) {
    return static_cast<int>(DataSource.size());
}

float RankingsUiController::GetCellViewSize(RecyclingList&, int) {
    return RowTemplate->RectTransform().SizeDelta().y;
}

Ref<RecyclingCellView> RankingsUiController::GetCellView(RecyclingList& list, int dataIndex, int) {
    const auto view = list.GetCellView(RowTemplate).As<LeaderboardMultiplayerCellController>();
    // The view may have shown another row before, so it is filled anew each time. An index outside
    // the data throws instead of reading past the end.
    view->UpdateCell(*DataSource.at(static_cast<std::size_t>(dataIndex)));
    return view;
}

// Weekly and local are alternatives: showing one hides the other, and the global button is not
// touched.
void RankingsUiController::SetWeeklyVisible() {
    WeeklyButton->Owner().SetActive(true);
    LocalButton->Owner().SetActive(false);
}

void RankingsUiController::SetLocalVisible() {
    LocalButton->Owner().SetActive(true);
    WeeklyButton->Owner().SetActive(false);
}

void RankingsUiController::SetErrorVisible(bool visible, bool answered) {
    // The text is chosen only when the message is about to show, so `answered` has no effect on
    // hiding it.
    if (visible) MessageLocalizer->Localize(answered ? "rankings.nobody_ranked" : "rankings.no_internet");
    NoInternetMessage->SetActive(visible);
}

void RankingsUiController::SetBottomPadding(float padding) {
    // Exact comparison is enough, as the callers here pass only 0 or FixedRowPadding. It spares
    // the list a reload each time the fixed row is refreshed.
    if (ScrollView->PaddingBottom == padding) return;
    // Laid out again where it stands, so that the rows in sight stay where they are.
    ScrollView->PaddingBottom = padding;
    ScrollView->ReloadData(ScrollView->NormalizedScrollPosition());
}

double RankingsUiController::ShownTopPercentage(double percentageRank) {
    // The small allowance keeps a share that is a tenth already, but for the binary fraction, from going up.
    return std::ceil(percentageRank * 10 - 1e-6) / 10;
}

void RankingsUiController::HideFixedRanking() {
    FixedPlayerLeaderboardObject->SetActive(false);
    SetBottomPadding(0);
}

void RankingsUiController::DisplayFixedRankingIfNeeded(const PlayerRanking& player) {
    // A share of 0 stands for a player without a place, so the row goes and its texts are left
    // unset.
    if (player.PercentageRank == 0) return HideFixedRanking();
    FixedPlayerLeaderboardObject->SetActive(true);
    SetBottomPadding(FixedRowPadding);
    ShowNameCutToFit(*PlayerName, player.Name);
    PlayerPoints->SetContent(StringFormatHelper::FormatPoints(player.Points));
    Flag->SetCountryCode(player.CountryCode);
    // Exactly 50 still counts as the top and shows the player's own share. At 50.01 the other text
    // appears with the limit itself, as the whole number 50.
    PlayerPercentage->SetContent(player.PercentageRank <= TopPercentageLimit
                                     ? L10n::GetText(LocalizationKeyTop, ShownTopPercentage(player.PercentageRank))
                                     : L10n::GetText(LocalizationKeyBottom, static_cast<int>(TopPercentageLimit)));
}

} // namespace Korvalen::Brisklane
