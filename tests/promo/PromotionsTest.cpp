/*
 * Checks the privacy banner, the two kinds of news, the video gallery and the cinema's defaults
 * without a network or a native side. Banner tests deliver a configuration, let frames pass while
 * the picture is fetched and decoded, then ask the manager for its active banner and move the
 * clock with Pass. News and gallery tests raise the plugin's events by hand and look at what the
 * managers make of them. In the banner tests the first Deliver comes before the manager is built.
 */
#include "backend/net/IDownloadManager.h"
#include "backend/persistence/UserPrefs.h"
#include "engine/render/Texture.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/startup/LifecycleEventHandler.h"
#include "platform/native/plugins/PromotionPlugins.h"
#include "promo/CinemaVideoGallery.h"
#include "promo/VideoGalleryManager.h"
#include "promo/banner/INotificationBanner.h"
#include "promo/banner/NotificationBannerManager.h"
#include "promo/banner/PrivacyPolicyBanner.h"
#include "promo/news/NewsManager.h"
#include "support/BackendTest.h"
#include "support/HostilePictures.h"

#include <set>

namespace Korvalen {
namespace {

using namespace Enterprise;
using namespace testing;

/// A cache whose files arrive at once, each what the server holds for its address when it is fetched: a small
/// picture unless a test puts something else there. The addresses in `Own` stand for files that the game ships.
struct InstantDownloads : IDownloadManager {
    std::map<std::string, Engine::Bytes> Server;
    // Filled by downloads and kept apart from Server, so a test can change what the server holds
    // while the old bytes stay cached.
    std::map<std::string, Engine::Bytes> Cached;
    std::set<std::string> Own;
    int ForcedDownloads = 0;

    bool IsFileCachedOnDisk(const std::string& url) const override { return Cached.contains(url); }
    // A cached file above maxBytes gets the same answer as one that is not there: nullopt.
    std::optional<Engine::Bytes> CheckAndLoadFileFromDisk(const std::string& url, size_t maxBytes) override {
        return Cached.contains(url) && Cached[url].size() <= maxBytes ? std::optional(Cached[url]) : std::nullopt;
    }
    bool IsOwnFile(const std::string& url) const override { return Own.contains(url); }
    Engine::Task<> DownloadFileWithoutRead(std::string url, bool force, Engine::Cancellation, size_t,
                                           TimeSpan) override {
        // A bool adds 0 or 1, so plain downloads leave the count alone.
        ForcedDownloads += force;
        // Without force, a cached file stays as it is; with force, it is replaced by what the
        // server holds now. An address unknown to Server yields a black picture of 880 by 220.
        if (!Cached.contains(url) || force) Cached[url] = Server.contains(url) ? Server[url] : BlackPng(880, 220);
        co_return;
    }
    void Forget(const std::string& url) override { Cached.erase(url); }
};

class PromotionsTest : public BackendTest {
protected:
    /// A privacy banner announced at `stamp` (Unix ms) for `seconds` on screen.
    std::string Announcement(int64_t stamp, int seconds, bool force = false) const {
        // Doubled braces are fmt's escape for single ones. The values go in by position, with
        // seconds before stamp, unlike the parameters; the bool prints as true or false, which is
        // valid JSON.
        return fmt::format(R"({{"cD": {{"pP": {{"uB": {{"aU": "https://brisklane.example/privacy",
            "cU": "https://cdn.example/banner.png", "dD": {}, "t": {}, "fS": {}}}}}}}}})",
                           seconds, stamp, force);
    }

    /// The banner that home would show, asking each frame as home does, once its picture has had the frames to be
    /// decoded.
    std::shared_ptr<INotificationBanner> ActiveBanner() {
        // Returns at the first frame that has a banner. Null means that 30 frames brought none,
        // which is how a refused picture is told from one that is still being decoded.
        for (int frame = 0; frame < 30; ++frame) {
            if (auto banner = Banners().GetActiveItem()) return banner;
            Frames();
        }
        return nullptr;
    }

    // Negative hours give a stamp before the first start.
    int64_t AfterFirstStart(int hours) { return Timing().FirstStartTime().AddHours(hours).ToUnixMilliseconds(); }

    // Built at the first call and kept for the rest of the test, so later configurations meet a
    // manager that remembers the earlier ones.
    NotificationBannerManager& Banners() {
        if (!_banners) _banners.emplace(Timing(), Configuration(), UserPrefs::Preferences(), Downloads);
        return *_banners;
    }

    // Declared before _banners and so destroyed after the manager that was built with it.
    InstantDownloads Downloads;

private:
    std::optional<NotificationBannerManager> _banners;
};

TEST_F(PromotionsTest, ABannerShowsOncePerAnnouncementAndTimesOutAfterItsSeconds) {
    Deliver(Announcement(AfterFirstStart(1), 10));
    Frames();
    const auto banner = ActiveBanner();
    ASSERT_TRUE(banner);
    // The banner's picture is the one file in the cache, so begin() is enough to find it.
    EXPECT_EQ(banner->GetImageData(), Downloads.Cached.begin()->second);
    EXPECT_EQ(Need(banner->GetPicture()).Width(), 880);
    int hides = 0;
    Engine::Trackable home;
    Banners().OnMustHide.Add(&home, [&] { ++hides; });
    Banners().Shown();
    // The game's frame runs the per-frame callbacks.
    Pass(TimeSpan::FromSeconds(10.5));
    LifecycleEventHandler::TriggerOnUpdateActions();
    // At 10.5 s a banner of 10 s is still up, and at 11.5 s it has been told to hide. The manager
    // thus grants a little more than the announced time, and the two checks enclose the limit.
    EXPECT_EQ(hides, 0);
    Pass(TimeSpan::FromSeconds(1));
    LifecycleEventHandler::TriggerOnUpdateActions();
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(Banners().GetActiveItem());

    // The same announcement again is not shown again; a forced one is, after every close.
    Deliver(Announcement(AfterFirstStart(1), 10));
    EXPECT_FALSE(Banners().GetActiveItem());
    // The stamp is the one already shown, so a newer announcement cannot be the reason that this
    // banner appears.
    Deliver(Announcement(AfterFirstStart(1), 0, true));
    ASSERT_TRUE(ActiveBanner());
    Banners().Closed();
    EXPECT_TRUE(Banners().GetActiveItem());
}

TEST_F(PromotionsTest, AnAnnouncementOlderThanTheFirstStartIsNotShown) {
    // One hour before the first start; apart from its stamp this is the announcement that the
    // other tests see shown.
    Deliver(Announcement(AfterFirstStart(-1), 10));
    Frames();
    EXPECT_FALSE(Banners().GetActiveItem());
}

TEST_F(PromotionsTest, AHiddenBannerKeepsItsTimeThroughPausesAndResumes) {
    Deliver(Announcement(AfterFirstStart(1), 10));
    Frames();
    ASSERT_TRUE(ActiveBanner());
    // Time counts between Shown and StopShowing: 4 s here, then 30 s hidden that add nothing, then
    // 3 s more, which makes 7. The last pause comes while the banner is up, and its 60 s must not
    // count either.
    Banners().Shown();
    Pass(TimeSpan::FromSeconds(4));
    Banners().StopShowing();
    LifecycleEventHandler::TriggerOnPauseActions();
    LifecycleEventHandler::TriggerOnResumeActions();
    Pass(TimeSpan::FromSeconds(30));
    // Away from home, resuming the app does not start its clock again.
    EXPECT_NEAR(Banners().DisplayedFor().TotalSeconds(), 4, 0.1);
    ASSERT_TRUE(Banners().GetActiveItem());
    Banners().Shown();
    Pass(TimeSpan::FromSeconds(3));
    EXPECT_NEAR(Banners().DisplayedFor().TotalSeconds(), 7, 0.1);
    LifecycleEventHandler::TriggerOnPauseActions();
    Pass(TimeSpan::FromSeconds(60));
    EXPECT_NEAR(Banners().DisplayedFor().TotalSeconds(), 7, 0.1);
}

TEST_F(PromotionsTest, ABannerWhosePictureDoesNotDecodeCountsAsNotDownloaded) {
    const std::string url = "https://cdn.example/banner.png";
    auto pictures = HostilePictures();
    // What drawing an SVG document costs, its size does not bound: only the game's own are drawn.
    pictures.emplace_back("an SVG document that a server sent", SizedSvg(R"(width="880" height="220")"));
    for (auto& [name, bytes] : pictures) {
        // Empties the same object that the manager was given, so cache and counter start afresh
        // while the manager lives on.
        Downloads = {};
        // The server keeps the bad bytes, so the forced fetch brings them again and the banner has
        // to give up.
        Downloads.Server[url] = bytes;
        Deliver(Announcement(AfterFirstStart(1), 10));
        EXPECT_FALSE(ActiveBanner()) << name;
        // Fetched again once, in case the server has mended it, and no more.
        EXPECT_EQ(Downloads.ForcedDownloads, 1) << name;
    }
    // A stored stamp would mark the announcement as shown, and the good picture below comes with
    // that very stamp.
    EXPECT_EQ(UserPrefs::Preferences().GetLong(PrivacyPolicyBanner::ShownTimeKey, 0), 0);

    // Once the server sends the picture, the next configuration's banner shows it.
    Downloads.Server[url] = BlackPng(880, 220);
    Deliver(Announcement(AfterFirstStart(1), 10));
    ASSERT_TRUE(ActiveBanner());
    // Downloads was not emptied after the loop: one forced fetch is from its last turn, the second
    // from this delivery.
    EXPECT_EQ(Downloads.ForcedDownloads, 2);

    Downloads = {};
    Downloads.Own.insert(url);
    // The same SVG that the loop saw refused is accepted once its address counts as the game's
    // own.
    Downloads.Server[url] = SizedSvg(R"(width="880" height="220")");
    Deliver(Announcement(AfterFirstStart(2), 10));
    EXPECT_TRUE(ActiveBanner());
}

/// Answers nothing; the test reports what the platform would.
struct SilentNews : INewsPlugin {
    int Opened = 0;
    void InitNews() override {}
    void OpenManualNews() override { ++Opened; }
    void OpenAutoNews() override { ++Opened; }
    void OnManualNewsButtonImpression() override {}
};

TEST_F(PromotionsTest, EachKindOfNewsHearsOnlyItsOwnClosingAndTheButtonFollowsItsPicture) {
    SilentNews plugin;
    AutoNewsManager automatic(plugin);
    ManualNewsManager manual(plugin);
    int autoClosed = 0;
    int manualClosed = 0;
    Engine::Trackable listener;
    automatic.OnNewsClosedAction.Add(&listener, [&] { ++autoClosed; });
    manual.OnNewsClosedAction.Add(&listener, [&] { ++manualClosed; });
    // Both managers listen to this one event, and its flag says whose news closed: true is for the
    // manual one.
    plugin.OnNewsClosed.Raise(true);
    EXPECT_EQ(std::pair(autoClosed, manualClosed), std::pair(0, 1));
    plugin.OnAutoNewsReady.Raise(true);
    automatic.OpenNews();
    // Opening uses the news up; it takes another ready event before it can be opened again.
    EXPECT_FALSE(automatic.IsNewsReady());

    const auto picture = DataFolder() / "news.png";
    // These bytes are no picture. The handler only has to read the file; decoding is not its part.
    Engine::Files::WriteBytes(picture, Engine::ToBytes("png"));
    const std::string update = fmt::format(R"({{"img": "{}"}})", picture.string());
    manual.OnManualNewsButtonUpdate(update);
    // The handler exists as soon as the update is taken, while GetButtonHandler stays null until
    // the file has been read.
    const auto first = manual.Interaction.CurrentButtonHandler;
    manual.OnManualNewsButtonUpdate(update);
    // Compares the handlers themselves: a repeated update must not replace one that is still
    // loading.
    EXPECT_EQ(manual.Interaction.CurrentButtonHandler, first);
    ASSERT_TRUE(RunUntil([&] { return manual.Interaction.GetButtonHandler() != nullptr; }));
    EXPECT_EQ(first->ButtonImageData(), Engine::ToBytes("png"));

    // An update that does not parse leaves the button as it was, whereas a path of blanks, below,
    // takes the handler away.
    manual.OnManualNewsButtonUpdate("not json");
    EXPECT_EQ(manual.Interaction.CurrentButtonHandler, first);
    manual.OnManualNewsButtonUpdate(R"({"img": "  "})");
    EXPECT_FALSE(manual.Interaction.CurrentButtonHandler);
}

TEST_F(PromotionsTest, TheGalleryFollowsThePlatformsReportAndTheCinemaStartsEmpty) {
    // Keeps each call's arguments, so that the test can compare the address and the source that
    // came through.
    struct Gallery : IVideoGalleryPlugin {
        std::vector<std::pair<std::string, std::string>> Opened;
        void OpenVideoGallery(const std::string& url, const std::string& source) override {
            Opened.emplace_back(url, source);
        }
    } plugin;
    VideoGalleryManager gallery(plugin);
    EXPECT_FALSE(gallery.Ready());
    // Readiness is false until the platform reports it; the manager does not assume it.
    plugin.OnStatusChanged.Raise(true);
    EXPECT_TRUE(gallery.Ready());
    gallery.OpenVideoGallery("", "vg-button");
    EXPECT_THAT(plugin.Opened, ElementsAre(std::pair(std::string(), std::string("vg-button"))));

    // An object without fields shows the defaults: -1 for the three indexes and 30 seconds for the
    // reward.
    const auto cinema = Json::Deserialize<CinemaLocalConfiguration>("{}");
    EXPECT_EQ(std::tuple(cinema.TopIndex, cinema.LeftIndex, cinema.RightIndex, cinema.VideoRewardTimeInSeconds),
              std::tuple(-1, -1, -1, 30));
    EXPECT_EQ(cinema.LastOpenDayTime(), DateTime::MinValue());
}

} // namespace
} // namespace Korvalen
