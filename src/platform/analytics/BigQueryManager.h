#pragma once

#include "engine/core/Event.h"
#include "foundation/Enterprise.h"

namespace Korvalen::Enterprise {

class BackendConfigurationManager;
class IBigQueryPlugin;
struct CommonBackendConfiguration;

/// Gives the event builder its sink, and keeps its active groups equal to those of the backend configuration.
class BigQueryManager : public Engine::Trackable {
public:
    Event<> OnActiveGroupsChanged;

    BigQueryManager(IBigQueryPlugin& bigQueryPlugin, BackendConfigurationManager& backendConfigurationManager);

    IBigQueryPlugin& BigQueryPlugin() const { return _bigQueryPlugin; }
    void ApplyActiveGroups(const CommonBackendConfiguration& gridData);

private:
    IBigQueryPlugin& _bigQueryPlugin;
};

} // namespace Korvalen::Enterprise
