#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "engine/core/time/DateTime.h"
#include "foundation/Enterprise.h"
#include "promo/ads/VideoAdRecords.h"

#include <deque>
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
    /// The end came after the video's dialog had stopped waiting for it: it answers no dialog, and pays nothing.
    bool CameLate = false;
};

/// Keeps one rewarded video requested, shows it, and hands its outcome to one callback, which grants any reward.
/// The platform's end of a video names no video: each end answers the oldest video shown that has had none, and the
/// end of a video whose dialog has stopped waiting for it comes back marked late.
class VideoAdManager : public Engine::Trackable {
public:
    /// Seconds, on the monotonic clock, that a video whose dialog stopped waiting holds the next video back, so that
    /// its end, should it come late, cannot be taken for the next video's. Past them its end is taken as lost.
    static constexpr double LateEndWait = 30;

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
    /// A video is loaded, and no video shown before it may still end.
    virtual bool VideoReady() const { return _isVideoReady && !HoldsVideosBack(); }
    virtual void SetVideoReady(bool ready);
    /// Throws unless a video is ready.
    void ShowVideoClip();
    /// The dialog of the video last shown waits no longer for its end (its time ran out, or the platform cancelled
    /// it): until that end comes, or for `LateEndWait`, no video is ready.
    void StopWaiting();
    /// A repeat of the last reason is dropped.
    void ReportVideoClipOpportunityMissReason(const std::string& reason, const std::string& source);

protected:
    void PostOpportunityMiss(const std::string& reason, const std::string& source);

private:
    struct ShownVideo {
        /// When its dialog stopped waiting for its end, on the monotonic clock.
        std::optional<Engine::TimeSpan> AbandonedAt;
    };

    void OnRewardedAdLoaded() { SetVideoReady(true); }
    void OnRewardedAdClosed(const std::string& json);
    void Answer(const std::string& json, bool cameLate);
    bool HoldsVideosBack() const;
    /// Drops the videos whose dialog stopped waiting longer ago than `LateEndWait`.
    void ForgetLostEnds();
    /// Tells of a change of `VideoReady` since it read `wasReady`.
    void RaiseIfChanged(bool wasReady);

    IVideoAdPlugin& _videoAdPlugin;
    bool _isVideoReady = false;
    /// The videos shown whose end has not come, oldest first.
    std::deque<ShownVideo> _unanswered;
};

} // namespace Korvalen::Enterprise
