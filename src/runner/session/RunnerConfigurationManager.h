#pragma once

#include "data/run/RunnerConfiguration.h"
#include "player/ConfigurationManager.h"

namespace Korvalen::Brisklane {

class UniverseConfig;
struct DefaultGridConfig;

/// Keeps the tuning of runs: the content's defaults, overlaid with what the backend sends.
class RunnerConfigurationManager : public ConfigurationManager<RunnerConfiguration> {
public:
    RunnerConfigurationManager(const DefaultGridConfig& defaults, const UniverseConfig& universe);

protected:
    RunnerConfiguration ParseBackendConfiguration(const Config::GameBackendConfiguration& configuration) override;

private:
    const DefaultGridConfig& _defaults;
};

} // namespace Korvalen::Brisklane
