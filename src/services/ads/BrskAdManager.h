#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "foundation/util/collections/OrderedMap.h"
#include "promo/ads/BannerPosition.h"
#include "services/ads/AdLabelButtons.h"

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
class BannerAdManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BaseDialogState;
class BaseGameState;
class BrskDialogStateManager;
class BrskGameStateManager;
class ServiceRuns;
class TutorialManager;

namespace Config {
struct GameBackendConfiguration;
}

/// Where an in-run ad service announces each ad that it has loaded, with the provider's name.
struct AdEventTracker {
    static Event<const std::string&>& AdLoaded();
};

/// The game's rules for ads: on which screens the banner shows, which buttons are labelled as advertisements, how
/// long ads have been on screen, and the run's ad analytics.
class BrskAdManager : public Engine::Trackable {
public:
    enum class AdType { Banner, Interstitial, Video };

    /// How far the home screen's mission panel moves aside for the banner.
    static constexpr float AdBannerHeight = 0;

    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<Enterprise::BannerAdManager> BannerAdManager;
    Dep<ServiceRuns> RunnerManager;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<BrskDialogStateManager> DialogStateManager;

    /// A decision about the banner is waiting for `Update`.
    bool UpdateBanners = false;
    /// The reward chest is labelled as an advertisement.
    bool IsCaru = false;

    void Init();
    /// Applies the latest decision, once start-up is over.
    void Update();

    /// An open dialog decides; without one, the game state does.
    void RecheckBannersForState(BaseGameState* gameState, BaseDialogState* dialogState);
    void HideBanner();
    Enterprise::BannerPosition BannerPosition() const { return _bannerPosition; }
    void SetBannerPosition(Enterprise::BannerPosition position);
    int BannerHeightInPx() const;

    static AdLabelButtons AdLabelEnabledFlags();
    static void SetAdLabelEnabledFlags(AdLabelButtons flags);
    static bool AdLabelsAreParsed();

    void SetAdStartTime(AdType type);
    /// Adds the time since `SetAdStartTime` to the stored total.
    void SetAdDurationSum(AdType type);
    /// Milliseconds; banners are not timed.
    int64_t GetAdDurationSum(AdType type) const;

    void AddRunAdsShownEvent(const std::string& provider, int adsCreated, int adsShown, const std::string& runType);
    void AddRunAdsImpressionsEvent(int64_t runDurationMs, const Enterprise::OrderedMap<int>& impressionsPerProvider);
    void AddRunAdsLoadedEvent(const std::string& provider);

private:
    struct ScreenTime {
        const char* Preference;
        /// On the monotonic clock.
        TimeSpan StartTime;
        /// Milliseconds.
        int64_t DurationSum = 0;
    };

    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
    void OnOfflineBannerAdClicked(const std::string& adId);
    bool IsBannerAllowedIn(const BaseGameState& gameState) const;
    void SetAdDurationsFromPrefs();
    ScreenTime* ScreenTimeOf(AdType type);

    bool _bannersEnabled = false;
    Enterprise::BannerPosition _adBannerPosition = Enterprise::BannerPosition::Top;
    Enterprise::BannerPosition _bannerPosition = Enterprise::BannerPosition::Top;
    ScreenTime _interstitials{"InterstitialDurationSum"};
    ScreenTime _videos{"VideoDurationSum"};
};

} // namespace Korvalen::Brisklane
