#pragma once

#include "engine/core/time/DateTime.h"
#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Image;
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

} // namespace Korvalen::Brisklane
