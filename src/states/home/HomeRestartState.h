#pragma once

#include "data/common/StateEnterData.h"
#include "states/home/BaseHomeState.h"

namespace Korvalen::Brisklane {

/// Passes through home straight into the next run: that of a `HomeRestartStateData`, or else the last one again.
class HomeRestartState : public BaseHomeState {
public:
    using BaseHomeState::BaseHomeState;

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;

protected:
    bool CanOpenPopups(BaseGameState*) const override { return false; }

private:
    std::shared_ptr<HomeRestartStateData> _stateData;
    bool _canCallPlayInUpdate = true;
};

} // namespace Korvalen::Brisklane
