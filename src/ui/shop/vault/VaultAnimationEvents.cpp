/*
 * Relays key frames of the vault's clips to the shop. Most handlers forward to the method of the
 * same name on the shop's screen. The two that bring up a button do more: one asks the shop's
 * state, the other changes several parts of the screen at once.
 */
#include "ui/shop/vault/VaultAnimationEvents.h"

#include "engine/core/Cast.h"
#include "flow/BrskGameStateManager.h"
#include "states/shop/ShopState.h"

namespace Korvalen::Brisklane {

DESCRIBE(VaultAnimationEvents, Engine::Component) {
    REQUIRED(ShopUiController);
    METHOD(ShowUi);
    METHOD(OpenVaultDialog);
    METHOD(PlayVaultExplosionParticlesIfNeeded);
    METHOD(PlayVaultShockwave);
}

DESCRIBE(VaultCanvasAnimationController, Engine::Component) {
    REQUIRED(ShopUiController);
    METHOD(MoveVaultToLootingPosition);
    METHOD(ShowCrackingButton);
    METHOD(ShowReadyButton);
    METHOD(EnableVaultSlotController);
}

void VaultAnimationEvents::ShowUi() {
    ShopUiController->ShowUi();
}

void VaultAnimationEvents::OpenVaultDialog() {
    ShopUiController->OpenVaultDialog();
}

void VaultAnimationEvents::PlayVaultExplosionParticlesIfNeeded() {
    ShopUiController->PlayVaultExplosionParticlesIfNeeded();
}

void VaultAnimationEvents::PlayVaultShockwave() {
    ShopUiController->PlayVaultShockwave();
}

void VaultCanvasAnimationController::MoveVaultToLootingPosition() {
    ShopUiController->MoveVaultToLootingPosition();
}

// Goes to the state, not the screen, as that is where the buttons are updated from. A clip can
// reach this frame when the current state is not the shop; the cast then gives null and nothing
// happens.
void VaultCanvasAnimationController::ShowCrackingButton() {
    auto* shop = Engine::CastTo<ShopState>(BrskGameStateManager::Instance()->CurrentState());
    if (!shop) return;
    shop->UpdateVaultOpenButtonState();
    shop->UpdateOpenNowButton(true);
}

// Cracking is over at this frame, so its sound, saw and countdown go as the open button appears.
void VaultCanvasAnimationController::ShowReadyButton() {
    ShopUiController->ShowOpenButton();
    ShopUiController->StartWeldingSfx(false, false);
    ShopUiController->ShowCrackingSaw(false);
    ShopUiController->ToggleCountdownLabel(false);
}

void VaultCanvasAnimationController::EnableVaultSlotController() {
    ShopUiController->EnableVaultSlotController();
}

} // namespace Korvalen::Brisklane
