/*
 * Works out the addresses of the legal and support pages when the manager is created, from the
 * publisher, the store group, the language and the build settings. A backend configuration or a
 * setter can later replace some of them, and the last one to do so wins. The accessors add the
 * app's query parameters anew on each call, so the addresses behind them are kept without any.
 * `GameSupport` is the exception and has them built in from the start.
 */
#include "backend/url/UrlManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/config/CommonBackendConfiguration.h"
#include "engine/core/Application.h"
#include "engine/core/text/Unicode.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/Publishing.h"

#include <algorithm>
#include <array>

namespace Korvalen::Enterprise {
namespace {

// Codes are compared exactly, so "pt-br" is not found and falls back to English. The size must
// match the entries: a spare element would be an empty string, and an empty code would then count
// as a language.
constexpr std::array<std::string_view, 15> EulaLanguageSet{"ar", "de", "en", "es", "fr", "hi", "it",     "ja",
                                                           "ko", "pt", "ru", "tr", "vi", "zh", "zh-hant"};

constexpr Publisher PublisherWithOwnSite = Publisher::PartnerNorth;
constexpr Publisher ChinaPublisher = Publisher::PartnerSouth;

std::string Site(const std::string& setting) {
    return "https://" + AppPlugin::BuildSetting(setting);
}

std::string BrandSite() {
    return Site("site.brand");
}

bool HasOwnSite() {
    return Publishing::Publisher() == PublisherWithOwnSite;
}

std::string PublisherSite() {
    return HasOwnSite() ? Site("site.publisher") : BrandSite();
}

bool IsChinaBuildFor(StoreGroup store) {
    return Publishing::Publisher() == ChinaPublisher && Publishing::Group() == store;
}

// Only "zh" or "en" comes out: "zh-trad" gives "zh" and "de" gives "en". The test expects lower
// case.
std::string ChinaPage(std::string_view page, std::string_view language) {
    return fmt::format("{}/legal/{}/{}", Site("site.china"), page, language.starts_with("zh") ? "zh" : "en");
}

std::string LanguageSegment(const std::string& language) {
    return UrlData::IsTraditionalChinese(language) ? "zh-trad" : language;
}

// The list is asked about the code as given, before it is rewritten: "zh-hant" passes and becomes
// "zh-trad", while "zh-tw" does not pass and becomes "en".
std::string PageLanguage(const std::string& language) {
    return UrlData::HasLegalPages(language) ? LanguageSegment(language) : "en";
}

std::string GetEula(const std::string& language) {
    if (IsChinaBuildFor(StoreGroup::ChinaAndroid)) return ChinaPage("eula", PageLanguage(language));
    // The list is not asked here, so "zh-TW" gets the Chinese page, where the Android store gives
    // the English one.
    if (IsChinaBuildFor(StoreGroup::ChinaAppStore)) return ChinaPage("eula", Engine::ToLower(language));

    const std::string site = Publishing::Publisher() == ChinaPublisher ? Site("site.china") : PublisherSite();
    // A China Android build comes this far only under another publisher. The folder brings its own
    // slash, so leaving it out does not double one.
    const bool isCustom = Publishing::IsSubscriptionBasedGroup() || Publishing::Group() == StoreGroup::ChinaAndroid;
    return fmt::format("{}/{}eula/{}", site, isCustom ? "customs-privacy/" : "", PageLanguage(language));
}

std::string GetPrivacyPolicy(const std::string& language) {
    if (IsChinaBuildFor(StoreGroup::ChinaAndroid)) return ChinaPage("privacy", PageLanguage(language));
    return HasOwnSite() ? PublisherSite() + "/privacy" : BrandSite() + "/privacy-policy-games/" + language;
}

std::string GetGameSupport() {
    std::string gameId(Engine::Application::Name);
    // Spaces become "+", as in a web form's query. Nothing else is escaped, so the name must not
    // contain "&" or "#".
    std::ranges::replace(gameId, ' ', '+');
    const bool isArcade = Publishing::Group() == StoreGroup::AppleArcade;
    const bool isCustom = Publishing::IsCustomBuild() && !isArcade;
    return fmt::format("{}/{}support?t=game&g={}&p={}&{}", BrandSite(), isCustom ? "customs-privacy/" : "", gameId,
                       isArcade ? "arcade" : "android", AppPlugin::GetFormattedWebQueryParams());
}

std::string GetQueryParams() {
    const std::string parameters = AppPlugin::GetFormattedWebQueryParams();
    return parameters.empty() ? "" : "?" + parameters;
}

Json::Text UnlessEmpty(const Json::Text& text) {
    return Json::OrEmpty(text).empty() ? std::nullopt : text;
}

void Override(std::string& address, const Json::Text& configured) {
    // An empty value leaves the address alone, so a later configuration without one keeps an
    // earlier replacement.
    address = UnlessEmpty(configured).value_or(address);
}

} // namespace

bool UrlData::HasLegalPages(std::string_view languageCode) {
    return std::ranges::count(EulaLanguageSet, languageCode) > 0;
}

bool UrlData::IsTraditionalChinese(std::string_view rawLangCode) {
    const std::string code = Engine::ToLower(rawLangCode);
    const auto contains = [&](const char* part) { return code.find(part) != std::string::npos; };
    // Script or region decides: "zh-Hant", "zh-TW", "zh-HK" and "zh-MO" pass, plain "zh" does not.
    return code.starts_with("zh") && std::ranges::any_of(std::array{"hant", "tw", "hk", "mo"}, contains);
}

UrlManager::UrlManager(BackendConfigurationManager& backendConfigurationManager, const std::string& systemLanguage,
                       const std::string& pathGameRewards)
    : GameSupport(GetGameSupport()), KorvalenHomepage(Site("site.homepage") + "/"), _eula(GetEula(systemLanguage)),
      _privacyPolicy(GetPrivacyPolicy(systemLanguage)), _interestBasedAds(BrandSite() + "/privacy-general/iba-notices"),
      _probabilities(fmt::format("{}/{}/{}", PublisherSite(), pathGameRewards, LanguageSegment(systemLanguage))) {
    if (IsChinaBuildFor(StoreGroup::ChinaAndroid))
        _thirdPartyPage = ChinaPage("third-party", PageLanguage(systemLanguage));
    backendConfigurationManager.RegisterAndTriggerConfigurationChanged(this, &UrlManager::OnConfig);
}

std::string UrlManager::Eula() const {
    return _eula + GetQueryParams();
}

std::string UrlManager::ThirdParty() const {
    // A fragment has to follow the query, so it is added to the finished address, as in
    // "eula/de?a=1#third-party".
    return _thirdPartyPage ? *_thirdPartyPage + GetQueryParams() : Eula() + "#third-party";
}

std::string UrlManager::PrivacyPolicy() const {
    return _privacyPolicy + GetQueryParams();
}

std::string UrlManager::InterestBasedAds() const {
    return _interestBasedAds + GetQueryParams();
}

std::string UrlManager::Probabilities() const {
    // Only `SetProbabilities` can empty this, and the query alone would not be an address.
    return _probabilities.empty() ? "" : _probabilities + GetQueryParams();
}

void UrlManager::OnConfig(const CommonBackendConfiguration& configuration) {
    // These three are set anew each time, so a value missing from the latest configuration clears
    // the old one. The addresses further down keep theirs.
    PrivoCoppa = UnlessEmpty(configuration.PrivoCoppaUrl);
    PrivoGdpr = UnlessEmpty(configuration.PrivoGdprUrl);
    FamilyGuide =
        configuration.ComplianceData ? UnlessEmpty(configuration.ComplianceData->FamilyGuideUrl) : std::nullopt;

    if (const auto& privacy = configuration.PrivacyConfiguration) {
        Override(_privacyPolicy, privacy->PrivacyPolicyUrl);
        Override(_interestBasedAds, privacy->ComplianceInfoUrl);
    }
    if (configuration.Ext && configuration.Ext->GameConfiguration)
        Override(_probabilities, configuration.Ext->GameConfiguration->DiscloseProbabilitiesUrl);
}

} // namespace Korvalen::Enterprise
