/*
 * Gives the home screen's code a handle on each event button. What the buttons share, such as the
 * action, the countdown and the notification icon, sits in `HomeEntryButton`; a second base adds
 * the bubble, and each event's button derives from the one that fits and declares only what its
 * own look needs. The news button and the arena's yard panel stand outside this family, as plain
 * components.
 */
#pragma once

#include "app/GameAction.h"
#include "data/run/RunnerMode.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class RectTransform;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {
class ManualNewsManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class CachedSprite;
struct FloorIsLavaThemeConfig;

/// Base of the home screen's buttons for timed events and modes. They start hidden.
class HomeEntryButton : public Engine::Component {
public:
    void SetGameAction(GameAction action);
    void SetVisibility(bool visible);
    /// By the device's local clock.
    void SetTimerEndTime(DateTime endTime);
    void SetNotificationIconVisible(bool visible);
};

/// One that has a bubble, which tells why it is locked or that something is new.
class HomeEntryButtonWithPopup : public HomeEntryButton {
public:
    void Init();
    void DeInit();
    void ShowPopupLocked();
    void ShowPopupNewEvent();
};

class TokenEventButtonController : public HomeEntryButton {
public:
    // The picture is a reference, so there has to be one, while the glow may be left empty.
    void SetData(CachedSprite& image, DateTime endDate, std::optional<Color> glowColor, bool showAdLabel);
};

class CascadeOfferHomeButtonController : public HomeEntryButton {
public:
    void SetButtonImage(Engine::Sprite* image);
};

class DiggingEventHomeButtonController : public HomeEntryButton {
public:
    void SetData(DateTime endDate);
    void SetIcon(Engine::Sprite* icon);
};

// Adds nothing to the base, yet a type of its own lets this button be told apart from the others.
class SignInEntryButtonController : public HomeEntryButton {};
class ExtractionModeEntryButtonController : public HomeEntryButton {};

class FloorIsLavaHomeButtonController : public HomeEntryButtonWithPopup {
public:
    void ApplyTheme(const FloorIsLavaThemeConfig* theme);
    // The caller passes both the number of runs and whether they are done, so the two have to
    // agree.
    void SetLockedVisuals(int requiredRuns, bool enoughRunsCompleted, bool flip);
};

class ObstacleArenaHomeButtonController : public HomeEntryButtonWithPopup {
public:
    void SetLockedVisuals(int requiredRuns, bool enoughRunsCompleted, bool flip);
};

/// Floats over the parked transport.
class TransportMetaCollectionHomeButtonController : public HomeEntryButtonWithPopup {
public:
    Ref<Engine::RectTransform> ButtonRectTransform;

    bool CheckIfActive() const;
    void SetNoTransportPanelActive(bool active);
    void SetLocked(bool locked);
    void SetRequiredMultiplier(int multiplier, bool flipIcons);
    // Takes a point of the world, not of the canvas.
    void SetPosition(Vector3 worldPoint);
};

class DailyContestButtonController : public HomeEntryButton {
public:
    void SetDailyContestMode(RunnerMode mode);
    void SetContestEnabled(bool enabled);
    void SetCountdownTimerVisibility(bool visible);
    // Takes the time left, unlike `SetTimerEndTime`, which takes the moment of the end; the span
    // is right only at the moment of the call.
    void SetCountdownTimer(TimeSpan timeLeft);
    void SetShineVisibility(bool visible);
    void SetIconAnimatorState(bool animated);
};

class ManualNewsButtonController : public Engine::Component {
public:
    void Initialize(Enterprise::ManualNewsManager& news);
};

/// The player's name and tickets, over the arena's yard.
class ObstacleArenaYardUiController : public Engine::Component {
public:
    void Init();
    void SetMiddlePanelActive(bool active);
    void SetNickname(const std::string& nickname, bool editable);
    void SetTicketData(int balance, int entryCost, bool canStart);
};

} // namespace Korvalen::Brisklane
