#pragma once

#include "data/modes/race/PlayerRanking.h"
#include "flow/states/BaseUiState.h"
#include "ui/run/race/RankingsUiController.h"

namespace Korvalen::Brisklane {

class BrskBackendHelper;
class BrskPersistenceManager;
class Character3DManager;
class GameAudioEventManager;
class RaceRankingsManager;
class WeeklyRacingManager;

/// The race rankings, under the weekly filter while a tournament runs and the local one otherwise. A spinner shows
/// while they load, and the screen's error view when none could be had.
class RankingsState : public BaseUiState<RankingsUiController> {
public:
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<BrskBackendHelper> BackendHelper;
    Dep<GameAudioEventManager> GameAudioEventMng;
    Dep<Brisklane::RaceRankingsManager> RaceRankingsManager;
    Dep<Brisklane::WeeklyRacingManager> WeeklyRacingManager;
    Dep<BrskPersistenceManager> PersistenceManager;

    PlayerRankingType Filter = PlayerRankingType::Local;

    using BaseUiState::BaseUiState;

    std::optional<std::string> LoadLevelName() const override { return "Rankings"; }
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;

    /// The player's own entry under the current filter, with the points that the server's list gives the player, when
    /// it lists them, so that the pinned row and the list agree.
    PlayerRanking LocalPlayerRanking(const std::vector<PlayerRanking>& rankings) const;

private:
    void Display();
    void OnRankingsComplete(const std::vector<PlayerRanking>* rankings) { Display(); }
    void MuteVoices(bool mute);
};

} // namespace Korvalen::Brisklane
