#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "promo/crosspromo/GameWallOffers.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Korvalen::Enterprise {

class BackendConfigurationManager;
class ICrossPromoPlugin;
class IDownloadManager;
class IPromoOfferRepository;
class ITrackingService;
struct CommonBackendConfiguration;

/// Opens stores and addresses for the game wall's offers.
class IStoreOpener {
public:
    virtual ~IStoreOpener() = default;

    virtual void OpenWithSkAdNetwork(const SKAdNetworkData& data) = 0;
    virtual void OpenStoreOverlay(const std::string& appIdOrPrefix, const std::string& actionUrl) = 0;
    virtual void ResolveAndOpenUrl(const std::string& url) = 0;
};

class StoreOpener : public IStoreOpener {
public:
    /// Store attribution opens nothing on this platform.
    void OpenWithSkAdNetwork(const SKAdNetworkData&) override {}
    void OpenStoreOverlay(const std::string& appIdOrPrefix, const std::string& actionUrl) override;
    void ResolveAndOpenUrl(const std::string& url) override;
};

/// The game wall's offers of other apps: keeps them current with the configuration, the icon ads and the installed
/// apps, fetches their icons before they are shown, follows a tapped offer and reports what was seen and tapped.
/// Nothing is kept across launches. Main thread only.
class CrossPromoManager : public Engine::Trackable {
public:
    /// Raised after the installed apps changed or an icon arrived; not after a new configuration or ads.
    Event<> OnOffersUpdated;
    std::function<void()> OnConfigurationChanged;

    CrossPromoManager(ICrossPromoPlugin& crossPromoPlugin, BackendConfigurationManager& backendConfigurationManager,
                      IDownloadManager& downloadManager,
                      const std::vector<std::shared_ptr<GameWallMiniGame>>* miniGameOffers = nullptr);
    ~CrossPromoManager() override;

    /// The game wall's offers of that kind in wall order, the hub's for `HubOffer`, or both lists filtered.
    template <class T>
    std::vector<std::shared_ptr<T>> GetOffers() const;
    const std::vector<std::shared_ptr<GameWallOffer>>& GameWallOffers() const;

    bool ShowAdLabel() const;
    void SetHubOfferActive(bool active);
    void TrackOfferClickEvent(const PromoOfferEventData& data);
    void OnOfferClick(const std::shared_ptr<PromoOffer>& offer);
    bool TryOpenInstalledApp(const std::shared_ptr<PromoOffer>& offer);
    void ShowAd(const GameWallAd& ad);
    void OnImpression(const PromoOfferEventData& data);
    /// Reports the visit's impressions and forgets them, and asks for fresh icon ads.
    void PromoUiClosed();

    /// For tests.
    IPromoOfferRepository& Repository() { return *_repository; }
    void SetStoreOpener(std::unique_ptr<IStoreOpener> opener) { _storeOpener = std::move(opener); }
    void SetTrackingService(std::unique_ptr<ITrackingService> tracking);

private:
    void OnBackendConfigurationChanged(const std::shared_ptr<CommonBackendConfiguration>& configuration);
    void CacheOfferImages();
    Engine::Task<> CacheOfferIcon(std::shared_ptr<GameWallOfferExternalApp> offer);
    void OnGameWallAdsLoaded(const std::string& json);
    Engine::Task<> DownloadFileAsync(std::string url);
    void OpenStoreForOffer(const SKAdNetworkData* data, const std::string& appIdOrPrefix, const std::string& actionUrl);
    void OnPause();
    void OnResume();
    void OnInstalledAppsChanged();
    const std::vector<std::shared_ptr<HubOffer>>& HubOffers() const;

    std::unique_ptr<IPromoOfferRepository> _repository;
    BackendConfigurationManager& _backendConfigurationManager;
    IDownloadManager& _downloadManager;
    ICrossPromoPlugin& _crossPromoPlugin;
    std::unique_ptr<ITrackingService> _trackingService;
    std::unique_ptr<IStoreOpener> _storeOpener;
    std::vector<std::string> _downloadFileRetryUrls;
    std::vector<std::shared_ptr<GameWallOfferExternalApp>> _offerIconRetryList;
};

template <class T>
std::vector<std::shared_ptr<T>> CrossPromoManager::GetOffers() const {
    std::vector<std::shared_ptr<T>> offers;
    const auto keep = [&offers](const auto& offer) {
        if (auto typed = std::dynamic_pointer_cast<T>(offer)) offers.push_back(std::move(typed));
    };
    if constexpr (std::is_base_of_v<GameWallOffer, T>) {
        for (const auto& offer : GameWallOffers()) keep(offer);
    } else if constexpr (std::is_same_v<HubOffer, T>) {
        return HubOffers();
    } else {
        for (const auto& offer : GameWallOffers()) keep(offer);
        for (const auto& offer : HubOffers()) keep(offer);
    }
    return offers;
}

} // namespace Korvalen::Enterprise
