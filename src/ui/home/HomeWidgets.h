#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Graphic;
class Material;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// Hides its object in the store that has no leaderboards.
class LeaderboardButtonController : public Engine::Component {
protected:
    void OnActivated() override;
};

/// These two show the icon of the store's game service.
class AchievementsButtonController : public Engine::Component {
public:
    Ref<Engine::SceneObject> GplayIcon;

protected:
    void OnCreated() override { GplayIcon->SetActive(true); }
};

class GameCenterButtonController : public Engine::Component {
public:
    Ref<Engine::SceneObject> GplayIcon;
    Ref<Engine::SceneObject> AmazonIcon;

protected:
    void OnCreated() override;
};

/// Drains the colour from two groups of images while the yard is locked.
class GrayedOutUIController : public Engine::Component {
public:
    Engine::Material* NormalUIMaterial = nullptr;
    Engine::Material* GrayUIMaterial = nullptr;
    std::vector<Ref<Engine::Graphic>> TargetImages;
    std::vector<Ref<Engine::Graphic>> BuilderImages;

    void SetMaterial(bool grayedOut, bool grayBuilder);
};

} // namespace Korvalen::Brisklane
