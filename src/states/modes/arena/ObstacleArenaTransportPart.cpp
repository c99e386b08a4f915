/*
 * Ties the rides' collection screen to the obstacle arena. Two queries pass on the arena's won
 * rides and its unlocked state, and OnAction picks out the one action meant for the arena. That
 * action moves the player to the arena's yard if need be, then changes to the home state with a
 * payload telling it what to refresh.
 */
#include "states/modes/arena/ObstacleArenaTransportPart.h"

#include "data/modes/ObstacleArenaConfiguration.h"
#include "flow/BrskGameStateManager.h"
#include "meta/collection/CharacterSelectionManager.h"
#include "meta/collection/YardManager.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "states/events/TransportMetaCollectionState.h"
#include "states/home/HomeController.h"
#include "states/home/HomeState.h"

namespace Korvalen::Brisklane {

const TransportScreenPart::Rides& ObstacleArenaTransportPart::RidesWon() const {
    return ObstacleArenaRewardableTransportations();
}

bool ObstacleArenaTransportPart::IsOpen() const {
    return ObstacleArenaManager->IsUnlocked();
}

bool ObstacleArenaTransportPart::OnAction(TransportMetaCollectionState& screen, GameAction action) {
    // False tells the caller that this part did not take the action.
    if (action != GameAction::ObstacleArena) return false;
    HandleOpenObstacleArenaAction(screen);
    return true;
}

void ObstacleArenaTransportPart::HandleOpenObstacleArenaAction(TransportMetaCollectionState& screen) {
    // Only the yard change is skipped for a player already there. The payload and the change of
    // state below follow in both cases.
    if (!screen.YardManager->IsOnObstacleArenaYard()) {
        ObstacleArenaManager->AssignPlayerNameIfNeeded();
        screen.CharacterSelectionManager->HomeController->GoToYard(screen.YardManager->ObstacleArenaYardIndex(), true);
    }
    auto arrival = std::make_shared<HomeStateData>();
    arrival->RefreshObstacleArenaYard = true;
    arrival->ObstacleArenaOpenSource = "transport-meta-collection";
    screen.ChangeState(screen.GameStateManager->HomeState, Payload(std::move(arrival)));
}

} // namespace Korvalen::Brisklane
