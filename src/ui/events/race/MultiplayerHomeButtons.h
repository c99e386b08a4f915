#pragma once

#include "engine/core/time/DateTime.h"
#include "engine/scene/Component.h"
#include "ui/home/HomeTemplatePart.h"

namespace Korvalen::Engine {
class Image;
class RectTransform;
class Shadow;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class GameActionButton;
class HomeUiController;

enum class MultiplayerButtonStatus;

/// The race button as a banner, which is grey and smaller until races are unlocked. Home's template holds it, and the
/// button under it that leads to the race yard.
class MultiplayerButtonBannerController : public Engine::Component, public HomeTemplatePart {
public:
    Ref<Engine::RectTransform> MultiplayerButtonTransform;
    Ref<Engine::Image> MultiplayerButtonImage;
    Engine::Sprite* NormalButtonSprite = nullptr;
    Engine::Sprite* GreyButtonSprite = nullptr;
    Vector2 NormalButtonSize{160};
    Vector2 GreyButtonSize{120};

    void ChangeButtonStyle(bool active);
    void OnHomeCreated(HomeUiController& home) override;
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

// The races' parts of home, which this folder adds to home's template: the button that leads to the race yard, its
// banner, its panel and its animator, and the week's timer there.

GameActionButton& MultiplayerButtonOf(const HomeUiController& home);
WeeklyRacingButtonUiController& WeeklyRacingButtonControllerOf(const HomeUiController& home);
/// Hidden, greyed while races are locked, or open, when it may wobble.
void SetMultiplayerButtonVisibility(HomeUiController& home, MultiplayerButtonStatus status, bool wobble);
void StopMultiplayerButtonWobble(HomeUiController& home);
void ShowTutorialHandOnMultiplayerYardButton(HomeUiController& home);
void ShowTutorialHandOnMultiplayerRaceButton(HomeUiController& home);

} // namespace Korvalen::Brisklane
