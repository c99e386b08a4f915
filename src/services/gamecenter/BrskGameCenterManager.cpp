/*
 * Submits the saved high score to one leaderboard when the sign-in state changes, and forwards
 * achievement unlocks to the platform's manager, with an analytics event for those made while
 * signed in.
 */
#include "services/gamecenter/BrskGameCenterManager.h"

#include "platform/analytics/BigQueryEventBuilder.h"
#include "player/record/BrskPersistenceManager.h"

namespace Korvalen::Brisklane {

BrskGameCenterManager::BrskGameCenterManager(Enterprise::GameCenterManager& gameCenterManager)
    : GameCenterManager(&gameCenterManager) {
    // The new state is ignored, so a change in either direction submits the score.
    gameCenterManager.OnSignInChanged.Add(this, [this](bool) { SubmitHighScore(); });
}

const std::shared_ptr<GameCenterLeaderboard>& BrskGameCenterManager::Leaderboard() {
    // Built on the first call and then shared by all callers.
    static const auto leaderboard = std::make_shared<GameCenterLeaderboard>(0, "brisklane", "BrisklaneBeta");
    return leaderboard;
}

void BrskGameCenterManager::SubmitHighScore() {
    GameCenterManager->SubmitGameScore(*Leaderboard(), PersistenceManager->UserEntity()->HighScore);
}

void BrskGameCenterManager::UnlockAchievement(int id, const std::string& achievementName) {
    GameCenterManager->UnlockAchievement(id);
    if (GameCenterManager->IsSignedIn())
        BigQueryEventBuilder::Create("game-features", "achievements-won", true).SetP2(achievementName).Add();
}

} // namespace Korvalen::Brisklane
