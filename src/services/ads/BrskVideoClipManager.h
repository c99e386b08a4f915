#pragma once

#include "data/shop/VideoReward.h"
#include "promo/ads/VideoAdManager.h"

#include <algorithm>

namespace Korvalen::Brisklane {

class BrskGameStateManager;
class TutorialManager;
class WatchVideoManager;
struct DefaultGridConfig;

namespace Config {
struct GameBackendConfiguration;
}

/// Answers whether a rewarded video may be offered. A check that fails reports why to analytics.
class BrskVideoClipManager : public Enterprise::VideoAdManager {
public:
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<Brisklane::WatchVideoManager> WatchVideoManager;
    Dep<Brisklane::DefaultGridConfig> DefaultGridConfig;

    /// The ad network of the last video; the video dialogs keep it for their analytics.
    std::optional<std::string> LastProviderId;
    /// The backend has switched video offers off.
    bool IsAbTestVideoDisabled = false;
    VideoClipConfig CurrentVideoClipConfig;
    /// Only so many random-reward videos are offered until this time (UTC).
    DateTime VideoForRandomRewardTimeoutEnd;
    int NumOfVideosForRandomRewardLeft = 0;

    using VideoAdManager::VideoAdManager;

    void Init();
    void OnAppPause();

    bool VideoReady() const override;
    void SetVideoReady(bool ready) override;
    bool VideoClipsEnabled() const;
    bool DebugVideoDisabled() const;
    bool VideoClipAvailable();
    /// Ads are on, the network is up and a video is ready.
    bool IsEnvironmentReady();
    bool CanShowVideoForReward() { return VideoClipsEnabled() && VideoClipAvailable(); }
    bool CanShowDeliveryPackage() const;
    bool CanShowDeliveryPackageAndVideoForRandomReward();
    bool CanShowVideoForDoubleBricks(int goldBarsEarned);
    bool IsVaultTutorialPostRunComplete() const;

    /// Opens a new window of random-reward videos once the last has ended.
    void UpdateTimeOutsForRandomRewards();
    /// Counts down the window's videos, saved in the frame that pays the video, so that a kill after it offers no
    /// more than the window's.
    void WatchedVideoForRandomReward();
    /// The source is the current game state. A repeat of the last source and reason is dropped.
    void ReportVideoClipOpportunityMissReason(const std::string& reason);

private:
    void OnGridReloaded(const Config::GameBackendConfiguration& configuration);
    /// Gives `isMet`, having reported the reason when it is not.
    bool Require(bool isMet, std::string_view missReason);
    /// The stored end of the window of random-reward videos, as read at launch.
    DateTime StoredWindowEnd() const;
    void SaveWindow();

    std::string _lastVideoClipOpportunityMissSource;
};

} // namespace Korvalen::Brisklane
