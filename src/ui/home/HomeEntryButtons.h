#pragma once

#include "data/events/EventTime.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/Component.h"
#include "flow/GameAction.h"
#include "ui/home/HomeTemplatePart.h"

namespace Korvalen::Engine {
class RectTransform;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class GameActionButtonPlus;
class HomeButtonPopupController;
class ImageTextController;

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
    void SetTimerEndTime(EventTime endTime);
    std::optional<EventTime> TimerEndTime() const { return _endTime; }
    void SetNotificationIconVisible(bool visible);

protected:
    void OnFrame() override;
    virtual void UpdateCountdown();
    /// The countdown in its short form, for the buttons that have little room.
    void ShowShortCountdown();

private:
    std::optional<EventTime> _endTime;
};

/// One that has a bubble, which tells why it is locked or that something is new. Home starts the bubble with itself.
class HomeEntryButtonWithPopup : public HomeEntryButton, public HomeTemplatePart {
public:
    Ref<HomeButtonPopupController> Popup;

    void Init();
    void DeInit();
    void OnHomeInit(HomeUiController&) override { Init(); }
    void OnHomeDeInit(HomeUiController&) override { DeInit(); }
    void ShowPopupLocked();
    void ShowPopupNewEvent();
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

} // namespace Korvalen::Brisklane
