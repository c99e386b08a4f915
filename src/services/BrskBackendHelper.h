#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "foundation/json/JsonRecord.h"

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
class UrlManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskDialogStateManager;

namespace Config {
struct GameBackendConfiguration;
}

/// Keeps a few values of the game's configuration for other managers, and opens the legal and information pages.
class BrskBackendHelper : public Engine::Trackable {
public:
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<BrskDialogStateManager> DialogStateManager;
    Dep<Enterprise::UrlManager> UrlManager;

    /// As the backend last reported them.
    Json::Text Udid;
    Json::Text ClientCountryCode;

    void Init();

    /// Where the game's own REST calls go: the configuration's choice, or else the app's default.
    std::string ServerBaseUrl() const;
    bool GetUserIsLootHaterFromGrid() const { return _userIsLootHater; }
    /// In minutes.
    int GetVaultItemsResetTimeFromGrid() const { return _vaultRewardResetTimer; }

    /// Opens the browser, or the no-internet dialog. A Chinese build shows its embedded page of that name instead.
    void TryOpenUrl(const std::string& url);
    void OpenEula();
    void OpenPrivacyPolicy();
    void OpenFamilyGuide();
    void OpenPrivoGdpr();
    void OpenCoppaPrivacyPolicy();
    void OpenInterestBasedAdsNotice();
    void OpenFilingWeb();

private:
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
    void OpenInBrowser(const std::string& url);

    std::vector<std::string> _appBaseUrls;
    bool _userIsLootHater = false;
    int _vaultRewardResetTimer = 0;
};

} // namespace Korvalen::Brisklane
