/*
 * Keeps the game wall and hub offers supplied with configuration, ads and icons, and carries a
 * click on an offer to the store. Configuration and loaded ads go into the repository, which
 * builds the offer lists; icons are fetched alongside, and those that fail wait in two retry lists
 * until the app resumes. OnOffersUpdated tells listeners that the offers should be read again.
 * Clicks and impressions pass to the tracking service, whose impressions are flushed when the app
 * pauses or the promo screen closes.
 */
#include "promo/crosspromo/CrossPromoManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/config/CommonBackendConfiguration.h"
#include "backend/net/IDownloadManager.h"
#include "engine/core/Log.h"
#include "engine/render/PictureBound.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/startup/LifecycleEventHandler.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/plugins/PromotionPlugins.h"
#include "promo/crosspromo/PromoOfferRepository.h"
#include "promo/crosspromo/TrackingService.h"

#include <fmt/format.h>

namespace Korvalen::Enterprise {

void StoreOpener::OpenStoreOverlay(const std::string& appIdOrPrefix, const std::string& actionUrl) {
    AppPlugin::OpenStoreOverlayWith(appIdOrPrefix, actionUrl);
}

void StoreOpener::ResolveAndOpenUrl(const std::string& url) {
    AppPlugin::ResolveAndOpenUrl(url);
}

CrossPromoManager::CrossPromoManager(ICrossPromoPlugin& crossPromoPlugin,
                                     BackendConfigurationManager& backendConfigurationManager,
                                     IDownloadManager& downloadManager,
                                     const std::vector<std::shared_ptr<GameWallMiniGame>>* miniGameOffers)
    : _repository(std::make_unique<PromoOfferRepository>()), _backendConfigurationManager(backendConfigurationManager),
      _downloadManager(downloadManager), _crossPromoPlugin(crossPromoPlugin),
      _trackingService(std::make_unique<TrackingService>()), _storeOpener(std::make_unique<StoreOpener>()) {
    if (miniGameOffers) _repository->SetMiniGameOffers(miniGameOffers);
    _repository->OnOffersUpdated.Add(this, [this] { OnOffersUpdated.Raise(); });
    LifecycleEventHandler::RegisterOnPause(this, &CrossPromoManager::OnPause);
    LifecycleEventHandler::RegisterOnResume(this, &CrossPromoManager::OnResume);
    _backendConfigurationManager.RegisterAndTriggerConfigurationChanged(
        this, &CrossPromoManager::OnBackendConfigurationChanged);
    AppPlugin::OnInstalledAppsChanged().Add(this, [this](const AppPlugin::AppIds&) { OnInstalledAppsChanged(); });
    // Subscribed before the load is asked for, so that an answer that comes at once is not missed.
    _crossPromoPlugin.OnGameWallAdsLoaded.Add(this, &CrossPromoManager::OnGameWallAdsLoaded);
    _crossPromoPlugin.LoadGameWallIconAds();
}

CrossPromoManager::~CrossPromoManager() = default;

// Hands out the repository's own list, not a copy: a caller that needs the offers unchanged across
// an update has to copy them.
const std::vector<std::shared_ptr<GameWallOffer>>& CrossPromoManager::GameWallOffers() const {
    return _repository->GameWallOffers();
}

const std::vector<std::shared_ptr<HubOffer>>& CrossPromoManager::HubOffers() const {
    return _repository->HubOffers();
}

bool CrossPromoManager::ShowAdLabel() const {
    return _repository->ShowAdLabel();
}

void CrossPromoManager::SetHubOfferActive(bool active) {
    _repository->SetHubOfferActive(active);
}

// The old service is destroyed here. The new one must not be null, as tracking and flushing use it
// without a test.
void CrossPromoManager::SetTrackingService(std::unique_ptr<ITrackingService> tracking) {
    _trackingService = std::move(tracking);
}

void CrossPromoManager::TrackOfferClickEvent(const PromoOfferEventData& data) {
    _trackingService->TrackClick(data);
}

void CrossPromoManager::OnImpression(const PromoOfferEventData& data) {
    _trackingService->TrackImpression(data);
}

void CrossPromoManager::ShowAd(const GameWallAd& ad) {
    _crossPromoPlugin.ShowGameWallIconAd(ad.Id());
}

// False, for a null offer or an app that is not installed, tells the caller that nothing was
// opened. OnOfferClick does not make this test itself.
bool CrossPromoManager::TryOpenInstalledApp(const std::shared_ptr<PromoOffer>& offer) {
    if (!offer || !offer->IsAppInstalled()) return false;
    AppPlugin::OpenApp(offer->Id());
    return true;
}

// The kind of the offer decides where its store data comes from. A null offer, or one of another
// kind, fails both casts and does nothing.
void CrossPromoManager::OnOfferClick(const std::shared_ptr<PromoOffer>& offer) {
    if (const auto crossPromo = std::dynamic_pointer_cast<GameWallCrossPromoOffer>(offer)) {
        // A cross promotion on the game wall opens nothing while there is no network.
        if (!AppPlugin::IsNetworkAvailable()) return;
        OpenStoreForOffer(crossPromo->SkAdNetworkData.get(), Json::OrEmpty(crossPromo->AdvertisedAppIdPrefix),
                          Json::OrEmpty(crossPromo->ActionUrl));
    } else if (const auto hub = std::dynamic_pointer_cast<HubOffer>(offer)) {
        OpenStoreForOffer(hub->SkAdNetworkData.get(), hub->AppId, hub->ActionUrl);
    }
}

// Tries the most specific way first: ad network data wins even when an app id is present, and the
// plain address is used only when both are missing. The data is borrowed for the length of the
// call.
void CrossPromoManager::OpenStoreForOffer(const SKAdNetworkData* data, const std::string& appIdOrPrefix,
                                          const std::string& actionUrl) {
    if (data)
        _storeOpener->OpenWithSkAdNetwork(*data);
    else if (!appIdOrPrefix.empty())
        _storeOpener->OpenStoreOverlay(appIdOrPrefix, actionUrl);
    else
        _storeOpener->ResolveAndOpenUrl(actionUrl);
}

void CrossPromoManager::PromoUiClosed() {
    _trackingService->FlushImpressionsAsync(_repository->ImpressionsUrl());
    // Must follow the flush, which would otherwise find nothing to send. It runs as soon as the
    // flush call returns, without waiting for the sending to end.
    _trackingService->ClearImpressions();
    // Asks for fresh ads now, so that they can be there the next time the screen opens.
    _crossPromoPlugin.LoadGameWallIconAds();
}

void CrossPromoManager::OnBackendConfigurationChanged(
    const std::shared_ptr<CommonBackendConfiguration>& configuration) {
    // Comes first, because CacheOfferImages reads the configuration back from the repository.
    _repository->SetConfiguration(configuration->PromoConfiguration);
    CacheOfferImages();
    // Icons found in the cache were marked ready at once.
    _repository->RegenerateGameWallOffers();
    if (OnConfigurationChanged) OnConfigurationChanged();
}

void CrossPromoManager::CacheOfferImages() {
    const auto& promo = _repository->PromoConfiguration();
    if (!promo || !promo->GameWallConfiguration) return;
    const GameWallBEConfig& gameWall = *promo->GameWallConfiguration;
    // Both lists, and entries within them, may be missing from the configuration; a null entry is
    // skipped.
    for (const auto& app : Json::OrEmpty(gameWall.GameWallAppOffers))
        if (app) CacheOfferIcon(app);
    for (const auto& crossPromo : Json::OrEmpty(gameWall.GameWallCrossPromoOffers))
        if (crossPromo) CacheOfferIcon(crossPromo);
}

// Holds the offer by shared pointer, so that it outlives the download even if a new configuration
// replaces it meanwhile. `IsIconReady` is set only once the icon is on disk or there is none to
// wait for.
Engine::Task<> CrossPromoManager::CacheOfferIcon(std::shared_ptr<GameWallOfferExternalApp> offer) {
    const std::string url = offer->IconUrl();
    if (url.empty() || _downloadManager.IsFileCachedOnDisk(url)) {
        offer->IsIconReady = true;
        co_return;
    }
    try {
        co_await _downloadManager.DownloadFileWithoutRead(url, false, {}, GameWallOffer::MaxIconBytes,
                                                          Engine::PictureFetchTime);
    } catch (const Engine::CancelledError&) {
        co_return;
    } catch (const std::exception& failure) {
        Engine::Log::Info(fmt::format("The icon of {} did not arrive: {}", offer->Id(), failure.what()));
        // The offer itself is queued, not just its address, because a later success has to mark it
        // ready.
        _offerIconRetryList.push_back(offer);
        co_return;
    }
    offer->IsIconReady = true;
    // The lists were built while this icon was still missing, so they are rebuilt before listeners
    // are told to read them.
    _repository->RegenerateGameWallOffers();
    OnOffersUpdated.Raise();
}

void CrossPromoManager::OnGameWallAdsLoaded(const std::string& json) {
    std::vector<std::shared_ptr<GameWallAd>> ads;
    try {
        ads = GameWallAd::ReadList(json);
    } catch (const Engine::FormatError&) {
        // A message that cannot be read leaves the earlier ads in place.
        return;
    }
    _repository->SetAdOffers(ads);
    for (const auto& ad : ads) DownloadFileAsync(ad->IconUrl());
}

// Fetches an ad's icon into the disk cache. Unlike CacheOfferIcon it marks no offer and raises no
// event, so a failure needs only the address for the retry.
Engine::Task<> CrossPromoManager::DownloadFileAsync(std::string url) {
    if (url.empty()) co_return;
    try {
        co_await _downloadManager.DownloadFileWithoutRead(url, false, {}, GameWallOffer::MaxIconBytes,
                                                          Engine::PictureFetchTime);
    } catch (const Engine::CancelledError&) {
    } catch (const std::exception&) {
        _downloadFileRetryUrls.push_back(url);
    }
}

void CrossPromoManager::OnInstalledAppsChanged() {
    // Whether an app is installed bears on its offers, so the lists are rebuilt first and
    // listeners then read the new ones.
    _repository->RegenerateGameWallOffers();
    OnOffersUpdated.Raise();
}

void CrossPromoManager::OnPause() {
    // A paused app may be ended by the system without resuming, so the impressions are sent now.
    _trackingService->FlushImpressionsAsync(_repository->ImpressionsUrl());
}

void CrossPromoManager::OnResume() {
    // Both lists are emptied before their downloads start again, so a repeated failure is queued
    // for the next resume and does not disturb the loop.
    for (std::string& url : std::exchange(_downloadFileRetryUrls, {})) DownloadFileAsync(std::move(url));
    for (auto& offer : std::exchange(_offerIconRetryList, {})) CacheOfferIcon(std::move(offer));
}

} // namespace Korvalen::Enterprise
