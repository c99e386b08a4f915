#pragma once

#include "engine/assets/JoinedFields.h"
#include "flow/states/StateControllerBehaviour.h"

namespace Korvalen::Engine {
class Image;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class GameActionButton;

/// The score boards: the game service's leaderboard and achievements, whose icons change once the player has signed
/// in, and the buttons of the boards that the modes keep.
class LeaderboardsMenuUiController : public StateControllerUiBehaviour {
public:
    Ref<GameActionButton> CloseButton, GameCenterButton, AchievementsButton;
    Ref<Engine::SceneObject> GameCenterPanel, AchievementsPanel;
    /// The pictures that carry the game service's icons.
    std::vector<Ref<Engine::Image>> GooglePlayImages;
    /// Shown in them before the player has signed in.
    Engine::Sprite* GooglePlayIcon = nullptr;
    /// The modes' buttons, which their files add to the hub's content.
    Engine::JoinedFields Joined;

    void SaveOriginalIconSprites();
    void SetPreLoginSprites();
    void SetPostLoginSprites();
    void UpdateLeaderBoardsButton(bool visible);
    void UpdateAchievementsButtons(bool visible);

protected:
    void OnCreated() override;

private:
    std::vector<Engine::Sprite*> _googlePlayOriginalImages;
    std::vector<Vector2> _googlePlayOriginalSizes;
};

} // namespace Korvalen::Brisklane
