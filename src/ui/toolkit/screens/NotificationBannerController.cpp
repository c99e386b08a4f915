/*
 * Opens and closes the promotional banner and keeps its two flags in step with the animator.
 * Showing sets everything up at once, hiding only starts the closing, and OnCloseCallback clears
 * up at the end of the clip, or when the object is deactivated earlier.
 */
#include "ui/toolkit/screens/NotificationBannerController.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "promo/banner/INotificationBanner.h"

namespace Korvalen::Brisklane {

DESCRIBE(NotificationBannerController, Engine::Component) {
    REQUIRED(BannerAnimator);
    REQUIRED(BannerImage);
    REQUIRED(AdLabel);
    REQUIRED(ConfirmButton);
    REQUIRED(CloseButton);
    METHOD(OnCloseCallback);
}

void NotificationBannerController::ShowBanner(Enterprise::INotificationBanner& banner) {
    AdLabel->SetActive(true);
    Owner().SetActive(true);
    BannerAnimator->SetBool("Open", true);
    BannerImage->SetOwnTexture(banner.GetPicture());
    _isShown = true;
    _isHiding = false;
    SetButtonsEnabledState(true);
}

void NotificationBannerController::HideBanner() {
    // A second call while hiding does nothing. ShowBanner and OnCloseCallback lower the flag
    // again.
    if (std::exchange(_isHiding, true)) return;
    BannerAnimator->SetBool("Open", false);
    SetButtonsEnabledState(false);
}

void NotificationBannerController::OnCloseCallback() {
    // It falls before the object is switched off, so that an OnDeactivated caused by that does not
    // call back in here.
    _isShown = false;
    _isHiding = false;
    Owner().SetActive(false);
    AdLabel->SetActive(false);
    SetButtonsEnabledState(false);
    BannerImage->SetOwnTexture(nullptr);
    BannerAnimator->SetBool("Open", false);
}

void NotificationBannerController::SetButtonsEnabledState(bool enabled) {
    ConfirmButton->SetEnabled(enabled);
    CloseButton->SetEnabled(enabled);
}

void NotificationBannerController::OnDeactivated() {
    if (_isShown) OnCloseCallback();
}

} // namespace Korvalen::Brisklane
