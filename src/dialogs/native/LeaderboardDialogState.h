#pragma once

#include "flow/dialogs/NativeDialogState.h"

namespace Korvalen::Enterprise {
class GameCenterManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

/// The game service's leaderboard. Opened with a shared `GameCenterLeaderboard`.
class LeaderboardDialogState : public NativeDialogState {
public:
    Dep<Enterprise::GameCenterManager> GameCenterManager;

    using NativeDialogState::NativeDialogState;

    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
};

} // namespace Korvalen::Brisklane
