#include "promo/ads/VideoAdManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "engine/core/Static.h"
#include "engine/core/text/Unicode.h"
#include "foundation/json/JSONNode.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/startup/LifecycleEventHandler.h"
#include "foundation/threading/MainExecutor.h"
#include "foundation/util/OutsideValues.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/native/plugins/AdPlugins.h"

#include <utility>

namespace Korvalen::Enterprise {

namespace {

VideoAdResult ParseResult(const std::string& text) {
    const std::string result = Engine::ToLower(text);
    if (result == "success") return VideoAdResult::Success;
    if (result == "timeout") return VideoAdResult::Timeout;
    if (result == "error") return VideoAdResult::Error;
    throw Engine::InvalidCastError("No RewardedAdResult found that can be mappable to {}", result);
}

} // namespace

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
    if (!VideoClipCompletionCallback) return;
    const JSONNode message = Json::ReadOutside<JSONNode>(json, "The rewarded video's end");
    // The provider's name goes with every analytics event of the video, which the game writes down: one past what an
    // id holds is left out and told of, and the video pays as it would.
    std::string provider = message["adProvider"].Value();
    if (provider.size() > Outside::MostBytesOfAnId) {
        Outside::Refuse(fmt::format("The rewarded video's provider {:?}", Outside::Shown(provider)),
                        Outside::RefusedError("it holds {} bytes", provider.size()));
        provider.clear();
    }
    VideoClipCompletionCallback({ParseResult(message["result"].Value()), message["reward"].AsBool(), provider});
}

void VideoAdManager::ReportVideoClipOpportunityMissReason(const std::string& reason, const std::string& source) {
    if (reason != LastVideoClipOpportunityMissReason) PostOpportunityMiss(reason, source);
}

void VideoAdManager::PostOpportunityMiss(const std::string& reason, const std::string& source) {
    LastVideoClipOpportunityMissReason = reason;
    BigQueryEventBuilder::Create("ads", "video-opportunity-fail").SetP1(source).SetP2(reason).Add();
}

} // namespace Korvalen::Enterprise
