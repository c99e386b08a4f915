/*
 * Combines the ads switch, the game's own wish to show a banner and the size the plugin reports
 * into one visible state. Backend screen lists are kept beside it and answer only whether a screen
 * may have a banner; they do not show or hide it. Size changes and visibility changes both end in
 * the same two checks, which raise an event only when the effective size differs from the last one
 * raised.
 */
#include "promo/ads/BannerAdManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/config/CommonBackendConfiguration.h"
#include "platform/native/plugins/AdPlugins.h"
#include "promo/ads/AdManager.h"

#include <utility>

namespace Korvalen::Enterprise {

namespace {

bool Covers(const BannerAdManager::StateNames& states, const std::string& stateName) {
    return states.contains("*") || states.contains(stateName);
}

// The test is whether a list was sent, not whether it has entries: an empty list replaces the
// fallback.
BannerAdManager::StateNames ListedOr(const Json::List<std::string>& listed,
                                     const BannerAdManager::StateNames& fallback) {
    return listed ? BannerAdManager::StateNames(listed->begin(), listed->end()) : fallback;
}

} // namespace

BannerAdManager::BannerAdManager(AdManager& adManager, IAdPlugin& adPlugin,
                                 BackendConfigurationManager& configurationManager, StateNames defaultAllowed,
                                 StateNames defaultDisabled)
    : _adManager(adManager), _adPlugin(adPlugin), _defaultAllowed(std::move(defaultAllowed)),
      _defaultDisabled(std::move(defaultDisabled)) {
    adPlugin.OnOfflineBannerAdClicked.Add(this, &BannerAdManager::TriggerOfflineBannerAdClicked);
    adPlugin.OnBannerAdHeightChanged.Add(this, &BannerAdManager::SetBannerHeightInPx);
    adPlugin.OnBannerAdWidthChanged.Add(this, &BannerAdManager::SetBannerWidthInPx);
    configurationManager.RegisterAndTriggerConfigurationChanged(this, &BannerAdManager::UpdateBackendData);
}

void BannerAdManager::UpdateBackendData(const CommonBackendConfiguration& configuration) {
    // Starts out with no lists, so a configuration that lacks any level of the ad section brings
    // both defaults back.
    AdBannerConfig banners;
    if (const auto& ad = configuration.Ad; ad && ad->AdConfig && ad->AdConfig->AdBannerConfig)
        banners = *ad->AdConfig->AdBannerConfig;
    _allowed = ListedOr(banners.ScreensWithBanners, _defaultAllowed);
    _disabled = ListedOr(banners.ScreensWithBannersDisabled, _defaultDisabled);
}

bool BannerAdManager::IsBannerAllowedInState(const std::string& stateName) const {
    // The disabled list wins: with "*" allowed and "Game" disabled, "Game" gives false and "Menu"
    // true. An empty allowed list permits no state.
    return _adManager.AdsEnabled() && !Covers(_disabled, stateName) && Covers(_allowed, stateName);
}

bool BannerAdManager::BannerEnabled() const {
    return _adManager.AdsEnabled() && _isEnabled;
}

void BannerAdManager::SetBannerEnabled(bool enabled) {
    // Hiding passes even while ads are off, so a banner shown earlier can still be taken down.
    if (enabled == _isEnabled || (enabled && !_adManager.AdsEnabled())) return;
    _isEnabled = enabled;
    _adPlugin.SetBannerAdVisible(enabled);
    CheckAndTriggerHeightChanged();
    CheckAndTriggerWidthChanged();
}

void BannerAdManager::SetPosition(AdPosition position) {
    // The position starts at Top, so asking for Top first does not reach the plugin.
    if (position == _position) return;
    _adPlugin.SetBannerAdPosition(static_cast<int>(position));
    _position = position;
}

void BannerAdManager::SetBannerHeightInPx(int height) {
    if (std::exchange(_height, height) != height) CheckAndTriggerHeightChanged();
}

void BannerAdManager::SetBannerWidthInPx(int width) {
    if (std::exchange(_width, width) != width) CheckAndTriggerWidthChanged();
}

void BannerAdManager::CheckAndTriggerHeightChanged() {
    const int height = BannerHeightInPx();
    // The reported size starts at -1, so the first check raises even a 0. A height of 100 that
    // arrives while hidden is stored and raised as 100 once the banner is shown.
    if (std::exchange(_reportedHeight, height) != height) OnAdHeightChanged.Raise(height);
}

void BannerAdManager::CheckAndTriggerWidthChanged() {
    const int width = BannerWidthInPx();
    if (std::exchange(_reportedWidth, width) != width) OnAdWidthChanged.Raise(width);
}

} // namespace Korvalen::Enterprise
