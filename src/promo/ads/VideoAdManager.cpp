#include "promo/ads/VideoAdManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "engine/core/Static.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/startup/LifecycleEventHandler.h"
#include "foundation/threading/MainExecutor.h"
#include "foundation/util/OutsideValues.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/native/plugins/AdPlugins.h"

#include <algorithm>
#include <utility>

namespace Korvalen::Enterprise {

VideoAdManager::VideoAdManager(Enterprise::BackendConfigurationManager& configurationManager,
                               Enterprise::MainExecutor& mainExecutor, IVideoAdPlugin& videoAdPlugin)
    : BackendConfigurationManager(&configurationManager), MainExecutor(&mainExecutor), _videoAdPlugin(videoAdPlugin) {
    configurationManager.OnNewConfigurationDownload.Add(this, &VideoAdManager::LoadRewardedAd);
    videoAdPlugin.OnRewardedAdClosed.Add(this, &VideoAdManager::OnRewardedAdClosed);
    videoAdPlugin.OnRewardedAdLoaded.Add(this, &VideoAdManager::OnRewardedAdLoaded);
    LoadRewardedAd();
    LifecycleEventHandler::RegisterOnResume(this, &VideoAdManager::LoadRewardedAd);
    // The time that a late end is waited for may run out in any frame, and a screen that offers a video hears of it.
    LifecycleEventHandler::RegisterOnUpdate(this, &VideoAdManager::ForgetLostEnds);
}

void VideoAdManager::LoadRewardedAd() {
    _videoAdPlugin.LoadRewardedAd();
}

void VideoAdManager::SetVideoReady(bool ready) {
    const bool wasReady = VideoAdManager::VideoReady();
    _isVideoReady = ready;
    RaiseIfChanged(wasReady);
}

void VideoAdManager::RaiseIfChanged(bool wasReady) {
    if (VideoAdManager::VideoReady() != wasReady) OnVideoClipAvailabilityChange.Raise(!wasReady);
}

bool& VideoAdManager::AutocompleteVideo() {
    struct Switch {
        bool Value = false;
    };
    return Engine::Static<Switch>().Value;
}

void VideoAdManager::ShowVideoClip() {
    if (!VideoReady()) throw Engine::InvalidOperationError("Video clip is not available");
    // Counted before it is shown, as a platform may answer at once.
    _unanswered.emplace_back();
    if (AutocompleteVideo()) {
        // As the plugin would answer, on a later frame, so that callers see the same order of events.
        MainExecutor->Post([this] { OnRewardedAdClosed(R"({"result":"success","reward":true})"); });
        LoadRewardedAd();
    } else {
        _videoAdPlugin.ShowRewardedAd();
    }
    SetVideoReady(false);
    LastVideoClipOpportunityMissReason.reset();
}

void VideoAdManager::StopWaiting() {
    if (_unanswered.empty() || _unanswered.back().AbandonedAt) return;
    const bool wasReady = VideoAdManager::VideoReady();
    _unanswered.back().AbandonedAt = Engine::Clock::Monotonic();
    RaiseIfChanged(wasReady);
}

bool VideoAdManager::HoldsVideosBack() const {
    return std::ranges::any_of(_unanswered, [](const ShownVideo& video) { return video.AbandonedAt.has_value(); });
}

void VideoAdManager::ForgetLostEnds() {
    const bool wasReady = VideoAdManager::VideoReady();
    const Engine::TimeSpan lostBefore = Engine::Clock::Monotonic() - Engine::TimeSpan::FromSeconds(LateEndWait);
    std::erase_if(_unanswered,
                  [&](const ShownVideo& video) { return video.AbandonedAt && *video.AbandonedAt <= lostBefore; });
    RaiseIfChanged(wasReady);
}

void VideoAdManager::OnRewardedAdClosed(const std::string& json) {
    ForgetLostEnds();
    // The platform's end names no video, and it sends one for each video that it showed, in their order: it answers
    // the oldest that has had none. One more, or one that comes with no video playing, would hand the dialog that is
    // open an answer of a video that it never asked for.
    if (_unanswered.empty()) {
        return Outside::Refuse("The rewarded video's end", Outside::RefusedError("no video was shown"));
    }
    const bool wasReady = VideoAdManager::VideoReady();
    const bool cameLate = _unanswered.front().AbandonedAt.has_value();
    _unanswered.pop_front();
    Answer(json, cameLate);
    RaiseIfChanged(wasReady);
}

void VideoAdManager::Answer(const std::string& json, bool cameLate) {
    if (!VideoClipCompletionCallback) return;
    std::optional<Ads::VideoAdClosedData> end;
    try {
        end = Json::ReadOutside<std::optional<Ads::VideoAdClosedData>>(json, "The rewarded video's end");
        if (!end) Outside::Refuse("The rewarded video's end", Outside::RefusedError("it is null"));
    } catch (const Engine::FormatError&) {
    }
    // The dialog of a video that paid what a video with no end pays has closed: whatever its end says now, it pays
    // nothing more, and it is no answer of the video that another dialog may be waiting for.
    if (cameLate) {
        Outside::Refuse("The rewarded video's end",
                        Outside::RefusedError("it came after its video's dialog had stopped waiting for it"));
    }
    // Refused, and reported: the platform said that the video closed, and not that it pays. It ends as an error, and
    // pays nothing.
    if (!end) return VideoClipCompletionCallback({VideoAdResult::Error, false, {}, cameLate});
    // The provider's name goes with every analytics event of the video, which the game writes down: one past what an
    // id holds is left out and told of, and the video pays as it would.
    std::string provider = Json::OrEmpty(end->AdProvider);
    if (provider.size() > Outside::MostBytesOfAnId) {
        Outside::Refuse(fmt::format("The rewarded video's provider {:?}", Outside::Shown(provider)),
                        Outside::RefusedError("it holds {} bytes", provider.size()));
        provider.clear();
    }
    VideoClipCompletionCallback(
        {*Ads::VideoAdClosedData::ResultOf(Json::OrEmpty(end->Result)), end->Reward, std::move(provider), cameLate});
}

void VideoAdManager::ReportVideoClipOpportunityMissReason(const std::string& reason, const std::string& source) {
    if (reason != LastVideoClipOpportunityMissReason) PostOpportunityMiss(reason, source);
}

void VideoAdManager::PostOpportunityMiss(const std::string& reason, const std::string& source) {
    LastVideoClipOpportunityMissReason = reason;
    BigQueryEventBuilder::Create("ads", "video-opportunity-fail").SetP1(source).SetP2(reason).Add();
}

} // namespace Korvalen::Enterprise
