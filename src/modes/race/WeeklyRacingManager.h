#pragma once

#include "data/modes/WeeklyRacingConfig.h"
#include "engine/core/Ref.h"
#include "engine/core/time/DateTime.h"

namespace Korvalen::Brisklane {

/// The weekly tournament of races and its rewards.
class WeeklyRacingManager : public Engine::Trackable {
public:
    void Init();
    bool IsEnabled() const;
    Engine::TimeSpan WeeklyRacingTimeLeft() const;
    std::shared_ptr<WeeklyRacingConfig> ActiveWeeklyRacingConfig() const;
    std::shared_ptr<WeeklyRacingRewardClaim> RewardToClaim() const;
    void EndCurrentTournament();
    /// Whether a finished tournament waits to be settled.
    bool IsRewardDue() const;
    void ResetRewardState();
    void SyncRewardState();
    void AddTimerClickEvent();
    void AddWeeklyRacePointsEvent(const std::string& place, int points, int total);
};

} // namespace Korvalen::Brisklane
