#pragma once

#include "engine/core/Ref.h"
#include "foundation/Enterprise.h"

#include <set>
#include <string>
#include <vector>

namespace Korvalen::Enterprise {

class BackendConfigurationManager;
struct CommonBackendConfiguration;

/// The ad placements that the backend lists, and those among them that must be labelled as advertisements.
class AdLabelManager : public Engine::Trackable {
public:
    std::vector<std::string> AdPlacementIds;
    std::set<std::string> WithAdLabelIds;

    explicit AdLabelManager(BackendConfigurationManager& configurationManager);

private:
    void UpdateGridData(const CommonBackendConfiguration& configuration);
};

} // namespace Korvalen::Enterprise
