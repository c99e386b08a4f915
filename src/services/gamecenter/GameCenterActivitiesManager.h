#pragma once

#include "config/records/ServiceRecords.h"
#include "engine/core/Dep.h"
#include "platform/native/NativePlugin.h"

namespace Korvalen::Brisklane {

class DeepLinkManager;

/// Receives the activities that the game service asks for. This platform wants to hear nothing back.
class GameCenterActivitiesPlugin : public Enterprise::NativePlugin {
public:
    /// A `GameCenterActivity` as JSON.
    Event<const std::string&> OnGameCenterActivityReady;

    GameCenterActivitiesPlugin() { Relay("_OnGameCenterActivityReady", OnGameCenterActivityReady); }

    void StartActivity(const std::string& activityId) {}
    void SetActivityScore(int score, const std::string& activityId, const std::string& leaderboardId) {}
    void EndActivity(const std::string& activityId) {}
};

/// Follows an activity of the game service: it arrives at any time, starts with the next endless run and ends with it.
class GameCenterActivitiesManager : public Engine::Trackable {
public:
    Dep<Brisklane::DeepLinkManager> DeepLinkManager;

    GameCenterActivitiesManager();

    /// The id of the activity that started; none when none was waiting.
    std::optional<std::string> TryStartPendingActivity();
    /// False when no activity is current.
    bool TrySetCurrentActivityScore(int score);
    void TryEndCurrentActivity();

private:
    void OnGameCenterActivityReady(const std::string& activityData);

    Ref<GameCenterActivitiesPlugin> _plugin;
    std::optional<Config::GameCenterActivity> _pendingActivity;
    std::optional<Config::GameCenterActivity> _currentActivity;
};

} // namespace Korvalen::Brisklane
