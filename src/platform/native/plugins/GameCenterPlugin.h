/*
 * Connects the game to the native game service through two native objects. Sign-in questions and
 * actions go to the object behind getAuthentication, while leaderboards and achievements go to the
 * one behind getGameCenter. Sign-in changes reach the game as an event, true for in and false for
 * out, and only the answer to Available is cached.
 */
#pragma once

#include "platform/native/NativePlugin.h"

namespace Korvalen::Enterprise {

/// The platform's game service: sign-in, leaderboards and achievements. The game uses `GameCenterManager`.
class IGameCenterPlugin {
public:
    Event<bool> OnSigninStatusChanged;

    virtual ~IGameCenterPlugin() = default;

    /// Whether there is a service to sign in to.
    virtual bool Available() = 0;
    /// Whether it has leaderboards and achievements.
    virtual bool IsGameCenterAvailable() const = 0;
    virtual bool IsSignedIn() const = 0;
    virtual std::string PlayerId() const = 0;
    virtual bool IsSignInAvailable() const = 0;
    virtual void SignIn() = 0;
    virtual bool IsSignOutAvailable() const = 0;
    virtual void SignOut() = 0;
    virtual void SubmitGameScore(int number, const std::string& id, int64_t score) = 0;
    virtual void StartOpeningLeaderboard(int number, const std::string& id) = 0;
    virtual void StartOpeningAchievements() = 0;
    virtual void UnlockAchievement(int id) = 0;
};

/// This platform knows leaderboards by their numbers, so their ids are not passed on.
class GameCenterPlugin : public NativePlugin, public IGameCenterPlugin {
public:
    GameCenterPlugin();

    bool Available() override;
    bool IsSignedIn() const override { return Authentication<bool>("isSignedIn"); }
    std::string PlayerId() const override { return Authentication<std::string>("getPlayerId"); }
    std::string PlayerDisplayName() const { return Authentication<std::string>("getPlayerDisplayName"); }
    bool IsSignInAvailable() const override { return true; }
    void SignIn() override { Authentication<void>("signIn"); }
    bool IsSignOutAvailable() const override { return Authentication<bool>("isSignOutSupported"); }
    void SignOut() override { Authentication<void>("signOut"); }

    // Shares the native name isAvailable with Available but asks the game center object, so the
    // two answers can differ.
    bool IsGameCenterAvailable() const override { return Call<bool>("isAvailable"); }
    void SubmitGameScore(int number, const std::string&, int64_t score) override {
        Call("submitGameScore", {number, score});
    }
    void StartOpeningLeaderboard(int number, const std::string&) override { Call("openLeaderboard", {number}); }
    void StartOpeningAchievements() override { Call("openAchievements"); }
    void UnlockAchievement(int id) override { Call("unlockAchievement", {id}); }
    void IncrementAchievement(int id, int steps, float percent) { Call("setAchievementSteps", {id, steps, percent}); }

private:
    // Names the getter and the method in one call, with no way to pass arguments; T is void where
    // no result is wanted.
    template <class T>
    static T Authentication(std::string_view method) {
        return AndroidPluginManager::Instance().CallAnActivityRef<T>("getAuthentication", method);
    }

    // Empty until Available is first called, which tells "not yet asked" apart from a stored
    // false.
    std::optional<bool> _available;
};

} // namespace Korvalen::Enterprise
