#pragma once

#include "data/events/EventTime.h"
#include "ui/home/HomeEntryButtons.h"

namespace Korvalen::Engine {
class Animator;
class Image;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class CachedSprite;

/// The running token event's button on home: its picture, which wobbles a little after it appears, its countdown, a
/// glow in its colour, and an ad label when the event says so. It opens the event's screen.
class TokenEventButtonController : public HomeEntryButton {
public:
    static constexpr float TokenWobbleDelay = 4;
    static constexpr float TimerWobbleDelay = 4.1f;

    Ref<Engine::Image> Image;
    Ref<Engine::Animator> AnimatorToken;
    Ref<Engine::Animator> AnimatorTimer;
    Ref<AtlasImage> Glow;
    Ref<Engine::SceneObject> AdLabel;

    /// Nothing happens while the button is hidden. A picture that it shows already keeps its wobble and glow, but the
    /// end date is always taken, so that the countdown follows the event into its next window.
    void SetData(CachedSprite& image, EventTime endDate, std::optional<Color> glowColor, bool showAdLabel);
    void SetData(Engine::Sprite* image, EventTime endDate, std::optional<Color> glowColor, bool showAdLabel);
    void RegisterClickOnTokenEventButton();

private:
    Engine::Task<> StartWobbling(Ref<Engine::Animator> animator, float delay);

    Engine::Task<> _tokenWobble;
    Engine::Task<> _timerWobble;
};

} // namespace Korvalen::Brisklane
