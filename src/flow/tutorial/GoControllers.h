#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Image;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// Chooses the lettering of the home screen's go button.
class BuilderGoController : public Engine::Component {
public:
    enum class GoButtonType { Race, International, Chinese };

    std::vector<Ref<Engine::SceneObject>> InternationalGoImages;
    std::vector<Ref<Engine::SceneObject>> ChineseGoImages;
    Ref<Engine::SceneObject> RaceGoImage;
    Ref<Engine::SceneObject> NormalRaceButton;
    Ref<Engine::SceneObject> ObstacleArenaRaceButton;

    void SetInternationalOrChineseImage();
    void SetChineseImage() { SetGoButtonType(GoButtonType::Chinese); }
    void SetInternationalImage() { SetGoButtonType(GoButtonType::International); }
    /// Does nothing on a button that has no race picture.
    void SetRaceImage();
    void SetGoButtonType(GoButtonType type);
    void SwitchToObstacleArena(bool inArena);
};

/// Chooses the lettering of the "go" that ends the run's tutorial.
class TutorialGoController : public Engine::Component {
public:
    Ref<Engine::Image> TutorialGoImage;
    Engine::Sprite* GoZh = nullptr;

    void ShowTutorialGoText();
};

} // namespace Korvalen::Brisklane
