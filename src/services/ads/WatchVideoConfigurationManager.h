#pragma once

#include "data/shop/WatchVideoConfiguration.h"
#include "player/ConfigurationManager.h"

namespace Korvalen::Brisklane {

/// Keeps the limits of the video offers current. A section that the backend leaves out keeps what it had.
class WatchVideoConfigurationManager : public ConfigurationManager<WatchVideoConfiguration> {
public:
    using ConfigurationManager::ConfigurationManager;

protected:
    WatchVideoConfiguration ParseBackendConfiguration(const GameBackendConfiguration& backendConfiguration) override;
};

} // namespace Korvalen::Brisklane
