#pragma once

#include "promo/popups/MasterPopup.h"

#include <functional>
#include <memory>
#include <string>

namespace Korvalen::Brisklane {

class BrskDialogStateManager;
class BrskVideoClipManager;
class FloorIsLavaManager;
struct WatchVideoDialogData;

/// What the floor-is-lava states share.
struct FloorIsLavaStates {
    /// Why the event may not open by itself now, or "" when it may: it opens once, for a player who has run enough.
    static std::string PopupRefusal(FloorIsLavaManager& lava, Enterprise::MasterPopupResolution& resolution);
    /// Offers the video, or says why there is none; `report` hears "object-click" and, without a video,
    /// "object-no-fill".
    static void OfferVideo(BrskDialogStateManager& dialogs, BrskVideoClipManager& videos,
                           std::shared_ptr<WatchVideoDialogData> video,
                           const std::function<void(const std::string&)>& report);
};

} // namespace Korvalen::Brisklane
