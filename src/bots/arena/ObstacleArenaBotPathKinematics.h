#pragma once

#include "bots/race/BotPathKinematics.h"

namespace Korvalen::Brisklane {

/// A rival in the obstacle arena.
class ObstacleArenaBotPathKinematics : public BotPathKinematics {
public:
    bool IsActive() const;
    void SetActive(bool active);
    void BlockInput();
    void StopMovementForRunEnd();
    void TriggerRunEndAnimation();
};

} // namespace Korvalen::Brisklane
