/*
 * Offers the backend's sharing flag as a plain public field that a private callback refreshes.
 */
#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
}

namespace Korvalen::Brisklane {

namespace Config {
struct GameBackendConfiguration;
}

/// Whether the configuration lets an event offer sharing.
class SocialMediaShareManager : public Engine::Trackable {
public:
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    // Stays false until `Init` has run and a configuration has allowed sharing.
    bool EnableSnakeOffSocialMediaSharing = false;

    void Init();

private:
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
};

} // namespace Korvalen::Brisklane
