/*
 * Turns named replies from the native side into events and keeps a cached copy of its enabled
 * flag, refreshed on hub replies.
 */
#include "hubmap/core/HubMapPlugin.h"

namespace Korvalen::Enterprise {

HubMapPlugin::HubMapPlugin() : NativePlugin("getHubMapPlugin") {
    Handle("OnHubConfigLoaded", [this](const std::string& text) {
        // Refreshes the flag before raising, so a listener that asks IsHubEnabled sees the new
        // value.
        CacheIsHubEnabled();
        OnHubConfigDownloaded.Raise(text);
    });
    Relay("OnEmbeddedPromotionLoaded", OnEmbeddedPromotionConfigDownloaded);
    Handle("OnHubConfigFailed", [this](const std::string&) {
        CacheIsHubEnabled();
        OnHubConfigDownloadFailed.Raise();
    });
}

void HubMapPlugin::CacheIsHubEnabled() {
    _isHubEnabled = Call<bool>("isHubEnabled");
}

bool HubMapPlugin::IsHubEnabled() {
    if (!_isHubEnabled) CacheIsHubEnabled();
    return *_isHubEnabled;
}

} // namespace Korvalen::Enterprise
