#pragma once

#include "data/modes/race/PlayerRanking.h"
#include "flow/states/StateControllerBehaviour.h"
#include "ui/run/race/LeaderboardCells.h"

namespace Korvalen::Engine {
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class FlagImage;
class GameActionButton;
class Localizer;

/// The race rankings under three filters: a list of ranks, flags, names and points, and a fixed row at the foot with
/// the player's own standing. The no-internet message stands in when there are no rankings. The list has views only
/// for the rows in sight, so a long ranking costs what a short one does.
class RankingsUiController : public StateControllerUiBehaviour, public IRecyclingListSource {
public:
    /// Room under the last rank while the fixed row shows: the list itself ends above that row, so it needs no more
    /// than its sides have.
    static constexpr float FixedRowPadding = 24;
    /// Up to this share, the player is told his place among the best; beyond it, only that he is in the other half.
    static constexpr double TopPercentageLimit = 50;

    Ref<RecyclingList> ScrollView;
    /// Of every row; its height is each row's.
    Ref<LeaderboardMultiplayerCellController> RowTemplate;
    Ref<GameActionButton> CloseButton, GlobalButton, LocalButton, WeeklyButton;
    Ref<Engine::SceneObject> NoInternetMessage;
    Ref<Localizer> MessageLocalizer;
    Ref<Engine::SceneObject> FixedPlayerLeaderboardObject;
    Ref<FlagImage> Flag;
    Ref<Engine::Text> PlayerName, PlayerPercentage, PlayerPoints;
    std::string LocalizationKeyTop, LocalizationKeyBottom;
    /// Grows as the rankings need; a longer list than usual must not fail.
    std::vector<std::shared_ptr<LeaderboardMultiplayerCellData>> DataSource;

    void SetGlobalButtonPressed(bool pressed);
    void SetLocalButtonPressed(bool pressed);
    void SetWeeklyButtonPressed(bool pressed);
    void SetRankings(const std::vector<PlayerRanking>& rankings);
    void SetDataSource(const std::vector<PlayerRanking>& rankings);
    void DisplayDataSource();
    void SetWeeklyVisible();
    void SetLocalVisible();
    /// The message in place of the list: that nobody is ranked yet where the server `answered`, else that the rankings
    /// cannot be had just now.
    void SetErrorVisible(bool visible, bool answered = false);
    void DisplayFixedRankingIfNeeded(const PlayerRanking& player);
    void HideFixedRanking();
    /// The share of the best that the player stands among, as the fixed row says it: to the tenth of a percent, rounded
    /// up, since the server's exact share (a place over the players ranked) rarely comes out even.
    static double ShownTopPercentage(double percentageRank);

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Ref<RecyclingCellView> GetCellView(RecyclingList& list, int dataIndex, int cellIndex) override;

protected:
    void OnCreated() override;

private:
    static void SetButtonPressed(GameActionButton& button, bool pressed);
    void SetBottomPadding(float padding);
};

} // namespace Korvalen::Brisklane
