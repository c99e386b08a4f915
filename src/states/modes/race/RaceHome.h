#pragma once

#include "states/home/HomeButtons.h"

namespace Korvalen::Brisklane {

class MultiplayerManager;
class WeeklyRacingManager;

/// The races at home: the race yard, with its own look, score and buttons (the weekly race's timer among them), the
/// chequered flag that leads there once races are open, and the steps of the races' introduction that home shows.
class RaceHome : public HomePart {
public:
    Dep<Brisklane::MultiplayerManager> MultiplayerManager;
    Dep<Brisklane::WeeklyRacingManager> WeeklyRacingManager;

    /// Moves on to the race yard, as the chequered flag does once races are open.
    void GoToRaceYard(HomeState& home);

    std::optional<HomeYard> YardShown(const BaseHomeState& home) const override;
    std::optional<int> YardLeftOfStreet(const BaseHomeState& home) const override;
    bool KeepsCharacterStanding(const BaseGameState* screen) const override;
    std::optional<int> YardScore(const BaseHomeState& home) const override;
    bool DressGoButton(const BaseHomeState& home, BuilderGoController& go) const override;
    void OnRefreshScreen(BaseHomeState& home, HomeUiController& ui) override { RefreshMultiplayerButtons(home, ui); }
    void OnRefreshButtons(HomeState& home, HomeUiController& ui) override;
    void OnEarlyUpdate(HomeState& home, HomeUiController&) override { UpdateWeeklyRacingState(home); }
    void OnCharacterAnimation(HomeState& home, MainCharacterAnimationController& character) override;
    void OnGoToYard(HomeState& home, int index) override;
    void OnOpenLobby(BaseHomeState& home) override;

private:
    void RefreshMultiplayerButtons(BaseHomeState& home, HomeUiController& ui);
    void PrepareRaceYard(HomeState& home);
    void UpdateWeeklyRacingButtonVisibility(HomeState& home);
    void UpdateWeeklyRacingState(HomeState& home);
};

} // namespace Korvalen::Brisklane
