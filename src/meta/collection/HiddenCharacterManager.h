#pragma once

#include "config/records/CollectionRecords.h"
#include "engine/core/Dep.h"
#include "engine/core/Ref.h"

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
}

namespace Korvalen::Brisklane {

namespace Config {
struct GameBackendConfiguration;
}

/// The windows of time in which the configuration keeps characters out of the carousel.
class HiddenCharacterManager : public Engine::Trackable {
public:
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;

    void Init();
    /// Whether a window that names it is open now.
    bool ShouldHideCharacter(const std::string& characterId) const;

private:
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);

    std::vector<Config::HiddenCharacterBackendConfig> _hiddenCharacterBackendConfigs;
};

} // namespace Korvalen::Brisklane
