/*
 * Wires native messages of the game wall, the news pages and the video gallery to their events.
 * Each event's type decides what listeners get, such as a bool for ready news and text for game
 * wall ads.
 */
#include "platform/native/plugins/PromotionPlugins.h"

namespace Korvalen::Enterprise {

CrossPromoPlugin::CrossPromoPlugin() : NativePlugin("getHubMapPlugin") {
    Relay("OnGameWallIconAdsLoaded", OnGameWallAdsLoaded);
    Relay("OnGameWallIconAdClosed", OnGameWallAdClosed);
}

NewsPlugin::NewsPlugin() : NativePlugin("getPromoNewsManager") {
    Relay("SetNewsReady", OnAutoNewsReady);
    Relay("UpdateManualNewsButton", OnManualNewsButtonUpdate);
    Relay("SetNewsClosed", OnNewsClosed);
    Relay("SetManualNewsReady", OnManualNewsReady);
}

VideoGalleryPlugin::VideoGalleryPlugin() {
    Relay("_SetVideoGalleryReady", OnStatusChanged);
    Relay("_OnFullscreenVideoClose", OnFullScreenVideoClose);
}

} // namespace Korvalen::Enterprise
