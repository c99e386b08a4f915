#pragma once

#include "engine/core/Dep.h"
#include "platform/native/GameCenterManager.h"

namespace Korvalen::Brisklane {

class BrskPersistenceManager;

/// The game's one leaderboard and its achievements on the game service.
class BrskGameCenterManager : public Engine::Trackable {
public:
    const Dep<Enterprise::GameCenterManager> GameCenterManager;
    Dep<BrskPersistenceManager> PersistenceManager;

    explicit BrskGameCenterManager(Enterprise::GameCenterManager& gameCenterManager);

    /// Also what `LeaderboardDialogState` is opened with.
    static const std::shared_ptr<Enterprise::GameCenterLeaderboard>& Leaderboard();
    void UnlockAchievement(int id, const std::string& achievementName);

private:
    void SubmitHighScore();
};

} // namespace Korvalen::Brisklane
