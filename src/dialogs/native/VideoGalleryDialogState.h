/*
 * Declares the gallery dialog together with the record that callers may pass when they open it.
 */
#pragma once

#include "flow/dialogs/NativeDialogState.h"

namespace Korvalen::Enterprise {
class VideoGalleryManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

/// The platform's video gallery.
class VideoGalleryDialogState : public NativeDialogState {
public:
    // Payload for OnEnter. The address may be left out, and then the manager receives an empty
    // string, just as it does when no record is passed.
    struct VideoGalleryDialogStateData : Engine::Record {
        explicit VideoGalleryDialogStateData(std::string source, std::string url = {})
            : VideoGallerySource(std::move(source)), VideoGalleryUrl(std::move(url)) {}

        std::string VideoGallerySource;
        std::string VideoGalleryUrl;
    };

    Dep<Enterprise::VideoGalleryManager> VideoGalleryManager;

    using NativeDialogState::NativeDialogState;

    bool CanOpen() override;
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
};

} // namespace Korvalen::Brisklane
