/*
 * Opens the video gallery through its manager, which also decides whether the dialog can open; a
 * payload is optional, and without one the address is empty.
 */
#include "dialogs/native/VideoGalleryDialogState.h"

#include "promo/VideoGalleryManager.h"

namespace Korvalen::Brisklane {

bool VideoGalleryDialogState::CanOpen() {
    return VideoGalleryManager->Ready();
}

void VideoGalleryDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    NativeDialogState::OnEnter(previousState, data);
    const auto gallery = data.Shared<VideoGalleryDialogStateData>();
    VideoGalleryManager->OpenVideoGallery(gallery ? gallery->VideoGalleryUrl : "", "vg-button");
}

} // namespace Korvalen::Brisklane
