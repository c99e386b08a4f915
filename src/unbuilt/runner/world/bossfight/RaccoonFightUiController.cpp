/*
 * Describes the raccoon fight UI as a component without fields that shows nothing. Star positions
 * and progress are dropped, and the fight counts as not in progress even after OnRobberFightStart.
 */
#include "runner/world/bossfight/RaccoonFightUiController.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(RaccoonFightUiController, Engine::Component) {}

void RaccoonFightUiController::OnRobberFightStart(float firstStarPosition, float secondStarPosition) {}
void RaccoonFightUiController::SetProgress(float progress) {}
void RaccoonFightUiController::OnRobberFightEnd() {}
void RaccoonFightUiController::OnUpdate() {}

bool RaccoonFightUiController::IsRacoonChaseFightInProgress() const {
    return false;
}

} // namespace Korvalen::Brisklane
