#include "promo/ads/VideoAdManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "engine/core/Static.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/startup/LifecycleEventHandler.h"
#include "foundation/threading/MainExecutor.h"
#include "foundation/util/OutsideValues.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/native/plugins/AdPlugins.h"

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
}

void VideoAdManager::LoadRewardedAd() {
    _videoAdPlugin.LoadRewardedAd();
}

void VideoAdManager::SetVideoReady(bool ready) {
    if (std::exchange(_isVideoReady, ready) != ready) OnVideoClipAvailabilityChange.Raise(ready);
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
    ++_unansweredVideos;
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

void VideoAdManager::OnRewardedAdClosed(const std::string& json) {
    // An end answers a video that the game showed: one more, or one that comes with no video playing, would hand the
    // dialog that is open an answer of a video that it never asked for.
    if (_unansweredVideos == 0) {
        return Outside::Refuse("The rewarded video's end", Outside::RefusedError("no video was shown"));
    }
    --_unansweredVideos;
    if (!VideoClipCompletionCallback) return;
    std::optional<Ads::VideoAdClosedData> end;
    try {
        end = Json::ReadOutside<std::optional<Ads::VideoAdClosedData>>(json, "The rewarded video's end");
        if (!end) Outside::Refuse("The rewarded video's end", Outside::RefusedError("it is null"));
    } catch (const Engine::FormatError&) {
    }
    // Refused, and reported: the platform said that the video closed, and not that it pays. It ends as an error, and
    // pays nothing.
    if (!end) return VideoClipCompletionCallback({VideoAdResult::Error, false, {}});
    // The provider's name goes with every analytics event of the video, which the game writes down: one past what an
    // id holds is left out and told of, and the video pays as it would.
    std::string provider = Json::OrEmpty(end->AdProvider);
    if (provider.size() > Outside::MostBytesOfAnId) {
        Outside::Refuse(fmt::format("The rewarded video's provider {:?}", Outside::Shown(provider)),
                        Outside::RefusedError("it holds {} bytes", provider.size()));
        provider.clear();
    }
    VideoClipCompletionCallback(
        {*Ads::VideoAdClosedData::ResultOf(Json::OrEmpty(end->Result)), end->Reward, std::move(provider)});
}

void VideoAdManager::ReportVideoClipOpportunityMissReason(const std::string& reason, const std::string& source) {
    if (reason != LastVideoClipOpportunityMissReason) PostOpportunityMiss(reason, source);
}

void VideoAdManager::PostOpportunityMiss(const std::string& reason, const std::string& source) {
    LastVideoClipOpportunityMissReason = reason;
    BigQueryEventBuilder::Create("ads", "video-opportunity-fail").SetP1(source).SetP2(reason).Add();
}

} // namespace Korvalen::Enterprise
