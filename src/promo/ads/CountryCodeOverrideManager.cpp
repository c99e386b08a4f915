#include "promo/ads/CountryCodeOverrideManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/config/CommonBackendConfiguration.h"
#include "foundation/util/StringUtils.h"
#include "platform/native/plugins/DevicePlugins.h"

namespace Korvalen::Enterprise {

CountryCodeOverrideManager::CountryCodeOverrideManager(BackendConfigurationManager& configurationManager) {
    configurationManager.RegisterAndTriggerConfigurationChanged(
        this, &CountryCodeOverrideManager::OnBackendConfigurationChanged);
}

void CountryCodeOverrideManager::OnBackendConfigurationChanged(const CommonBackendConfiguration& configuration) {
    _configuredCountryCode = configuration.Ud ? Json::OrEmpty(configuration.Ud->CountryCode) : "";
}

bool CountryCodeOverrideManager::ShouldShowCountrySelector() const {
    return CountryCodeOverridePlugin::ShouldShowCountrySelector();
}

std::string CountryCodeOverrideManager::CountryCode() {
    _overriddenCountryCode = CountryCodeOverridePlugin::OverriddenCountryCode();
    return StringUtils::HasText(_overriddenCountryCode) ? _overriddenCountryCode : _configuredCountryCode;
}

void CountryCodeOverrideManager::SetCountryCode(const std::string& countryCode) {
    if (countryCode != _overriddenCountryCode) CountryCodeOverridePlugin::SetOverriddenCountryCode(countryCode);
}

} // namespace Korvalen::Enterprise
