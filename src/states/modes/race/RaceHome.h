#pragma once

#include "engine/core/Dep.h"
#include "states/home/HomeButtons.h"

namespace Korvalen::Brisklane {

class MultiplayerManager;
class WeeklyRacingManager;

/// The races at home: the race yard, with its own look, score and buttons (the weekly race's timer among them), the
/// chequered flag that leads there once races are open, and the steps of the races' introduction that home shows. Its
/// join makes it with the managers and puts it among home's parts.
class RaceHome : public HomePart {
public:
    Dep<Brisklane::MultiplayerManager> MultiplayerManager;
    Dep<Brisklane::WeeklyRacingManager> WeeklyRacingManager;

    /// Moves on to the race yard, as the chequered flag does once races are open.
    void GoToRaceYard(HomeState& home);

    std::optional<RunnerMode> YardMode(const HomeState& home) const override;
    std::optional<int> WayBackFromYard(const BaseHomeState& home) const override;
    std::optional<HomeYard> YardShown(const BaseHomeState& home) const override;
    std::optional<int> YardLeftOfStreet(const BaseHomeState& home) const override;
    bool KeepsCharacterStanding(const BaseGameState* screen) const override;
    std::optional<int> YardScore(const BaseHomeState& home) const override;
    bool DressGoButton(const BaseHomeState& home, BuilderGoController& go) const override;
    void OnRefreshScreen(BaseHomeState& home, HomeUiController& ui) override { RefreshMultiplayerButtons(home, ui); }
    void OnRefreshButtons(HomeState& home, HomeUiController& ui) override;
    void OnMidUpdate(HomeState& home, HomeUiController&) override { UpdateWeeklyRacingState(home); }
    void OnCharacterAnimation(HomeState& home, MainCharacterAnimationController& character) override;
    void OnYardChosen(HomeState& home, int index, const std::string& source) override;
    void OnOpenLobby(BaseHomeState& home) override;

private:
    void RefreshMultiplayerButtons(BaseHomeState& home, HomeUiController& ui);
    void PrepareRaceYard(HomeState& home);
    void UpdateWeeklyRacingButtonVisibility(HomeState& home);
    void UpdateWeeklyRacingState(HomeState& home);
};

} // namespace Korvalen::Brisklane
