/*
 * Drives the button that shows how the vaults stand: countdown, full label, shine and notification
 * look. `Init` has to run before `UpdateVaultState`, which relies on the counts and the tracking
 * manager stored there.
 */
#include "ui/shop/vault/VaultButtonController.h"

#include "engine/anim/Animator.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/canvas/text/Text.h"
#include "services/TimerTextHelper.h"
#include "services/analytics/SharedEventsManager.h"
#include "ui/toolkit/images/AtlasImage.h"

namespace Korvalen::Brisklane {

DESCRIBE(VaultButtonController, Engine::Component) {
    REQUIRED(MaxLabel);
    REQUIRED(NotificationIcon);
    REQUIRED(CountdownLabel);
    REQUIRED(Shine);
    REQUIRED(TimeTextController);
    REQUIRED(VaultIconAnimator);
    REQUIRED(VaultButtonImage);
    REQUIRED(VaultImage);
    REQUIRED(VaultIconShadow);
    FIELD(GreenButtonSprite);
    FIELD(FreeVaultSprite);
    FIELD(NormalShadow);
    FIELD(AvailableShadow);
}

void VaultButtonController::Init(int vaultNumber, int maxVaults, Dep<SharedEventsManager> trackingManager,
                                 bool canShowLabels) {
    VaultNumber = vaultNumber;
    MaxVaults = maxVaults;
    CanShowLabels = canShowLabels;
    _trackingManager = trackingManager;
}

// Hiding the notification also puts back the normal shadow colour and stops the pulsing.
void VaultButtonController::SetIdleState() {
    SetNotificationIconVisible(false);
    MaxLabel->SetActive(false);
    CountdownLabel->SetActive(false);
    Shine->SetActive(false);
}

void VaultButtonController::UpdateVaultState(TimeSpan timeLeft, bool freeVaultAvailableAndReadyToOpen,
                                             bool isVaultReadyToOpen) {
    const bool canOpen = freeVaultAvailableAndReadyToOpen || isVaultReadyToOpen;
    // A free vault that is ready hides the countdown even if time is left for the other one.
    CountdownLabel->SetActive(!freeVaultAvailableAndReadyToOpen && timeLeft > TimeSpan::Zero());
    // The counts are those of the last `Init`: with a maximum of 4, the label shows at 4 or more,
    // but not at 3.
    MaxLabel->SetActive(CanShowLabels && VaultNumber >= MaxVaults);
    TimeTextController->SetContent(TimerTextHelper::GetFormattedTimerText(timeLeft));
    Shine->SetActive(canOpen);
    // Sent on each call while a vault can be opened, not just on a change. If both kinds are
    // ready, "free" is reported.
    if (canOpen) _trackingManager->AddEventVaultAvailable(freeVaultAvailableAndReadyToOpen ? "free" : "timeout");
}

void VaultButtonController::SetNotificationIconVisible(bool isVisible) {
    NotificationIcon->SetActive(isVisible);
    VaultButtonImage->SetOverrideSprite(isVisible ? GreenButtonSprite : nullptr);
    VaultImage->SetOverrideSprite(isVisible ? FreeVaultSprite : nullptr);
    VaultIconShadow->SetColor(isVisible ? AvailableShadow : NormalShadow);
    SetIconAnimatorState(isVisible);
}

void VaultButtonController::SetIconAnimatorState(bool pulsating) {
    // A change that comes while the animator is inactive is skipped, not kept for later, so it has
    // to be set again once the icon is active.
    if (VaultIconAnimator->IsActiveAndEnabled()) VaultIconAnimator->SetBool("Pulsate", pulsating);
}

} // namespace Korvalen::Brisklane
