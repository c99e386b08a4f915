#pragma once

#include "runner/RunModeState.h"

namespace Korvalen::Brisklane {

class GameController;

/// What a run of the daily contest does as it passes its checkpoints: a time trial's show the split time against the
/// time to beat, a survival run's refill the runner's water.
class ContestRunState final : public RunModeState {
public:
    explicit ContestRunState(GameController& game) : _game(game) {}

    /// The contest's state of the run that `game` has been given. Throws for a run of another kind.
    static ContestRunState& Of(const GameController& game);

    /// The runner is cheered when he is ahead of the time to beat at the nearest quarter of the track.
    void OnTimeTrialCheckpointHit(const PlaceableObject& checkpoint) override;
    void OnSurvivalCheckpointHit() override;
    /// A time trial's pause takes its split time away.
    void OnTimeTrialPause();

private:
    GameController& _game;
};

} // namespace Korvalen::Brisklane
