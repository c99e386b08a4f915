/*
 * Adds a required button to the hub's joined parts during static initialisation, then reaches it
 * by the same key to register its click or toggle it.
 */
#include "ui/run/race/RaceHighScoresButton.h"

#include "engine/assets/JoinedFields.h"
#include "ui/home/leaderboards/LeaderboardsMenuUiController.h"
#include "ui/toolkit/buttons/GameActionButton.h"

namespace Korvalen::Brisklane {

namespace {

// The hub's content names it as its own.
[[maybe_unused]] const bool ButtonJoined =
    Engine::JoinRequiredPart<GameActionButton>(&LeaderboardsMenuUiController::Joined, "RaceHighScoresButton");

} // namespace

GameActionButton& RaceHighScoresButtonOf(const LeaderboardsMenuUiController& hub) {
    // Looked up afresh on each call, so no pointer is kept here; the key must equal the one joined
    // above.
    return Need(hub.Joined.Find<GameActionButton>("RaceHighScoresButton"));
}

void RegisterRaceHighScoresClick(LeaderboardsMenuUiController& hub) {
    RaceHighScoresButtonOf(hub).RegisterClick(GameAction::Rankings);
}

void SetRaceHighScoresButtonVisibility(LeaderboardsMenuUiController& hub, bool visible) {
    RaceHighScoresButtonOf(hub).Owner().SetActive(visible);
}

} // namespace Korvalen::Brisklane
