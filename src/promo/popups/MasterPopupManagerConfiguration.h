#pragma once

#include "backend/config/MasterPopupConfiguration.h"
#include "engine/assets/Assets.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Korvalen::Enterprise {

class MasterPopup;

/// Every pop-up of the build, and the built-in rules by which they are scheduled.
struct MasterPopupManagerConfiguration : Engine::Asset {
    /// The backend's record replaces it.
    std::shared_ptr<MasterPopupManagerBackendConfiguration> Scheduling;
    std::vector<MasterPopup*> AvailableMasterPopups;

    /// Null for an unknown id.
    MasterPopup* TryGetMasterPopupById(std::string_view popupId) const;
};

} // namespace Korvalen::Enterprise
