#pragma once

#include "platform/native/IPlayerIdProvider.h"

#include <optional>

namespace Korvalen::Enterprise {

class ComplianceManager;
class IGameCenterPlugin;
class IRestorePlugin;

struct GameCenterLeaderboard {
    int Number = 0;
    std::string Id;
    std::string Title;

    std::string ToString() const;
};

/// The platform's game service, with a remembered sign-in state, the compliance gate on signing in, and analytics for
/// the sign-ins and sign-outs that the player asked for.
class GameCenterManager : public Engine::Trackable {
public:
    Event<bool> OnSignInChanged;

    /// Without a compliance manager, signing in is always allowed.
    GameCenterManager(IGameCenterPlugin& plugin, ComplianceManager* complianceManager);

    bool Available() const;
    bool IsSignInAvailable() const;
    bool IsSignOutAvailable() const;
    bool AreGameCenterFeaturesAvailable() const;
    bool IsSignedIn();

    void ManualSignIn();
    void ManualSignOut();

    void OpenLeaderboard(const GameCenterLeaderboard& leaderboard);
    void SubmitGameScore(const GameCenterLeaderboard& leaderboard, int64_t score);
    void OpenAchievements();
    void UnlockAchievement(int id);

private:
    void SigninStatusChanged(bool signedIn);

    IGameCenterPlugin& _plugin;
    ComplianceManager* _complianceManager;
    std::optional<bool> _signedIn;
    bool _reportSignIn = false;
    bool _reportSignOut = false;
};

/// The restore id as the player id. Where there is a game service, it is settled only once that has reported whether
/// the player is signed in.
class GameCenterPlayerIdProvider : public IPlayerIdProvider, public Engine::Trackable {
public:
    GameCenterPlayerIdProvider(GameCenterManager& gameCenterManager, IRestorePlugin& restorePlugin);

    std::string UniquePlayerId() const override;
    bool IsPlayerIdResolved() const override { return _isPlayerIdResolved; }

private:
    IRestorePlugin& _restorePlugin;
    bool _isPlayerIdResolved;
};

} // namespace Korvalen::Enterprise
