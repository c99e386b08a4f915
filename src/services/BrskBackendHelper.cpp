/*
 * Copies selected values out of each backend configuration update and serves them to other code,
 * with the app's own setting as the fallback for the server address. The pages go through
 * `TryOpenUrl`, which picks the native page or the browser, except the filing page, which goes
 * straight to the browser. `Init` has to run before any value can arrive from the backend.
 */
#include "services/BrskBackendHelper.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/url/UrlManager.h"
#include "config/GameBackendConfiguration.h"
#include "engine/core/Application.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/localization/CountryCode.h"
#include "foundation/util/StringUtils.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/Publishing.h"

namespace Korvalen::Brisklane {
namespace {

// These two are names of embedded pages, not web addresses; `ShowNativeHtml` receives them in
// place of a URL.
constexpr const char* EulaUrlChinaEmbeddedHtml = "eula";
constexpr const char* PrivacyPolicyChinaEmbeddedHtml = "privacy_policy";

bool IsChineseBuild() {
    return Publishing::Group() == StoreGroup::ChinaAndroid;
}

} // namespace

void BrskBackendHelper::Init() {
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &BrskBackendHelper::OnGridUpdate);
}

void BrskBackendHelper::OnGridUpdate(const GameBackendConfiguration& configuration) {
    // A configuration without this part leaves the earlier addresses in place, while one that has
    // it replaces the whole list, even by an empty one.
    if (const auto& services = configuration.ServiceDiscoveryClientConfig)
        _appBaseUrls = Json::OrEmpty(services->AppBaseUrls);
    // An empty id, or a country code that yields nothing, does not erase what an earlier update
    // delivered.
    if (!Json::OrEmpty(configuration.Udid).empty()) Udid = configuration.Udid;
    if (const auto country = CountryCodeOf(Json::OrEmpty(configuration.CountryCode))) ClientCountryCode = country;
    if (configuration.Ext && configuration.Ext->GameConfig) {
        _userIsLootHater = configuration.Ext->GameConfig->UserIsLootHater;
        _vaultRewardResetTimer = configuration.Ext->GameConfig->VaultRewardResetTimer;
    }
}

std::string BrskBackendHelper::ServerBaseUrl() const {
    // Only the first address counts: if it is blank, the app's default is used even when later
    // entries hold text.
    const bool isConfigured = !_appBaseUrls.empty() && StringUtils::HasText(_appBaseUrls.front());
    return isConfigured ? _appBaseUrls.front() : AppPlugin::ServerBaseUrl();
}

void BrskBackendHelper::TryOpenUrl(const std::string& url) {
    if (IsChineseBuild())
        AppPlugin::ShowNativeHtml(url);
    else
        OpenInBrowser(url);
}

void BrskBackendHelper::OpenInBrowser(const std::string& url) {
    if (AppPlugin::IsNetworkAvailable())
        Engine::Application::OpenUrl(url);
    else
        DialogStateManager->OpenDialog(DialogStateManager->InSlot(DialogStateManager->NoInternetConnectionDialogState));
}

void BrskBackendHelper::OpenEula() {
    TryOpenUrl(IsChineseBuild() ? EulaUrlChinaEmbeddedHtml : UrlManager->Eula());
}

void BrskBackendHelper::OpenPrivacyPolicy() {
    TryOpenUrl(IsChineseBuild() ? PrivacyPolicyChinaEmbeddedHtml : UrlManager->PrivacyPolicy());
}

void BrskBackendHelper::OpenFamilyGuide() {
    TryOpenUrl(Json::OrEmpty(UrlManager->FamilyGuide));
}

void BrskBackendHelper::OpenPrivoGdpr() {
    TryOpenUrl(Json::OrEmpty(UrlManager->PrivoGdpr));
}

void BrskBackendHelper::OpenCoppaPrivacyPolicy() {
    TryOpenUrl(Json::OrEmpty(UrlManager->PrivoCoppa));
}

void BrskBackendHelper::OpenInterestBasedAdsNotice() {
    TryOpenUrl(UrlManager->InterestBasedAds());
}

// This is a full web address, so it skips `TryOpenUrl` and opens in the browser in a Chinese build
// too.
void BrskBackendHelper::OpenFilingWeb() {
    OpenInBrowser("https://" + AppPlugin::BuildSetting("site.filing") + "/");
}

} // namespace Korvalen::Brisklane
