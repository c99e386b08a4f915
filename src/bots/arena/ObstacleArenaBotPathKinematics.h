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
    /// Times are the game clock's seconds; `playerWorldZ` is where the player is.
    bool TryMarkForScheduledElimination(float currentTime, float playerWorldZ);
    /// Crashes the bot once it is far enough behind the player; `reason` is for diagnosis only.
    bool TryForceCrashForScheduledElimination(const std::string& reason, float playerWorldZ);
};

} // namespace Korvalen::Brisklane
