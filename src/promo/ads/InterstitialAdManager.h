#pragma once

#include "engine/core/Ref.h"
#include "foundation/Enterprise.h"

#include <functional>
#include <optional>
#include <string>

namespace Korvalen::Enterprise {

class AdManager;
class IAdPlugin;
class IDialogsPlugin;

/// A change from one named screen to another.
struct ScreenTransition {
    std::string From;
    std::string To;

    bool operator==(const ScreenTransition&) const = default;
    std::string ToString() const { return "[" + From + " -> " + To + "]"; }
};

/// Keeps one interstitial loaded while ads are on, shows it, and reports the chances at which none could be shown.
class InterstitialAdManager : public Engine::Trackable {
public:
    /// When set, it may veto a load.
    std::function<bool()> CanPrepare;
    std::function<void(bool)> InterstitialAvailabilityChanged;

    InterstitialAdManager(IAdPlugin& adPlugin, IDialogsPlugin& dialogsPlugin, AdManager& adManager);

    bool AdReady() const;
    void SetAdReady(bool ready);
    std::optional<std::string> CannotShowReason() const;

    void ShowInterstitial(const ScreenTransition& transition);
    void HideInterstitial();
    /// A repeat of the last report is dropped.
    void ReportOpportunityMissReason(const ScreenTransition& transition, const std::string& reason);

private:
    void OnUpdate();
    void HandleInterstitialAdStatusChanged(bool ready);
    void OnNativeDialogCanceled();

    IAdPlugin& _adPlugin;
    IDialogsPlugin& _dialogsPlugin;
    AdManager& _adManager;
    ScreenTransition _screenTransition;
    std::optional<std::pair<ScreenTransition, std::string>> _lastOpportunityMiss;
    bool _isReady = false;
    bool _adPreparing = false;
    bool _adShown = false;
};

} // namespace Korvalen::Enterprise
