#pragma once

#include "data/run/RunnerMode.h"
#include "ui/home/HomeEntryButtons.h"

namespace Korvalen::Engine {
class Animator;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class HomeUiController;

/// The race yard's button of the daily contest: green and pulsing while the ready offer is open, greyed with a
/// countdown until it opens. It starts the offer's kind of contest.
class DailyContestButtonController : public HomeEntryButton {
public:
    Ref<AtlasImage> BackgroundImage;
    Engine::Sprite* GreenButtonSprite = nullptr;
    Ref<Engine::SceneObject> Shine;
    Ref<Engine::SceneObject> CountdownTimer;
    Ref<Engine::Text> CountdownTimerText;
    Ref<Engine::Animator> TrophyIconAnimator;

    void SetDailyContestMode(RunnerMode mode);
    void SetEnabled(bool enabled);
    void SetCountdownTimerVisibility(bool visible);
    void SetCountdownTimer(TimeSpan timeLeft);
    void SetCountdownTimerText(std::string_view text);
    void SetShineVisibility(bool visible);
    void SetIconAnimatorState(bool pulsating);

protected:
    void OnCreated() override;

private:
    int _pulsateHash = 0;
    Engine::Sprite* _backgroundSprite = nullptr;
};

/// The button on the race yard, which this folder adds to home's template.
DailyContestButtonController& DailyContestButtonOf(const HomeUiController& home);

} // namespace Korvalen::Brisklane
