/*
 * Settles the player's country from two sources, both checked by CountryCodeOf: the override held
 * by the platform plugin comes first, then the code from the latest backend configuration.
 */
#include "promo/ads/CountryCodeOverrideManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/config/CommonBackendConfiguration.h"
#include "foundation/localization/CountryCode.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/StringUtils.h"
#include "platform/native/plugins/DevicePlugins.h"

namespace Korvalen::Enterprise {

CountryCodeOverrideManager::CountryCodeOverrideManager(BackendConfigurationManager& configurationManager) {
    configurationManager.RegisterAndTriggerConfigurationChanged(
        this, &CountryCodeOverrideManager::OnBackendConfigurationChanged);
}

void CountryCodeOverrideManager::OnBackendConfigurationChanged(const CommonBackendConfiguration& configuration) {
    const std::string sent = configuration.Ud ? Json::OrEmpty(configuration.Ud->CountryCode) : "";
    const std::optional<std::string> country = CountryCodeOf(sent);
    // An empty text is no error, but one that names no country is reported, cut to 40 bytes.
    // Either way the configured country becomes empty, and an earlier one is not kept.
    if (!sent.empty() && !country)
        Outside::Refuse("The player's country", Outside::RefusedError("{:?} names no country", sent.substr(0, 40)));
    _configuredCountryCode = country.value_or("");
}

bool CountryCodeOverrideManager::ShouldShowCountrySelector() const {
    return CountryCodeOverridePlugin::ShouldShowCountrySelector();
}

std::string CountryCodeOverrideManager::CountryCode() {
    // Read from the plugin at each call, so a choice changed there is seen. One that names no
    // country falls through to the configured code.
    _overriddenCountryCode = CountryCodeOverridePlugin::OverriddenCountryCode();
    if (const auto chosen = CountryCodeOf(_overriddenCountryCode)) return *chosen;
    return _configuredCountryCode;
}

void CountryCodeOverrideManager::SetCountryCode(const std::string& countryCode) {
    if (countryCode != _overriddenCountryCode) CountryCodeOverridePlugin::SetOverriddenCountryCode(countryCode);
}

} // namespace Korvalen::Enterprise
