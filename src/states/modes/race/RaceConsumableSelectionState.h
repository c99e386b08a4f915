#pragma once

#include "states/modes/race/ConsumableSelectionState.h"

namespace Korvalen::Brisklane {

class BaseDialogState;

/// The lobby before a race: two opponents are found, then the countdown runs. Once the race tutorial is done, a
/// video may pay for a power-up instead of dynamite.
class RaceConsumableSelectionState : public ConsumableSelectionState {
public:
    using ConsumableSelectionState::ConsumableSelectionState;

    RunnerMode Mode() const override { return RunnerMode::Race; }

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void ActionSelectHelmet(const Payload& data) override;
    void ActionSelectOverdrive(const Payload& data) override;

private:
    void FallbackToDynamites();
    void PowerUpForVideoAvailable();
    void OnDialogClose(BaseDialogState* state, const Payload& data);
    /// What the two power-ups share when a video may pay.
    void SelectForVideo(PowerupType type, const Payload& data);
    bool IsTaken(PowerupType type) const;

    bool _powerUpForVideo = true;
};

} // namespace Korvalen::Brisklane
