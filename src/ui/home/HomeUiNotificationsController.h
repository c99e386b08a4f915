#pragma once

#include "engine/scene/Component.h"

#include <set>

namespace Korvalen::Brisklane {

class FloorIsLavaHomeButtonController;
class TokenEventButtonController;
class TransportMetaCollectionHomeButtonController;
class VaultButtonController;

/// Takes turns among the home screen's badges, so that only a few ask for attention at a time.
class HomeUiNotificationsController : public Engine::Component {
public:
    enum class NotificationType { Builder, Character, Vault, TokenEvent, Transport, FloorIsLava };
    static constexpr int NotificationsCount = 6;

    int MaxConcurrentNotifications = 2;
    Ref<Engine::SceneObject> BuilderNotificationIcon;
    Ref<Engine::SceneObject> CharacterNotificationIcon;
    Ref<VaultButtonController> VaultButton;
    Ref<TokenEventButtonController> TokenEventButton;
    Ref<TransportMetaCollectionHomeButtonController> TransportButton;
    Ref<FloorIsLavaHomeButtonController> FloorIsLavaButton;

    /// Takes effect with the next update of the visibility.
    void SetNotificationAllowed(NotificationType type, bool allowed);
    void UpdateNotificationsVisibility();
    void HideAllNotifications();

protected:
    virtual void UpdateNotificationVisibility(NotificationType type, bool visible);

private:
    std::set<NotificationType> _allowed;
    std::vector<NotificationType> _visible;
    int _lastShown = NotificationsCount - 1;
};

} // namespace Korvalen::Brisklane
