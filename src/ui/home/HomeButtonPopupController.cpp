/*
 * Drives the bubble through four states: Showing, Visible, Hiding and Hidden. Two timelines
 * animate the way in and out, and a per-frame clock starts the way out. The timelines' completion
 * handlers move the state on only if it is still the one they belong to, so a late completion
 * cannot disturb a newer request. Init must come first, as it builds the players.
 */
#include "ui/home/HomeButtonPopupController.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/time/Time.h"

namespace Korvalen::Brisklane {

DESCRIBE(HomeButtonPopupController, Engine::Component) {
    REQUIRED(ShowPopupTimeline);
    REQUIRED(HidePopupTimeline);
    REQUIRED(PopUpPanel);
    REQUIRED(LockedPanel);
    REQUIRED(NewEventPanel);
    FIELD(PopupVisibleDuration);
}

void HomeButtonPopupController::Init() {
    // Activation and the home screen can both call this. The exchange lets the first call through,
    // so the completion handlers are added once.
    if (std::exchange(_isInitialized, true)) return;
    ShowPopupTimeline->BuildPlayer().Completed.Add(this, &HomeButtonPopupController::OnPopUpShown);
    HidePopupTimeline->BuildPlayer().Completed.Add(this, &HomeButtonPopupController::OnPopupHidden);
    HidePopupInstantly();
}

void HomeButtonPopupController::DeInit() {
    if (!std::exchange(_isInitialized, false)) return;
    ShowPopupTimeline->DestroyPlayer();
    HidePopupTimeline->DestroyPlayer();
    // Leaves the state at Hidden, which makes a later HidePopup return before it reaches for a
    // destroyed player.
    HidePopupInstantly();
}

void HomeButtonPopupController::ShowPopup(PopupContent content) {
    if (!_isInitialized) return;
    // The state changes before the hide timeline is stopped, so if that completes now,
    // OnPopupHidden ignores it.
    _state = PopupState::Showing;
    _visibleTime = 0;
    SetContent(content);
    SetOwnCanvasEnabled(true);
    ShowPopupTimeline->Player().PlayFromStart();
    HidePopupTimeline->Player().Stop();
}

void HomeButtonPopupController::HidePopup() {
    // A repeated call must not restart the exit animation from its beginning.
    if (_state == PopupState::Hiding || _state == PopupState::Hidden) return;
    _state = PopupState::Hiding;
    ShowPopupTimeline->Player().Stop();
    HidePopupTimeline->Player().PlayFromStart();
}

void HomeButtonPopupController::HidePopupInstantly() {
    _state = PopupState::Hidden;
    _visibleTime = 0;
    SetContent(PopupContent::None);
    PopUpPanel->SetLocalScale(Math::Zero);
    SetOwnCanvasEnabled(false);
}

void HomeButtonPopupController::OnFrame() {
    if (_state != PopupState::Showing && _state != PopupState::Visible) return;
    _visibleTime += Engine::Time::Delta();
    // The clock starts with the entrance: at 3 seconds, an entrance of 0.5 leaves 2.5 at rest. A
    // longer entrance is cut short, since Showing counts too.
    if (_visibleTime >= PopupVisibleDuration) HidePopup();
}

void HomeButtonPopupController::SetContent(PopupContent content) {
    // At most one panel is on, and None turns both off.
    LockedPanel->SetActive(content == PopupContent::Locked);
    NewEventPanel->SetActive(content == PopupContent::NewEvent);
}

// A canvas of its own draws the bubble over the buttons that come after its button. It adds to the drawing of every
// frame while it is on, so it is on only while the bubble shows.
void HomeButtonPopupController::SetOwnCanvasEnabled(bool enabled) {
    if (const Ref<Engine::Canvas> canvas = GetComponent<Engine::Canvas>()) canvas->SetEnabled(enabled);
}

void HomeButtonPopupController::OnPopUpShown(Timeline::ITimelineDirector*) {
    if (_state == PopupState::Showing) _state = PopupState::Visible;
}

void HomeButtonPopupController::OnPopupHidden(Timeline::ITimelineDirector*) {
    if (_state == PopupState::Hiding) HidePopupInstantly();
}

} // namespace Korvalen::Brisklane
