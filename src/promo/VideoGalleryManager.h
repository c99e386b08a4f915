#pragma once

#include "engine/core/Ref.h"

namespace Korvalen::Enterprise {

/// Opens the native video gallery.
class VideoGalleryManager : public Engine::Trackable {
public:
    bool Ready() const;
    void OpenVideoGallery(const std::string& url, const std::string& source);
};

} // namespace Korvalen::Enterprise
