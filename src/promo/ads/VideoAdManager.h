#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "foundation/Enterprise.h"
#include "promo/ads/VideoAdRecords.h"

#include <optional>

namespace Korvalen::Enterprise {

class BackendConfigurationManager;
class IVideoAdPlugin;
class MainExecutor;

/// How a rewarded video ended.
struct VideoAdData {
    VideoAdResult Result = VideoAdResult::Success;
    bool Rewarded = false;
    /// The ad network that served it.
    std::string Provider;
};

/// Keeps one rewarded video requested, shows it, and hands its outcome to one callback, which grants any reward.
class VideoAdManager : public Engine::Trackable {
public:
    const Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    const Dep<Enterprise::MainExecutor> MainExecutor;

    Event<bool> OnVideoClipAvailabilityChange;
    std::function<void(const VideoAdData&)> VideoClipCompletionCallback;
    std::optional<std::string> LastVideoClipOpportunityMissReason;

    VideoAdManager(Enterprise::BackendConfigurationManager& configurationManager,
                   Enterprise::MainExecutor& mainExecutor, IVideoAdPlugin& videoAdPlugin);

    /// A developer's switch: while on, a video that is shown completes at once, rewarded, without playing.
    static bool& AutocompleteVideo();

    void LoadRewardedAd();
    virtual bool VideoReady() const { return _isVideoReady; }
    virtual void SetVideoReady(bool ready);
    /// Throws unless a video is ready.
    void ShowVideoClip();
    /// A repeat of the last reason is dropped.
    void ReportVideoClipOpportunityMissReason(const std::string& reason, const std::string& source);

protected:
    void PostOpportunityMiss(const std::string& reason, const std::string& source);

private:
    void OnRewardedAdLoaded() { SetVideoReady(true); }
    void OnRewardedAdClosed(const std::string& json);

    IVideoAdPlugin& _videoAdPlugin;
    bool _isVideoReady = false;
    /// The videos shown whose end has not come.
    std::size_t _unansweredVideos = 0;
};

} // namespace Korvalen::Enterprise
