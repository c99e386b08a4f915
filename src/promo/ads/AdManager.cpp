/*
 * Passes the plugin's ads switch on as an event, and asks the plugin afresh at each query.
 */
#include "promo/ads/AdManager.h"

#include "platform/native/plugins/AdPlugins.h"

namespace Korvalen::Enterprise {

AdManager::AdManager(IAdPlugin& adPlugin) : _adPlugin(adPlugin) {
    adPlugin.OnAdsEnabledChanged.Add(this, &AdManager::AdsEnabledChanged);
}

bool AdManager::AdsEnabled() const {
    return _adPlugin.AdsEnabled();
}

} // namespace Korvalen::Enterprise
