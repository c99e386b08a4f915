#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace Korvalen::Enterprise {

class IVideoGalleryPlugin;

/// Where the gallery was opened from.
enum class VideoGallerySource { Button, DreamBubble, HowToPlay, Cinema };

/// Opens the native video gallery, and knows whether the platform has it ready.
class VideoGalleryManager : public Engine::Trackable {
public:
    explicit VideoGalleryManager(IVideoGalleryPlugin& videoGalleryPlugin);

    bool Ready() const { return _ready; }
    void SetReady(bool ready) { _ready = ready; }
    /// Empty texts stand for an absent address or source.
    void OpenVideoGallery(const std::string& url, const std::string& source);

private:
    IVideoGalleryPlugin& _videoGalleryPlugin;
    bool _ready = false;
    /// What the platform reports when a full-screen video closes; nobody listens yet.
    std::function<void(const std::string&)> _onFullScreenVideoClose;
};

} // namespace Korvalen::Enterprise
