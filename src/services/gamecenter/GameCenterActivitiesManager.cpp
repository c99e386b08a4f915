/*
 * Carries activities that arrive as JSON from a pending slot to a current one. An arrival that can
 * be parsed also sets a deep link to the runner, TryStartPendingActivity makes it current, and
 * scores then go to the plugin until TryEndCurrentActivity empties the slot. The current activity
 * has to end before another starts.
 */
#include "services/gamecenter/GameCenterActivitiesManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/OutsideForms.h"
#include "services/DeepLinkManager.h"

#include <utility>

namespace Korvalen::Brisklane {

namespace {

std::optional<Config::GameCenterActivity> TryParseActivity(const std::string& json) {
    try {
        return Json::ReadOutside<std::optional<Config::GameCenterActivity>>(json, "A game services activity");
    } catch (const Engine::FormatError&) {
        // A format error counts as no activity, so it doesn't escape into the plugin's event.
        return std::nullopt;
    }
}

} // namespace

GameCenterActivitiesManager::GameCenterActivitiesManager()
    : _plugin(Engine::Scenes::Find(NativePlugin::NativeInterface)->AddComponent<GameCenterActivitiesPlugin>()) {
    _plugin->OnGameCenterActivityReady.Add(this, &GameCenterActivitiesManager::OnGameCenterActivityReady);
}

void GameCenterActivitiesManager::OnGameCenterActivityReady(const std::string& activityData) {
    // A new arrival replaces one that still waits, and unreadable data clears it.
    _pendingActivity = TryParseActivity(activityData);
    if (_pendingActivity) DeepLinkManager->SetNextDeepLink(DeepLinkType::Runner);
}

std::optional<std::string> GameCenterActivitiesManager::TryStartPendingActivity() {
    if (!_pendingActivity) return std::nullopt;
    if (_currentActivity)
        throw Engine::InvalidOperationError("Trying to start another activity while the current one didn't yet finish");
    // The exchange empties the pending slot; a plain move would leave the optional engaged, and
    // the activity could start twice.
    _currentActivity = std::exchange(_pendingActivity, std::nullopt);
    _plugin->StartActivity(Json::OrEmpty(_currentActivity->ActivityId));
    // A store promotion may have taken the link's place meanwhile; that one stays pending.
    if (DeepLinkManager->CurrentPendingDeepLinkType == DeepLinkType::Runner)
        DeepLinkManager->SetDeepLinkAsHandled(DeepLinkType::Runner);
    return _currentActivity->ActivityId;
}

bool GameCenterActivitiesManager::TrySetCurrentActivityScore(int score) {
    if (!_currentActivity) return false;
    const std::vector<std::string>& leaderboards = Json::OrEmpty(_currentActivity->LeaderboardIds);
    // Only the first leaderboard gets the score. With none listed nothing is sent, yet the result
    // is still true, because an activity is current.
    if (!leaderboards.empty())
        _plugin->SetActivityScore(score, Json::OrEmpty(_currentActivity->ActivityId), leaderboards.front());
    return true;
}

void GameCenterActivitiesManager::TryEndCurrentActivity() {
    if (_currentActivity) _plugin->EndActivity(Json::OrEmpty(_currentActivity->ActivityId));
    _currentActivity.reset();
}

} // namespace Korvalen::Brisklane
