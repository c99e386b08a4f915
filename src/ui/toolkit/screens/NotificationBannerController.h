#pragma once

#include "engine/canvas/graphics/RawImage.h"
#include "ui/toolkit/buttons/GameActionButton.h"

namespace Korvalen::Engine {
class Animator;
}

namespace Korvalen::Enterprise {
class INotificationBanner;
}

namespace Korvalen::Brisklane {

/// The promotional banner that slides over the home screen. Its animator follows the parameter "Open".
class NotificationBannerController : public Engine::Component {
public:
    Ref<Engine::Animator> BannerAnimator;
    Ref<Engine::RawImage> BannerImage;
    Ref<Engine::SceneObject> AdLabel;
    Ref<GameActionButton> ConfirmButton;
    Ref<GameActionButton> CloseButton;

    /// Stays true while it is hiding.
    bool IsShown() const { return _isShown; }
    bool IsHiding() const { return _isHiding; }

    void ShowBanner(Enterprise::INotificationBanner& banner);
    void HideBanner();
    /// The closing clip calls it at its end.
    void OnCloseCallback();
    void SetButtonsEnabledState(bool enabled);

protected:
    void OnCreated() override { SetButtonsEnabledState(false); }
    void OnDeactivated() override;

private:
    bool _isShown = false;
    bool _isHiding = false;
};

} // namespace Korvalen::Brisklane
