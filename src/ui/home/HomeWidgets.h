#pragma once

#include "engine/core/time/DateTime.h"
#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Graphic;
class Image;
class Material;
class RectTransform;
class Shadow;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class GameActionButton;

/// The race button as a banner, which is grey and smaller until races are unlocked.
class MultiplayerButtonBannerController : public Engine::Component {
public:
    Ref<Engine::RectTransform> MultiplayerButtonTransform;
    Ref<Engine::Image> MultiplayerButtonImage;
    Engine::Sprite* NormalButtonSprite = nullptr;
    Engine::Sprite* GreyButtonSprite = nullptr;
    Vector2 NormalButtonSize{160};
    Vector2 GreyButtonSize{120};

    void ChangeButtonStyle(bool active);
};

/// The race button with a label.
class MultiplayerButtonController : public Engine::Component {
public:
    Ref<Engine::Image> MultiplayerButtonImage;
    Ref<Engine::Text> MultiplayerButtonText;
    Ref<Engine::Shadow> MultiplayerButtonShadow;
    Engine::Sprite* GreyButtonSprite = nullptr;
    Color NormalTextColor;
    Color GreyTextColor;
    Color NormalShadowColor;
    Color GreyShadowColor;

    void ChangeButtonStyle(bool active);
};

/// Counts down to the end of the week's races.
class WeeklyRacingButtonUiController : public Engine::Component {
public:
    Ref<GameActionButton> WeeklyRacingButton;
    Ref<Engine::Text> WeeklyRacingTimerText;

    void SetWeeklyRacingButtonVisibility(bool visible);
    void UpdateWeeklyRacingTime(TimeSpan timeLeft);

protected:
    void OnCreated() override;
};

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
