#pragma once

#include "data/events/EventTime.h"
#include "ui/home/HomeEntryButtons.h"

namespace Korvalen::Engine {
class Animator;
class Image;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// The digging event's button on home: its icon and a short countdown, which start to wobble a few seconds after it is
/// filled.
class DiggingEventHomeButtonController : public HomeEntryButton {
public:
    static constexpr float TokenWobbleDelay = 4;
    static constexpr float TimerWobbleDelay = 4.1f;

    Ref<Engine::Animator> AnimatorToken;
    Ref<Engine::Animator> AnimatorTimer;
    Ref<Engine::Image> DiggingEventIcon;

    /// Takes the end of the countdown, on the local clock, and starts the wobbles.
    void SetData(EventTime endDate);
    void SetIcon(Engine::Sprite* icon);

protected:
    void OnCreated() override;
    void UpdateCountdown() override;

private:
    Engine::Task<> StartWobbling(Ref<Engine::Animator> animator, float delay);

    Engine::Task<> _tokenWobble;
    Engine::Task<> _timerWobble;
};

} // namespace Korvalen::Brisklane
