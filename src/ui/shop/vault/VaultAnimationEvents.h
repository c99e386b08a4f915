#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Brisklane {

class ShopUiController;

/// Passes the key frames of the vault model's clips on to the shop's screen.
class VaultAnimationEvents : public Engine::Component {
public:
    Ref<Brisklane::ShopUiController> ShopUiController;

    void ShowUi();
    void OpenVaultDialog();
    void PlayVaultExplosionParticlesIfNeeded();
    void PlayVaultShockwave();
};

/// The same for the clips of the vault's panel.
class VaultCanvasAnimationController : public Engine::Component {
public:
    Ref<Brisklane::ShopUiController> ShopUiController;

    void MoveVaultToLootingPosition();
    void ShowCrackingButton();
    void ShowReadyButton();
    void EnableVaultSlotController();
};

} // namespace Korvalen::Brisklane
