/*
 * Decides which home screen notifications show at once, up to a maximum. Other code records
 * permission per type, and nothing changes on screen until the visibility update runs. That update
 * first drops the types that lost permission, then fills the free places in round-robin order,
 * starting after the type shown last. The shown list and the last shown type persist between
 * updates, so waiting types get their turn.
 */
#include "ui/home/HomeUiNotificationsController.h"

#include "ui/events/lava/FloorIsLavaHomeButtonController.h"
#include "ui/events/token/TokenEventHomeButton.h"
#include "ui/shop/vault/VaultButtonController.h"

namespace Korvalen::Brisklane {

DESCRIBE(HomeUiNotificationsController, Engine::Component) {
    FIELD(MaxConcurrentNotifications);
    REQUIRED(BuilderNotificationIcon);
    REQUIRED(CharacterNotificationIcon);
    REQUIRED(VaultButton);
    REQUIRED(TokenEventButton);
    REQUIRED(TransportButton);
    REQUIRED(FloorIsLavaButton);
}

void HomeUiNotificationsController::SetNotificationAllowed(NotificationType type, bool allowed) {
    if (allowed)
        _allowed.insert(type);
    else
        _allowed.erase(type);
}

void HomeUiNotificationsController::UpdateNotificationsVisibility() {
    // Walks a copy, because the loop body erases from _visible.
    for (const NotificationType type : std::vector(_visible)) {
        if (_allowed.contains(type)) continue;
        std::erase(_visible, type);
        UpdateNotificationVisibility(type, false);
    }

    // Fixed before the loop, since _lastShown moves inside it. With all six allowed and a maximum
    // of 2, the first update starts at (5 + 1) % 6 = 0 and shows Builder and Character. If Builder
    // is then disallowed, the next update starts at 2 and shows Vault.
    const int first = _lastShown + 1;
    for (int turn = 0; turn < NotificationsCount && std::ssize(_visible) < MaxConcurrentNotifications; ++turn) {
        const auto type = static_cast<NotificationType>((first + turn) % NotificationsCount);
        if (!_allowed.contains(type) || std::ranges::count(_visible, type) > 0) continue;
        _visible.push_back(type);
        _lastShown = static_cast<int>(type);
        UpdateNotificationVisibility(type, true);
    }
}

void HomeUiNotificationsController::HideAllNotifications() {
    // Permissions and _lastShown are kept, so the next update goes on with the following types
    // instead of starting over.
    for (const NotificationType type : std::exchange(_visible, {})) UpdateNotificationVisibility(type, false);
}

void HomeUiNotificationsController::UpdateNotificationVisibility(NotificationType type, bool visible) {
    switch (type) {
    case NotificationType::Builder: return BuilderNotificationIcon->SetActive(visible);
    case NotificationType::Character: return CharacterNotificationIcon->SetActive(visible);
    case NotificationType::Vault: return VaultButton->SetNotificationIconVisible(visible);
    case NotificationType::TokenEvent: return TokenEventButton->SetNotificationIconVisible(visible);
    case NotificationType::Transport: return TransportButton->SetNotificationIconVisible(visible);
    case NotificationType::FloorIsLava: return FloorIsLavaButton->SetNotificationIconVisible(visible);
    }
    throw Engine::OutOfRangeError("notificationType: {}", static_cast<int>(type));
}

} // namespace Korvalen::Brisklane
