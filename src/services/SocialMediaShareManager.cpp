/*
 * Reads one sharing flag from each configuration update, once `Init` has subscribed to them.
 */
#include "services/SocialMediaShareManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "config/GameBackendConfiguration.h"
#include "config/records/ServiceRecords.h"

#include <algorithm>

namespace Korvalen::Brisklane {

void SocialMediaShareManager::Init() {
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &SocialMediaShareManager::OnGridUpdate);
}

void SocialMediaShareManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    const auto social = configuration.ConfigKv ? configuration.ConfigKv->Social : nullptr;
    // Each level may be absent, and a gap at any of them turns sharing off, even if an earlier
    // update had turned it on.
    EnableSnakeOffSocialMediaSharing =
        social && social->SocialMediaSharing && social->SocialMediaSharing->EnableSnakeOffSocialMediaSharing;
}

} // namespace Korvalen::Brisklane
