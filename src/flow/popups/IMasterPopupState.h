#pragma once

#include "promo/popups/MasterPopup.h"

namespace Korvalen::Brisklane {

/// A game state or dialog that can open by itself, as a scheduled pop-up or from the auto-open list.
class IMasterPopupState {
public:
    virtual ~IMasterPopupState() = default;
    /// "" when it may open now, otherwise why not; sets `resolution` either way.
    virtual std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                           Enterprise::MasterPopupResolution& resolution) = 0;
    /// Whether it may be queued on this change of state at all.
    virtual bool CanEnqueueMasterPopup(const std::string& previousStateName, const std::string& currentStateName) {
        return true;
    }
};

} // namespace Korvalen::Brisklane
