/*
 * Passes requests to open the gallery on to the native plugin and keeps the readiness that the
 * plugin last reported.
 */
#include "promo/VideoGalleryManager.h"

#include "platform/native/plugins/PromotionPlugins.h"

namespace Korvalen::Enterprise {

VideoGalleryManager::VideoGalleryManager(IVideoGalleryPlugin& videoGalleryPlugin)
    : _videoGalleryPlugin(videoGalleryPlugin) {
    _videoGalleryPlugin.OnFullScreenVideoClose.Add(this, [this](const std::string& data) {
        // Calling an empty std::function throws, so a report is dropped while no callback is set.
        if (_onFullScreenVideoClose) _onFullScreenVideoClose(data);
    });
    _videoGalleryPlugin.OnStatusChanged.Add(this, [this](bool ready) { _ready = ready; });
}

void VideoGalleryManager::OpenVideoGallery(const std::string& url, const std::string& source) {
    _videoGalleryPlugin.OpenVideoGallery(url, source);
}

} // namespace Korvalen::Enterprise
