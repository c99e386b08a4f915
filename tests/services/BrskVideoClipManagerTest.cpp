#include "services/ads/BrskVideoClipManager.h"

#include "backend/persistence/UserPrefs.h"
#include "data/common/DefaultGridConfig.h"
#include "engine/scene/SceneObject.h"
#include "foundation/threading/MainExecutor.h"
#include "platform/native/plugins/AdPlugins.h"
#include "support/BackendTest.h"
#include "support/DamagedStamps.h"

#include <functional>
#include <memory>

namespace Korvalen::Brisklane {
namespace {

constexpr const char* EndKey = "LqvVideoClipManager.VideoForRandomRewardTimeoutEnd";
constexpr const char* LeftKey = "LqvVideoClipManager.NumOfVideosForRandomRewardLeft";

class BrskVideoClipManagerTest : public BackendTest {
protected:
    struct NoVideos : IVideoAdPlugin {
        void LoadRewardedAd() override {}
        void ShowRewardedAd() override {}
    } NoVideoPlugin;

    /// A launch of the day's videos on the stored preferences, as home asks for them.
    std::unique_ptr<BrskVideoClipManager> Launch() {
        Main = Engine::SceneObject::Create("Main")->AddComponent<Enterprise::MainExecutor>();
        auto videos = std::make_unique<BrskVideoClipManager>(Configuration(), *Main, NoVideoPlugin);
        auto& defaults = Engine::Assets::Require<DefaultGridConfig>("Data/DefaultGridConfig");
        defaults.Init();
        videos->DefaultGridConfig = &defaults;
        videos->Init();
        videos->UpdateTimeOutsForRandomRewards();
        return videos;
    }

    /// The window's videos, all watched.
    static void WatchAll(BrskVideoClipManager& videos) {
        while (videos.NumOfVideosForRandomRewardLeft > 0) videos.WatchedVideoForRandomReward();
    }

    Ref<Enterprise::MainExecutor> Main;
};

// Each video's reward reaches the disk in the frame that it is paid: so must the count of the videos left, or a kill
// after the window's last video opens the window's videos again.
TEST_F(BrskVideoClipManagerTest, AVideoWatchedCountsAcrossAKill) {
    auto videos = Launch();
    const int amount = videos->CurrentVideoClipConfig.VideoForRandomRewardsAmount;
    ASSERT_GT(amount, 1);
    videos->WatchedVideoForRandomReward();
    Relaunch();
    videos = Launch();
    EXPECT_EQ(videos->NumOfVideosForRandomRewardLeft, amount - 1);
    WatchAll(*videos);
    Relaunch();
    videos = Launch();
    EXPECT_EQ(videos->NumOfVideosForRandomRewardLeft, 0);
    EXPECT_FALSE(videos->CanShowDeliveryPackageAndVideoForRandomReward());
    // The window's end, written as it opened, still opens the next window on time.
    Pass(videos->CurrentVideoClipConfig.VideoForRandomRewardTimeSpan + TimeSpan::FromSeconds(1));
    videos->UpdateTimeOutsForRandomRewards();
    EXPECT_EQ(videos->NumOfVideosForRandomRewardLeft, amount);
}

// A window's end that cannot be read is no end that the game wrote: the window is read as opening now with the videos
// that were left, told, never as a new window's videos. One further ahead than a window lasts, as a clock turned back
// leaves it (or a damage a day later), ends no later than a window opened now, with the videos left.
TEST_F(BrskVideoClipManagerTest, AWindowsEndDamagedOpensNoVideosAgain) {
    const auto span = [&] { return Launch()->CurrentVideoClipConfig.VideoForRandomRewardTimeSpan; }();
    // Each stamp as the window that the shape damages would have ended, from the moment that it is put.
    const auto ending = [&](TimeSpan later, DateTimeKind kind) {
        return std::to_string((Engine::Clock::UtcNow() + span + later).WithKind(kind).ToBinary());
    };
    const struct {
        const char* Name;
        std::function<std::string()> Text;
        bool Told;
    } shapes[] = {
        {"a text", [] { return std::string("plenty"); }, true},
        {"no packed date", [] { return std::to_string(std::numeric_limits<int64_t>::max()); }, true},
        {"of the local zone", [&] { return ending({}, DateTimeKind::Local); }, true},
        {"a day later", [&] { return ending(TimeSpan::FromDays(1), DateTimeKind::Utc); }, false},
        {"a clock turned back an hour", [&] { return ending(TimeSpan::FromHours(1), DateTimeKind::Utc); }, false},
    };
    const DateTime now = Engine::Clock::UtcNow();
    for (const auto& [shape, text, told] : shapes) {
        SCOPED_TRACE(shape);
        auto videos = Launch();
        WatchAll(*videos);
        videos->OnAppPause();
        UserPrefs::Preferences().Set(EndKey, text());
        UserPrefs::Save();
        Reports.clear();
        videos = Launch();
        EXPECT_EQ(videos->NumOfVideosForRandomRewardLeft, 0);
        EXPECT_LE(videos->VideoForRandomRewardTimeoutEnd, Engine::Clock::UtcNow() + span);
        EXPECT_GT(videos->VideoForRandomRewardTimeoutEnd, Engine::Clock::UtcNow());
        EXPECT_EQ(SetBacksOf(Reports, EndKey), told ? 1u : 0u) << "a damage is told once";
        // The window so read ends in its time, and the next opens whole.
        Pass(span + TimeSpan::FromSeconds(1));
        videos->UpdateTimeOutsForRandomRewards();
        EXPECT_EQ(videos->NumOfVideosForRandomRewardLeft, videos->CurrentVideoClipConfig.VideoForRandomRewardsAmount);
        videos->OnAppPause();
        UserPrefs::Save();
    }
    // An end long past is one that the game wrote before a long absence: the next window opens whole.
    auto videos = Launch();
    WatchAll(*videos);
    videos->OnAppPause();
    UserPrefs::Preferences().Set(EndKey, (now - TimeSpan::FromDays(30)).ToBinary());
    UserPrefs::Preferences().Set(LeftKey, 0);
    UserPrefs::Save();
    Reports.clear();
    videos = Launch();
    EXPECT_EQ(videos->NumOfVideosForRandomRewardLeft, videos->CurrentVideoClipConfig.VideoForRandomRewardsAmount);
    EXPECT_EQ(ReportsNaming(Reports, EndKey), 0u);
}

} // namespace
} // namespace Korvalen::Brisklane
