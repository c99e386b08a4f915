#pragma once

#include "engine/core/Ref.h"
#include "engine/core/time/DateTime.h"

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
class CrossPromoManager;
class IPreferences;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

/// The clock of the game wall's reward: it pays again once the interval of the wall's reward tile has passed since
/// the last time, on the UTC clock. The last time is kept in the preferences.
class BrskGameWallHelper : public Engine::Trackable {
public:
    static constexpr const char* LastRewardedTimeKey = "GameWallCellReward-last-reward-time";

    BrskGameWallHelper(Enterprise::IPreferences& preferences,
                       Enterprise::BackendConfigurationManager& backendConfigurationManager,
                       Enterprise::CrossPromoManager& crossPromoManager);

    void Init();
    /// False, with the largest time left, while the wall has no tiles.
    bool IsRewardAvailable(TimeSpan& timeLeft);
    bool IsRewardAvailable() {
        TimeSpan ignored;
        return IsRewardAvailable(ignored);
    }
    void ConsumeReward();
    /// Takes the interval of the last reward tile of the wall.
    void CheckAndSetRewardIntervalHours();

    DateTime LastRewardedTime() const { return _lastRewardedTime; }
    int RewardIntervalHours() const { return _rewardIntervalHours; }

private:
    Enterprise::IPreferences& _preferences;
    Enterprise::CrossPromoManager& _crossPromoManager;
    DateTime _lastRewardedTime;
    int _rewardIntervalHours = 0;
};

} // namespace Korvalen::Brisklane
