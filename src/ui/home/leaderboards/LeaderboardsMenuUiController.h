#pragma once

#include "flow/states/StateControllerBehaviour.h"

namespace Korvalen::Engine {
class Image;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class GameActionButton;

/// The score boards: the game service's leaderboard and achievements, whose icons change once the player has signed
/// in, and the race rankings.
class LeaderboardsMenuUiController : public StateControllerUiBehaviour {
public:
    Ref<GameActionButton> CloseButton, GameCenterButton, AchievementsButton, RaceHighScoresButton;
    Ref<Engine::SceneObject> GameCenterPanel, AchievementsPanel;
    /// The pictures that carry the game service's icons.
    std::vector<Ref<Engine::Image>> GooglePlayImages;
    /// Shown in them before the player has signed in.
    Engine::Sprite* GooglePlayIcon = nullptr;

    void SaveOriginalIconSprites();
    void SetPreLoginSprites();
    void SetPostLoginSprites();
    void UpdateLeaderBoardsButton(bool visible);
    void UpdateAchievementsButtons(bool visible);
    void SetRaceHighScoresButtonVisibility(bool visible);

protected:
    void OnCreated() override;

private:
    std::vector<Engine::Sprite*> _googlePlayOriginalImages;
    std::vector<Vector2> _googlePlayOriginalSizes;
};

} // namespace Korvalen::Brisklane
