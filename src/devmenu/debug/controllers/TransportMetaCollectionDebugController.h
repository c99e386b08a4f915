#pragma once

#include <string>

namespace Korvalen::Brisklane {

namespace Config {
struct TransportMetaCollectionBackendConfig;
}

class TransportMetaCollectionManager;

/// Installs a mock collection of rides from the developer menu, or removes it.
class TransportMetaCollectionDebugController {
public:
    explicit TransportMetaCollectionDebugController(Brisklane::TransportMetaCollectionManager& manager);

    Brisklane::TransportMetaCollectionManager& TransportMetaCollectionManager;
    std::string ConfigurationHashLabel;

    void SetMockConfig();
    void Deactivate();
    void UpdateDebugLabels();
    static Config::TransportMetaCollectionBackendConfig CreateMockConfig();
};

} // namespace Korvalen::Brisklane
