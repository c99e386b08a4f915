/*
 * Accepts the lane and speed values without using them.
 */
#include "bots/race/BotPathKinematics.h"

namespace Korvalen::Brisklane {

void BotPathKinematics::SetInitialPathMesh(int laneMeshCount, float stageSpeed, float laneWidth, int startLane) {}

} // namespace Korvalen::Brisklane
