#pragma once

#include "engine/core/Ref.h"
#include "foundation/Enterprise.h"

#include <string>

namespace Korvalen::Enterprise {

class BackendConfigurationManager;
struct CommonBackendConfiguration;

/// The player's country: the one they chose, or else the one that the backend detected.
class CountryCodeOverrideManager : public Engine::Trackable {
public:
    explicit CountryCodeOverrideManager(BackendConfigurationManager& configurationManager);

    bool ShouldShowCountrySelector() const;
    /// By the one rule for a country (`CountryCodeOf`): in capitals, and empty when neither names a country.
    std::string CountryCode();
    void SetCountryCode(const std::string& countryCode);

private:
    void OnBackendConfigurationChanged(const CommonBackendConfiguration& configuration);

    std::string _overriddenCountryCode;
    std::string _configuredCountryCode;
};

} // namespace Korvalen::Enterprise
