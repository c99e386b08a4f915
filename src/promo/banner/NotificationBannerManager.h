#pragma once

#include "engine/core/Event.h"

namespace Korvalen::Enterprise {

struct CommonBackendConfiguration;
class INotificationBanner;

/// Decides when the home screen shows a notice, such as a changed privacy policy.
class NotificationBannerManager : public Engine::Trackable {
public:
    Event<> OnMustHide;

    /// None when no banner is due.
    std::shared_ptr<INotificationBanner> GetActiveItem();
    void Shown();
    void Clicked();
    void Closed();
    void StopShowing();
    void OnBackendConfigurationChanged(const CommonBackendConfiguration& configuration);
};

} // namespace Korvalen::Enterprise
