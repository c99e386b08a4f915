#pragma once

#include "engine/core/Dep.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class Animator;
class Graphic;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class AtlasImage;
class SharedEventsManager;

/// The button that leads to the vaults, with their countdown and a mark when one can be opened.
class VaultButtonController : public Engine::Component {
public:
    Ref<Engine::SceneObject> MaxLabel;
    Ref<Engine::SceneObject> NotificationIcon;
    Ref<Engine::SceneObject> CountdownLabel;
    Ref<Engine::SceneObject> Shine;
    Ref<Engine::Text> TimeTextController;
    /// Has the bool "Pulsate".
    Ref<Engine::Animator> VaultIconAnimator;
    Ref<AtlasImage> VaultButtonImage;
    Ref<AtlasImage> VaultImage;
    Ref<Engine::Graphic> VaultIconShadow;
    /// What the two images show while the mark does.
    Engine::Sprite* GreenButtonSprite = nullptr;
    Engine::Sprite* FreeVaultSprite = nullptr;
    Color NormalShadow{1, 1, 1, 1};
    Color AvailableShadow{217 / 255.f, 1, 47 / 255.f, 1};

    bool CanShowLabels = false;
    int VaultNumber = 0;
    int MaxVaults = 0;

    void Init(int vaultNumber, int maxVaults, Dep<SharedEventsManager> trackingManager, bool canShowLabels);
    void SetIdleState();
    void UpdateVaultState(TimeSpan timeLeft, bool freeVaultAvailableAndReadyToOpen, bool isVaultReadyToOpen);
    void SetNotificationIconVisible(bool isVisible);
    void SetIconAnimatorState(bool pulsating);

private:
    Dep<SharedEventsManager> _trackingManager;
};

} // namespace Korvalen::Brisklane
