#pragma once

#include "engine/core/text/OutsideText.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Engine {
class Button;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Desktop {

/// Instantiates one of the desktop's own screens, which lie over the game's and survive its scene loads.
Ref<Engine::SceneObject> OpenDesktopScreen(std::string_view name);
/// A text of the desktop's screens, which may be needed before the game has loaded its language.
std::string DesktopText(std::string_view key);

/// A dialog of the device: an ad, a purchase or a notice. As on a phone, the game is paused while one is in front.
/// Cards open at the end of the frame, one at a time.
class NativeCard : public Engine::Component {
public:
    /// The texts are keys.
    struct Request {
        std::string Template = "Card";
        std::string Title;
        std::string Body;
        /// Shown as it is, its tags as letters, below the body.
        Engine::OutsideText Detail;
        /// For a price or a name: the detail on one line, cut to fit the card.
        bool DetailOnOneLine = false;
        std::string Accept;
        /// Without this there is only one button.
        std::string Decline;
        /// How long the accepting button counts down before it works.
        int WaitSeconds = 0;
        /// The moment of `Clock::Monotonic` before which the card does not open, as a phone's store takes a moment to
        /// show its sheet; the game goes on meanwhile.
        TimeSpan OpensAt;
        /// Runs before the game resumes. The back key declines.
        std::function<void(bool accepted)> OnClosed;
    };

    Ref<Engine::Text> Title;
    Ref<Engine::Text> Body;
    Ref<Engine::Text> Detail;
    Ref<Engine::Button> AcceptButton;
    Ref<Engine::Button> DeclineButton;
    /// For a card whose detail takes the rest of the panel's height (a refused launch's reason, which may name long
    /// paths): the panel gives back the room that the detail leaves empty below it.
    bool FitsDetail = false;

    static void Show(Request request);
    static void ShowNotice(std::string bodyKey);
    /// Opens, counts down and closes the cards.
    static void Step();

private:
    void Open(Request request);
    bool TakesBackKey() const;
    void CountDown();
    void FitToDetail();
    void Close();

    Request _request;
    /// The panel's margins from the top and bottom of the screen as its template sets them, at their least.
    Vector2 _panelOffsetMin{0};
    Vector2 _panelOffsetMax{0};
    TimeSpan _openedAt;
    std::optional<bool> _answer;
};

} // namespace Korvalen::Desktop
