#pragma once

namespace Korvalen::Brisklane {

class GameActionButton;
class LeaderboardsMenuUiController;

// The hub of score boards' button that opens the race rankings, which this folder adds to the hub's content under the
// hub's own key.

GameActionButton& RaceHighScoresButtonOf(const LeaderboardsMenuUiController& hub);
/// Gives the button its action, which opens the rankings.
void RegisterRaceHighScoresClick(LeaderboardsMenuUiController& hub);
void SetRaceHighScoresButtonVisibility(LeaderboardsMenuUiController& hub, bool visible);

} // namespace Korvalen::Brisklane
