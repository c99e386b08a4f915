#pragma once

#include "runner/kinematics/AbstractCharacterPathKinematics.h"

namespace Korvalen::Brisklane {

/// A runner that replays a recorded run along straight lanes.
class BotPathKinematics : public AbstractCharacterPathKinematics {
public:
    void SetInitialPathMesh(int laneMeshCount, float stageSpeed, float laneWidth, int startLane);
};

} // namespace Korvalen::Brisklane
