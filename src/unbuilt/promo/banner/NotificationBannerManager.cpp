/*
 * Never offers a banner: the active item is a null pointer that callers must check, and the shown,
 * clicked, closed and configuration callbacks change nothing.
 */
#include "promo/banner/NotificationBannerManager.h"

namespace Korvalen::Enterprise {

std::shared_ptr<INotificationBanner> NotificationBannerManager::GetActiveItem() {
    return nullptr;
}

void NotificationBannerManager::Shown() {}

void NotificationBannerManager::Clicked() {}

void NotificationBannerManager::Closed() {}

void NotificationBannerManager::StopShowing() {}

void NotificationBannerManager::OnBackendConfigurationChanged(const CommonBackendConfiguration& configuration) {}

} // namespace Korvalen::Enterprise
