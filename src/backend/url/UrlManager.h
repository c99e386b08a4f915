#pragma once

#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <string_view>

namespace Korvalen::Enterprise {

class BackendConfigurationManager;
struct CommonBackendConfiguration;

namespace UrlData {
/// Whether the legal pages exist in this language.
bool HasLegalPages(std::string_view languageCode);
bool IsTraditionalChinese(std::string_view rawLangCode);
} // namespace UrlData

/// The addresses of the legal and information pages, which depend on the publisher, the store and the language. The
/// backend's configuration may replace some of them.
class UrlManager : public Engine::Trackable {
public:
    std::string GameSupport;
    std::string KorvalenHomepage;
    /// These three come only from the configuration.
    std::optional<std::string> PrivoCoppa;
    std::optional<std::string> PrivoGdpr;
    std::optional<std::string> FamilyGuide;

    UrlManager(BackendConfigurationManager& backendConfigurationManager, const std::string& systemLanguage,
               const std::string& pathGameRewards);

    /// With the app's web query parameters.
    std::string Eula() const;
    std::string ThirdParty() const;
    std::string PrivacyPolicy() const;
    std::string InterestBasedAds() const;
    /// Empty when there is no such page.
    std::string Probabilities() const;

    /// These take an address without a query.
    void SetEula(std::string address) { _eula = std::move(address); }
    void SetPrivacyPolicy(std::string address) { _privacyPolicy = std::move(address); }
    void SetInterestBasedAds(std::string address) { _interestBasedAds = std::move(address); }
    void SetProbabilities(std::string address) { _probabilities = std::move(address); }

private:
    void OnConfig(const CommonBackendConfiguration& configuration);

    std::string _eula;
    /// Where the notice on other parties' software is a page of its own and not a part of the licence.
    std::optional<std::string> _thirdPartyPage;
    std::string _privacyPolicy;
    std::string _interestBasedAds;
    std::string _probabilities;
};

} // namespace Korvalen::Enterprise
