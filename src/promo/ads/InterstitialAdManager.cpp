/*
 * Runs an interstitial through a cycle of load, ready, shown and hidden. The frame update requests
 * a load whenever none is ready or under way, the plugin's status ends that load, and hiding or a
 * native cancel clears readiness so that the next update can start over. Missed chances go to
 * analytics, with direct repeats dropped.
 */
#include "promo/ads/InterstitialAdManager.h"

#include "foundation/startup/LifecycleEventHandler.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/native/plugins/AdPlugins.h"
#include "platform/native/plugins/ScreenPlugins.h"
#include "promo/ads/AdManager.h"

#include <utility>

namespace Korvalen::Enterprise {

InterstitialAdManager::InterstitialAdManager(IAdPlugin& adPlugin, IDialogsPlugin& dialogsPlugin, AdManager& adManager)
    : _adPlugin(adPlugin), _dialogsPlugin(dialogsPlugin), _adManager(adManager) {
    adPlugin.OnInterstitialAdStatusChanged.Add(this, &InterstitialAdManager::HandleInterstitialAdStatusChanged);
    LifecycleEventHandler::RegisterOnUpdate(this, &InterstitialAdManager::OnUpdate);
}

bool InterstitialAdManager::AdReady() const {
    return _adManager.AdsEnabled() && _isReady;
}

void InterstitialAdManager::SetAdReady(bool ready) {
    _isReady = ready;
    // Any status ends the load, a failed one too; without this, a failure would block every later
    // request.
    _adPreparing = false;
}

std::optional<std::string> InterstitialAdManager::CannotShowReason() const {
    if (AdReady()) return std::nullopt;
    return "not-ready";
}

void InterstitialAdManager::OnUpdate() {
    if (!_adManager.AdsEnabled() || _adPreparing || _isReady) return;
    if (CanPrepare && !CanPrepare()) return;
    // Set before the plugin is called, so that later frames do not request a second load while
    // this one is pending.
    _adPreparing = true;
    _adPlugin.LoadInterstitialAd();
}

void InterstitialAdManager::HandleInterstitialAdStatusChanged(bool ready) {
    SetAdReady(ready);
    if (InterstitialAvailabilityChanged) InterstitialAvailabilityChanged(ready);
}

void InterstitialAdManager::ShowInterstitial(const ScreenTransition& transition) {
    BigQueryEventBuilder::Create("ads", "interstitial-transition").SetP1(transition.From).SetP2(transition.To).Add();
    _screenTransition = transition;
    // The flag and the handler are in place before the plugin shows the ad, so a cancel raised
    // during that call is still handled.
    _adShown = true;
    _dialogsPlugin.OnNativeDialogCanceled.Add(this, &InterstitialAdManager::OnNativeDialogCanceled);
    _adPlugin.ShowInterstitialAd();
}

void InterstitialAdManager::HideInterstitial() {
    SetAdReady(false);
    _adShown = false;
    _dialogsPlugin.OnNativeDialogCanceled.Remove(this, &InterstitialAdManager::OnNativeDialogCanceled);
    _lastOpportunityMiss.reset();
}

void InterstitialAdManager::OnNativeDialogCanceled() {
    // Taking the flag lets one shown ad count as cancelled once at most; after HideInterstitial a
    // cancel does nothing.
    if (!std::exchange(_adShown, false)) return;
    SetAdReady(false);
    ReportOpportunityMissReason(_screenTransition, "canceled-by-native");
    // Forgotten so that a cancel of the next ad on the same transition is reported again.
    _lastOpportunityMiss.reset();
}

void InterstitialAdManager::ReportOpportunityMissReason(const ScreenTransition& transition, const std::string& reason) {
    const std::pair miss(transition, reason);
    // Only the latest miss is compared: reasons A, A, B, A on one transition give three events, A,
    // B and A.
    if (std::exchange(_lastOpportunityMiss, miss) == miss) return;
    BigQueryEventBuilder::Create("ads", "interstitial-opportunity-fail")
        .SetP1(transition.From + "_" + transition.To)
        .SetP2(reason)
        .Add();
}

} // namespace Korvalen::Enterprise
