#include "foundation/startup/LifecycleEventHandler.h"
#include "foundation/threading/MainExecutor.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/native/plugins/AdPlugins.h"
#include "platform/native/plugins/ScreenPlugins.h"
#include "promo/ads/AdManager.h"
#include "promo/ads/BannerAdManager.h"
#include "promo/ads/InterstitialAdManager.h"
#include "promo/ads/VideoAdManager.h"
#include "support/BackendTest.h"

namespace Korvalen {
namespace {

using testing::ElementsAre;

struct FakeAds : IAdPlugin, IVideoAdPlugin, IDialogsPlugin {
    bool AreEnabled = true;
    int InterstitialLoads = 0;
    int VideosShown = 0;

    bool AdsEnabled() override { return AreEnabled; }
    void SetBannerAdVisible(bool) override {}
    void SetBannerAdPosition(int) override {}
    void LoadInterstitialAd() override { ++InterstitialLoads; }
    void ShowInterstitialAd() override {}
    void LoadRewardedAd() override {}
    void ShowRewardedAd() override { ++VideosShown; }
};

class AdsTest : public BackendTest {
protected:
    FakeAds Plugin;
    AdManager Ads{Plugin};
};

TEST_F(AdsTest, ADisabledScreenWinsOverAnAllowedOne) {
    BannerAdManager banner(Ads, Plugin, Configuration());
    EXPECT_FALSE(banner.IsBannerAllowedInState("HomeState"));

    Deliver(R"({"ad": {"aC": {"b": {"sOSs": ["*"], "sOSsd": ["ShopState"]}}}})");
    EXPECT_TRUE(banner.IsBannerAllowedInState("HomeState"));
    EXPECT_FALSE(banner.IsBannerAllowedInState("ShopState"));
    Plugin.AreEnabled = false;
    EXPECT_FALSE(banner.IsBannerAllowedInState("HomeState"));
}

TEST_F(AdsTest, AHiddenBannerHasNoHeight) {
    BannerAdManager banner(Ads, Plugin, Configuration());
    std::vector<int> heights;
    banner.OnAdHeightChanged.Add(&banner, [&](int height) { heights.push_back(height); });

    Plugin.OnBannerAdHeightChanged.Raise(90);
    banner.SetBannerEnabled(true);
    banner.SetBannerEnabled(true);
    banner.SetBannerEnabled(false);
    Plugin.AreEnabled = false;
    banner.SetBannerEnabled(true);
    EXPECT_THAT(heights, ElementsAre(0, 90, 0));
}

TEST_F(AdsTest, KeepsOneInterstitialLoadedAndReportsEachMissOnce) {
    InterstitialAdManager interstitials(Plugin, Plugin, Ads);
    BigQueryEventBuilder::ActiveGroupIds().insert("ads");
    for (int frame = 0; frame < 3; ++frame) {
        LifecycleEventHandler::TriggerOnUpdateActions();
        interstitials.ReportOpportunityMissReason({"Run", "Home"}, interstitials.CannotShowReason().value());
    }
    EXPECT_EQ(Plugin.InterstitialLoads, 1);
    EXPECT_EQ(Events("interstitial-opportunity-fail").size(), 1u);

    Plugin.OnInterstitialAdStatusChanged.Raise(true);
    EXPECT_FALSE(interstitials.CannotShowReason());
    interstitials.ShowInterstitial({"Run", "Home"});
    Plugin.OnNativeDialogCanceled.Raise();
    EXPECT_EQ(Events("interstitial-opportunity-fail").at(1)["p2"].Value(), "canceled-by-native");
    LifecycleEventHandler::TriggerOnUpdateActions();
    EXPECT_EQ(Plugin.InterstitialLoads, 2);
}

TEST_F(AdsTest, ALoadedVideoShowsOnceAndReportsItsOutcome) {
    VideoAdManager videos(Configuration(), *Engine::SceneObject::Create("Executor")->AddComponent<MainExecutor>(),
                          Plugin);
    std::vector<VideoAdData> outcomes;
    videos.VideoClipCompletionCallback = [&](const VideoAdData& outcome) { outcomes.push_back(outcome); };

    Plugin.OnRewardedAdLoaded.Raise();
    videos.ShowVideoClip();
    EXPECT_THROW(videos.ShowVideoClip(), Engine::InvalidOperationError);
    EXPECT_EQ(Plugin.VideosShown, 1);

    Plugin.OnRewardedAdClosed.Raise(R"({"result": "SUCCESS", "reward": true, "adProvider": "house"})");
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].Result, VideoAdResult::Success);
    EXPECT_TRUE(outcomes[0].Rewarded);
    EXPECT_EQ(outcomes[0].Provider, "house");

    // The provider's name goes with the video's analytics events: past an id's bound it is left out, told of, and the
    // video still pays.
    for (const size_t bytes : {257, 600 << 10}) {
        Plugin.OnRewardedAdLoaded.Raise();
        videos.ShowVideoClip();
        Plugin.OnRewardedAdClosed.Raise(
            fmt::format(R"({{"result": "SUCCESS", "reward": true, "adProvider": "{}"}})", std::string(bytes, 'h')));
        EXPECT_TRUE(outcomes.back().Rewarded);
        EXPECT_EQ(outcomes.back().Provider.size(), 0u);
    }
    EXPECT_EQ(outcomes.size(), 3u);
    EXPECT_THAT(Reports, testing::Contains(testing::HasSubstr("The rewarded video's provider \"hhh")));
    EXPECT_THAT(Reports, testing::Contains(testing::HasSubstr(R"(The value "adProvider" was refused)")));
}

// The video's end damaged field by field: one that says nothing the game knows of how the video ended is reported,
// and ends it as an error that pays nothing; a field of another form is reported and does not pay; and an end that
// answers no video that was shown, such as a second end of one, is reported and reaches nobody.
TEST_F(AdsTest, ADamagedVideoEndPaysNothingAndAnEndOfNoVideoReachesNobody) {
    VideoAdManager videos(Configuration(), *Engine::SceneObject::Create("Executor")->AddComponent<MainExecutor>(),
                          Plugin);
    std::vector<VideoAdData> outcomes;
    videos.VideoClipCompletionCallback = [&](const VideoAdData& outcome) { outcomes.push_back(outcome); };
    const struct {
        const char* End;
        VideoAdResult Result;
        const char* Reported;
    } cases[] = {
        {R"({"reward": true})", VideoAdResult::Error, "lacks a result that the game knows"},
        {R"({"result": null, "reward": true})", VideoAdResult::Error, "lacks a result that the game knows"},
        {R"({"result": 1, "reward": true})", VideoAdResult::Error, "lacks a result that the game knows"},
        {R"({"result": "maybe", "reward": true})", VideoAdResult::Error, "lacks a result that the game knows"},
        {R"({"result": "success", "reward": "true"})", VideoAdResult::Success, R"("reward" was refused)"},
        {R"({"result": "success", "reward": null})", VideoAdResult::Success, R"("reward" was refused)"},
        {R"({"result": "success", "reward": 1})", VideoAdResult::Success, R"("reward" was refused)"},
        {"null", VideoAdResult::Error, "The rewarded video's end was refused: it is null"},
        {"[true]", VideoAdResult::Error, "The rewarded video's end was refused"},
        {"watched-half", VideoAdResult::Error, "The rewarded video's end was refused"},
    };
    for (const auto& [end, result, reported] : cases) {
        Reports.clear();
        outcomes.clear();
        Plugin.OnRewardedAdLoaded.Raise();
        videos.ShowVideoClip();
        Plugin.OnRewardedAdClosed.Raise(end);
        ASSERT_EQ(outcomes.size(), 1u) << end;
        EXPECT_EQ(outcomes[0].Result, result) << end;
        EXPECT_FALSE(outcomes[0].Rewarded) << end;
        EXPECT_THAT(Reports, testing::Contains(testing::HasSubstr(reported))) << end;
    }

    outcomes.clear();
    Reports.clear();
    const char* watched = R"({"result": "success", "reward": true})";
    Plugin.OnRewardedAdClosed.Raise(watched);
    Plugin.OnRewardedAdLoaded.Raise();
    videos.ShowVideoClip();
    Plugin.OnRewardedAdClosed.Raise(watched);
    Plugin.OnRewardedAdClosed.Raise(watched);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].Rewarded);
    EXPECT_THAT(Reports,
                ElementsAre(testing::HasSubstr("no video was shown"), testing::HasSubstr("no video was shown")));
}

// The platform's end names no video. Once the dialog of a video has stopped waiting (its time ran out), that video's
// end, whenever it comes, is marked late and reported, and no later video is shown before it: it can never pass for
// the next video's end. An end that never comes holds the next video back for a while only.
TEST_F(AdsTest, AVideoEndThatComesAfterItsDialogGaveUpAnswersNoLaterVideo) {
    VideoAdManager videos(Configuration(), *Engine::SceneObject::Create("Executor")->AddComponent<MainExecutor>(),
                          Plugin);
    std::vector<VideoAdData> outcomes;
    videos.VideoClipCompletionCallback = [&](const VideoAdData& outcome) { outcomes.push_back(outcome); };
    std::vector<bool> offered;
    videos.OnVideoClipAvailabilityChange.Add(&videos, [&](bool ready) { offered.push_back(ready); });
    const char* watched = R"({"result": "success", "reward": true})";
    const auto showAndGiveUp = [&] {
        Plugin.OnRewardedAdLoaded.Raise();
        videos.ShowVideoClip();
        videos.StopWaiting();
        Plugin.OnRewardedAdLoaded.Raise();
        EXPECT_FALSE(videos.VideoReady()) << "the next video waits for the late end";
    };

    showAndGiveUp();
    Plugin.OnRewardedAdClosed.Raise(watched);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].CameLate);
    EXPECT_THAT(Reports, ElementsAre(testing::HasSubstr("it came after its video's dialog had stopped waiting")));
    EXPECT_TRUE(videos.VideoReady());
    EXPECT_THAT(offered, ElementsAre(true, false, true));

    // The next video's end is its own, on time.
    videos.ShowVideoClip();
    Plugin.OnRewardedAdClosed.Raise(R"({"result": "success", "reward": false})");
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(outcomes[1].CameLate);
    EXPECT_FALSE(outcomes[1].Rewarded);

    // An end that never comes is given up for lost once the wait is over, and the videos come back.
    showAndGiveUp();
    Pass(TimeSpan::FromSeconds(VideoAdManager::LateEndWait - 1));
    LifecycleEventHandler::TriggerOnUpdateActions();
    EXPECT_FALSE(videos.VideoReady());
    Pass(TimeSpan::FromSeconds(2));
    LifecycleEventHandler::TriggerOnUpdateActions();
    EXPECT_TRUE(videos.VideoReady());
    EXPECT_EQ(offered.back(), true);
    videos.ShowVideoClip();
    Plugin.OnRewardedAdClosed.Raise(watched);
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_FALSE(outcomes[2].CameLate);
    EXPECT_TRUE(outcomes[2].Rewarded);

    // A dialog that closes once its end has come holds nothing back, and a second end of it reaches nobody.
    Plugin.OnRewardedAdLoaded.Raise();
    videos.StopWaiting();
    EXPECT_TRUE(videos.VideoReady());
    Reports.clear();
    Plugin.OnRewardedAdClosed.Raise(watched);
    EXPECT_EQ(outcomes.size(), 3u);
    EXPECT_THAT(Reports, ElementsAre(testing::HasSubstr("no video was shown")));
}

TEST_F(AdsTest, AnAutocompletedVideoRewardsWithoutPlaying) {
    VideoAdManager videos(Configuration(), *Engine::SceneObject::Create("Executor")->AddComponent<MainExecutor>(),
                          Plugin);
    std::vector<VideoAdData> outcomes;
    videos.VideoClipCompletionCallback = [&](const VideoAdData& outcome) { outcomes.push_back(outcome); };
    VideoAdManager::AutocompleteVideo() = true;

    Plugin.OnRewardedAdLoaded.Raise();
    videos.ShowVideoClip();
    EXPECT_TRUE(outcomes.empty()) << "the outcome comes later, as the plugin's would";
    Frames(2);
    EXPECT_EQ(Plugin.VideosShown, 0);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].Result, VideoAdResult::Success);
    EXPECT_TRUE(outcomes[0].Rewarded);
    EXPECT_FALSE(videos.VideoReady());
}

} // namespace
} // namespace Korvalen
