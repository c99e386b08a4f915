#pragma once

#include "data/run/RunnerMode.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/Component.h"
#include "flow/GameAction.h"

namespace Korvalen::Engine {
class Animator;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class CachedSprite;
class GameActionButtonPlus;
class HomeButtonPopupController;
class ImageTextController;
class Localizer;
struct FloorIsLavaThemeConfig;

/// Base of the home screen's buttons for timed events and modes: a button, and optionally a countdown and a mark. They
/// start hidden, and the home screen shows them. With an end time set, one counts down each frame by the device's
/// local clock, once the texts are loaded, and hides itself when less than a second is left.
class HomeEntryButton : public Engine::Component {
public:
    Ref<GameActionButtonPlus> Button;
    Ref<Engine::Text> TimerText;
    Ref<Engine::SceneObject> NotificationIcon;

    void SetGameAction(GameAction action);
    void SetVisibility(bool visible);
    bool IsVisible() const;
    /// By the device's local clock.
    void SetTimerEndTime(DateTime endTime);
    std::optional<DateTime> TimerEndTime() const { return _endTime; }
    void SetNotificationIconVisible(bool visible);

protected:
    void OnFrame() override;
    virtual void UpdateCountdown();
    /// The countdown in its short form, for the buttons that have little room.
    void ShowShortCountdown();

private:
    std::optional<DateTime> _endTime;
};

/// One that has a bubble, which tells why it is locked or that something is new.
class HomeEntryButtonWithPopup : public HomeEntryButton {
public:
    Ref<HomeButtonPopupController> Popup;

    void Init();
    void DeInit();
    void ShowPopupLocked();
    void ShowPopupNewEvent();
};

/// The running token event's button: its picture, which wobbles a little after it appears, its countdown, a glow in
/// its colour, and an ad label when the event says so. It opens the event's screen.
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
    void SetData(CachedSprite& image, DateTime endDate, std::optional<Color> glowColor, bool showAdLabel);
    void SetData(Engine::Sprite* image, DateTime endDate, std::optional<Color> glowColor, bool showAdLabel);
    void RegisterClickOnTokenEventButton();

private:
    Engine::Task<> StartWobbling(Ref<Engine::Animator> animator, float delay);

    Engine::Task<> _tokenWobble;
    Engine::Task<> _timerWobble;
};

/// The seven-day sign-in's button: it opens the calendar and counts down to the event's end.
class SignInEntryButtonController : public HomeEntryButton {
protected:
    void OnCreated() override;
    void UpdateCountdown() override;
};

/// Floor is lava's button: its countdown, a dimmed look with the runs still needed until the player has run enough,
/// its bubble, and the running theme's token and glow.
class FloorIsLavaHomeButtonController : public HomeEntryButtonWithPopup {
public:
    Ref<Engine::Image> IconImage;
    Ref<Engine::Image> BackgroundImage;
    Ref<Engine::SceneObject> TimerPanelUnlocked;
    Ref<Engine::SceneObject> TimerPanelLocked;
    Ref<Engine::SceneObject> UnlocksAtText;
    Ref<Engine::SceneObject> UnlocksAtIcon;
    Ref<Localizer> UnlocksAtTextLocalizer;
    /// Takes the number of runs required.
    std::string UnlocksAtTextLocKey;
    Ref<AtlasImage> TokenImage;
    Ref<Engine::SceneObject> LavaVfx;
    Ref<Engine::SceneObject> RelicVfx;

    /// Throws OutOfRangeError for a theme it does not know; the same theme twice changes nothing.
    void ApplyTheme(const FloorIsLavaThemeConfig* theme);
    void SetLockedVisuals(int requiredRuns, bool enoughRunsCompleted, bool flip);
    const FloorIsLavaThemeConfig* CurrentThemeConfig() const { return _currentThemeConfig; }

protected:
    void UpdateCountdown() override;

private:
    const FloorIsLavaThemeConfig* _currentThemeConfig = nullptr;
};

/// The arena's button: greyed with a lock until the player has run enough, with a hint of how many runs it takes.
class ObstacleArenaHomeButtonController : public HomeEntryButtonWithPopup {
public:
    Ref<Engine::Image> IconImage;
    Ref<Engine::Image> BackgroundImage;
    Ref<Localizer> UnlocksAtTextLocalizer;
    /// The hint's two parts, siblings under one parent.
    Ref<Engine::SceneObject> UnlocksAtText;
    Ref<Engine::SceneObject> UnlocksAtIcon;
    Ref<Engine::SceneObject> ButtonLockedIcon;
    /// Takes the number of runs.
    std::string UnlocksAtTextLocKey;

    /// `flip` puts the icon before the text, for a right-to-left language.
    void SetLockedVisuals(int requiredRuns, bool enoughRunsCompleted, bool flip);
};

/// Floats over the parked transport.
/// The transport collection's button, which floats over the bicycle or skateboard parked in the yard. A press inside
/// its rectangle opens the collection.
class TransportMetaCollectionHomeButtonController : public HomeEntryButtonWithPopup {
public:
    Ref<Engine::RectTransform> ButtonWrapper;
    Ref<Engine::RectTransform> ButtonRectTransform;
    Ref<Engine::SceneObject> PlusIcon;
    Ref<Engine::SceneObject> LockIcon;
    Ref<Engine::SceneObject> UnlocksAtText;
    Ref<ImageTextController> MultiplierItc;
    Ref<Engine::SceneObject> NoTransportPanel;

    bool CheckIfActive() const { return IsVisible(); }
    void SetActive(bool active) { SetVisibility(active); }
    void SetNoTransportPanelActive(bool active);
    void SetLocked(bool locked);
    /// With the flip the number comes before the text.
    void SetRequiredMultiplier(int multiplier, bool flipIcons);
    /// In the canvas's world space; the depth is dropped.
    void SetPosition(Vector3 worldPoint);
    Ref<Engine::RectTransform> GetButton() const { return ButtonRectTransform; }
};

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

/// The arena yard's middle panel: the player's arena name on a button that changes it.
class ObstacleArenaYardMiddlePanelUiController : public Engine::Component {
public:
    Ref<GameActionButtonPlus> ChangeNameButton;
    Ref<Localizer> ChangeNameButtonLabelLocalizer;
    Ref<Engine::Text> ChangeNameButtonLabelText;
    Ref<Engine::SceneObject> ChangeNameEditIcon;
    /// Shown while there is no name yet.
    std::string ChangeNameFallbackLocKey;
    /// Left as the panel's content sets them.
    Ref<Engine::Text> TicketBalanceText;
    Ref<Engine::Text> TournamentEntryCostText;
    Ref<Engine::SceneObject> NoTicketsPromotionPanel;

    void Init();
    void SetActive(bool active);
    void SetNickname(const std::string& nickname, bool canEditNickname);
    void SetTicketData(int balance, int tournamentEntryCost, bool canStartTournament) {}
};

/// The player's name and tickets, over the arena's yard.
class ObstacleArenaYardUiController : public Engine::Component {
public:
    Ref<ObstacleArenaYardMiddlePanelUiController> MiddlePanel;
    Ref<Engine::SceneObject> TopTicketCounterPanel;
    Ref<Engine::Text> TopTicketBalanceText;

    void Init();
    void SetMiddlePanelActive(bool active);
    void SetNickname(const std::string& nickname, bool editable);
    void SetTicketData(int balance, int entryCost, bool canStart);
};

} // namespace Korvalen::Brisklane
