/*
 * Stays inactive for good: `IsActive` answers false even after `SetActive(true)`, and the other
 * commands change nothing either.
 */
#include "bots/arena/ObstacleArenaBotPathKinematics.h"

namespace Korvalen::Brisklane {

bool ObstacleArenaBotPathKinematics::IsActive() const {
    return false;
}

void ObstacleArenaBotPathKinematics::SetActive(bool) {}
void ObstacleArenaBotPathKinematics::BlockInput() {}
void ObstacleArenaBotPathKinematics::StopMovementForRunEnd() {}
void ObstacleArenaBotPathKinematics::TriggerRunEndAnimation() {}

} // namespace Korvalen::Brisklane
