/*
 * Reports the video gallery as not ready and ignores requests to open one.
 */
#include "promo/VideoGalleryManager.h"

namespace Korvalen::Enterprise {

bool VideoGalleryManager::Ready() const {
    return false;
}

void VideoGalleryManager::OpenVideoGallery(const std::string& url, const std::string& source) {}

} // namespace Korvalen::Enterprise
