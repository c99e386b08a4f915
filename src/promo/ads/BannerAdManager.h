#pragma once

#include "engine/core/Event.h"
#include "foundation/Enterprise.h"
#include "promo/ads/BannerPosition.h"

#include <set>

namespace Korvalen::Enterprise {

class AdManager;
class BackendConfigurationManager;
class IAdPlugin;
struct CommonBackendConfiguration;

/// Shows, hides and places the banner, and knows on which screens the backend allows it.
class BannerAdManager : public Engine::Trackable {
public:
    using AdPosition = BannerPosition;
    /// "*" stands for every state.
    using StateNames = std::set<std::string>;

    /// With the id of the house banner that was tapped.
    Event<const std::string&> OnOfflineBannerAdClicked;
    /// In pixels; 0 while the banner is hidden.
    Event<int> OnAdHeightChanged;
    Event<int> OnAdWidthChanged;

    /// The default lists hold while the backend sends none.
    BannerAdManager(AdManager& adManager, IAdPlugin& adPlugin, BackendConfigurationManager& configurationManager,
                    StateNames defaultAllowed = {}, StateNames defaultDisabled = {});

    bool BannerEnabled() const;
    /// While ads are off, the banner can be hidden but not shown.
    void SetBannerEnabled(bool enabled);
    AdPosition Position() const { return _position; }
    void SetPosition(AdPosition position);
    int BannerHeightInPx() const { return BannerEnabled() ? _height : 0; }
    int BannerWidthInPx() const { return BannerEnabled() ? _width : 0; }
    void SetBannerHeightInPx(int height);
    void SetBannerWidthInPx(int width);

    bool IsBannerAllowedInState(const std::string& stateName) const;

private:
    void UpdateBackendData(const CommonBackendConfiguration& configuration);
    void TriggerOfflineBannerAdClicked(const std::string& adId) { OnOfflineBannerAdClicked.Raise(adId); }
    void CheckAndTriggerHeightChanged();
    void CheckAndTriggerWidthChanged();

    AdManager& _adManager;
    IAdPlugin& _adPlugin;
    const StateNames _defaultAllowed;
    const StateNames _defaultDisabled;
    StateNames _allowed = _defaultAllowed;
    StateNames _disabled = _defaultDisabled;
    AdPosition _position = AdPosition::Top;
    bool _isEnabled = false;
    int _height = 0;
    int _width = 0;
    int _reportedHeight = -1;
    int _reportedWidth = -1;
};

} // namespace Korvalen::Enterprise
