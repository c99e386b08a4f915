/*
 * Puts a remembered sign-in state between the game and the native game service. The manual calls
 * only request a sign-in or sign-out; the outcome arrives through the plugin's status event, which
 * refreshes the remembered state, posts analytics and passes the change on through
 * `OnSignInChanged`. The player id provider listens to that same event and counts its id as
 * resolved at the first report.
 */
#include "platform/native/GameCenterManager.h"

#include "platform/analytics/FrameworkBqEvents.h"
#include "platform/native/ComplianceManager.h"
#include "platform/native/plugins/BackendPlugins.h"
#include "platform/native/plugins/GameCenterPlugin.h"

namespace Korvalen::Enterprise {
namespace {

constexpr const char* GamingNetworkId = "GPlay";
constexpr const char* ComplianceContentId = "Gamecenter";

} // namespace

std::string GameCenterLeaderboard::ToString() const {
    return fmt::format("[GameCenterLeaderboard: Number={}, Id={}, Title={}]", Number, Id, Title);
}

GameCenterManager::GameCenterManager(IGameCenterPlugin& plugin, ComplianceManager* complianceManager)
    : _plugin(plugin), _complianceManager(complianceManager) {
    _plugin.OnSigninStatusChanged.Add(this, &GameCenterManager::SigninStatusChanged);
}

bool GameCenterManager::Available() const {
    return _plugin.Available();
}

bool GameCenterManager::IsSignInAvailable() const {
    return _plugin.IsSignInAvailable();
}

bool GameCenterManager::IsSignOutAvailable() const {
    return _plugin.IsSignOutAvailable();
}

bool GameCenterManager::AreGameCenterFeaturesAvailable() const {
    return _plugin.IsGameCenterAvailable();
}

bool GameCenterManager::IsSignedIn() {
    if (!Available()) return false;
    // The plugin is asked only while nothing is remembered; after that the status event keeps the
    // answer current. An unavailable service answers false without filling the cache.
    if (!_signedIn) _signedIn = _plugin.IsSignedIn();
    return *_signedIn;
}

void GameCenterManager::ManualSignIn() {
    // Raised ahead of the plugin call, so that a status report which arrives while `SignIn` is
    // still running finds it.
    _reportSignIn = true;
    if (!Available() || IsSignedIn()) return;
    if (!_complianceManager || _complianceManager->IsThirdPartyUserAccountAllowed(ComplianceContentId))
        _plugin.SignIn();
}

void GameCenterManager::ManualSignOut() {
    _reportSignOut = true;
    if (IsSignedIn()) _plugin.SignOut();
}

void GameCenterManager::OpenLeaderboard(const GameCenterLeaderboard& leaderboard) {
    _plugin.StartOpeningLeaderboard(leaderboard.Number, leaderboard.Id);
}

void GameCenterManager::SubmitGameScore(const GameCenterLeaderboard& leaderboard, int64_t score) {
    _plugin.SubmitGameScore(leaderboard.Number, leaderboard.Id, score);
}

void GameCenterManager::OpenAchievements() {
    _plugin.StartOpeningAchievements();
}

void GameCenterManager::UnlockAchievement(int id) {
    _plugin.UnlockAchievement(id);
}

void GameCenterManager::SigninStatusChanged(bool signedIn) {
    // Stored before the event is raised, so that a subscriber who asks `IsSignedIn` gets the new
    // state.
    _signedIn = signedIn;
    // The exchange clears the flag as it reads it: one request gives at most one event, and a
    // sign-in without a manual request gives none.
    if (signedIn && std::exchange(_reportSignIn, false)) GameFeaturesLogIn::Create(GamingNetworkId).Post();
    if (!signedIn && std::exchange(_reportSignOut, false)) GameFeaturesLogOut::Create(GamingNetworkId).Post();
    OnSignInChanged.Raise(signedIn);
}

GameCenterPlayerIdProvider::GameCenterPlayerIdProvider(GameCenterManager& gameCenterManager,
                                                       IRestorePlugin& restorePlugin)
    : _restorePlugin(restorePlugin), _isPlayerIdResolved(!gameCenterManager.Available()) {
    // Without a game service no report is awaited, so the id is resolved from the start and
    // nothing is subscribed.
    if (_isPlayerIdResolved) return;
    gameCenterManager.OnSignInChanged.Add(this, [this](bool) {
        // The reported value is ignored: signed in or not, the id is settled. Later reports raise
        // the update again.
        _isPlayerIdResolved = true;
        OnPlayerIdUpdate.Raise();
    });
}

std::string GameCenterPlayerIdProvider::UniquePlayerId() const {
    return _restorePlugin.RestoreId();
}

} // namespace Korvalen::Enterprise
