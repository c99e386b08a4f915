/*
 * Opens the game service's leaderboard, taking the one to show from the payload, which has to
 * carry it.
 */
#include "dialogs/native/LeaderboardDialogState.h"

#include "platform/native/GameCenterManager.h"

namespace Korvalen::Brisklane {

void LeaderboardDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    NativeDialogState::OnEnter(previousState, data);
    GameCenterManager->OpenLeaderboard(Need(data.Shared<GameCenterLeaderboard>()));
}

} // namespace Korvalen::Brisklane
