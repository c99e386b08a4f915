/*
 * Implements the home entry buttons: a base with a countdown, a layer that forwards to an optional
 * bubble, and the transport button that follows a point in the yard. The end time drives the
 * countdown, which runs on each frame and at once when a new time is set on an active button. The
 * base's parts are optional and checked before use, whereas the transport button's own parts are
 * required and used directly.
 */
#include "ui/home/HomeEntryButtons.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/time/Countdown.h"
#include "engine/scene/SceneObject.h"
#include "foundation/localization/L10n.h"
#include "services/TimerTextHelper.h"
#include "ui/home/HomeButtonPopupController.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/text/ImageTextController.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

// The order matters: the manager's instance is asked for only after it is known to be initialised.
bool TextsLoaded() {
    return L10n::IsLocalizationManagerInitialised() && L10n::LocalizationManagerInstance().IsLanguageLoaded();
}

} // namespace

DESCRIBE(HomeEntryButton, Engine::Component) {
    FIELD(Button);
    FIELD(TimerText);
    FIELD(NotificationIcon);
}

DESCRIBE(HomeEntryButtonWithPopup, HomeEntryButton) {
    FIELD(Popup);
}

DESCRIBE(TransportMetaCollectionHomeButtonController, HomeEntryButtonWithPopup) {
    REQUIRED(ButtonWrapper);
    REQUIRED(ButtonRectTransform);
    REQUIRED(PlusIcon);
    REQUIRED(LockIcon);
    REQUIRED(UnlocksAtText);
    REQUIRED(MultiplierItc);
    REQUIRED(NoTransportPanel);
}

void HomeEntryButton::SetGameAction(GameAction action) {
    if (Button) Button->RegisterClick(action);
}

void HomeEntryButton::SetVisibility(bool visible) {
    Owner().SetActive(visible);
}

// Follows the same rules as UpdateCountdown but with the reduced text format. A subclass gets the
// short form by calling this from its override.
void HomeEntryButton::ShowShortCountdown() {
    if (!_endTime || !TextsLoaded()) return;
    const TimeSpan remaining = Engine::Countdown::Until(*_endTime);
    if (remaining < TimeSpan::FromSeconds(1)) return SetVisibility(false);
    if (TimerText) TimerText->SetContent(TimerTextHelper::GetReducedFormattedTimerText(remaining));
}

bool HomeEntryButton::IsVisible() const {
    // Looks at the whole hierarchy, so a button switched on under an inactive parent still counts
    // as not visible.
    return Owner().IsActiveInHierarchy();
}

void HomeEntryButton::SetTimerEndTime(EventTime endTime) {
    _endTime = endTime;
    // Refreshes without waiting for the next frame, so the old time does not linger. This can hide
    // the button right away if the end time has passed.
    if (IsActiveAndEnabled()) UpdateCountdown();
}

void HomeEntryButton::SetNotificationIconVisible(bool visible) {
    if (NotificationIcon) NotificationIcon->SetActive(visible);
}

void HomeEntryButton::OnFrame() {
    UpdateCountdown();
}

void HomeEntryButton::UpdateCountdown() {
    // Until the texts are loaded, even an expired button stays as it is, because the expiry check
    // comes later.
    if (!_endTime || !TextsLoaded()) return;
    const TimeSpan remaining = Engine::Countdown::Until(*_endTime);
    // With 0.4 seconds left, or a time already past, the button hides. A later end time does not
    // bring it back by itself; SetVisibility has to.
    if (remaining < TimeSpan::FromSeconds(1)) return SetVisibility(false);
    if (TimerText) TimerText->SetContent(TimerTextHelper::GetFormattedTimerText(remaining));
}

void HomeEntryButtonWithPopup::Init() {
    if (Popup) Popup->Init();
}

void HomeEntryButtonWithPopup::DeInit() {
    if (Popup) Popup->DeInit();
}

void HomeEntryButtonWithPopup::ShowPopupLocked() {
    if (Popup) Popup->ShowPopupLocked();
}

void HomeEntryButtonWithPopup::ShowPopupNewEvent() {
    if (Popup) Popup->ShowPopupNewEvent();
}

// The transport collection's button.

void TransportMetaCollectionHomeButtonController::SetNoTransportPanelActive(bool active) {
    NoTransportPanel->SetActive(active);
}

void TransportMetaCollectionHomeButtonController::SetLocked(bool locked) {
    LockIcon->SetActive(locked);
    PlusIcon->SetActive(!locked);
}

void TransportMetaCollectionHomeButtonController::SetRequiredMultiplier(int multiplier, bool flipIcons) {
    MultiplierItc->SetValue(multiplier);
    Engine::Transform& number = MultiplierItc->GetTransform();
    Engine::Transform& text = UnlocksAtText->GetTransform();
    // The pair keeps its place among its siblings, starting at the lower of the two indices. With
    // the number at 3 and the text at 4, a flip leaves them so, and no flip puts the text at 3 and
    // the number at 4. Both must share a parent for the indices to be comparable.
    const int first = std::min(number.SiblingIndex(), text.SiblingIndex());
    (flipIcons ? number : text).SetSiblingIndex(first);
    (flipIcons ? text : number).SetSiblingIndex(first + 1);
}

void TransportMetaCollectionHomeButtonController::SetPosition(Vector3 worldPoint) {
    ButtonWrapper->SetPosition(worldPoint);
    // The local position is read back after the world position is set, so x and y follow the point
    // while z returns to the canvas plane.
    const Vector3 local = ButtonWrapper->LocalPosition();
    ButtonWrapper->SetLocalPosition({local.x, local.y, 0});
}

} // namespace Korvalen::Brisklane
