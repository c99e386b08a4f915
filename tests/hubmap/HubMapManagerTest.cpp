/*
 * Drives the hub map's manager, its picture downloads, click trackers and sounds inside a running
 * desktop game, with loopback servers for the network. Documents arrive as native messages and are
 * read on a worker, so a test must let frames run before it looks at the result. The manager keeps
 * the accepted text in the preferences, and a manager created later starts from it. Pictures are
 * kept as files, with their addresses listed in the same preferences. Much of the manager is
 * reached through static calls, so the fixture keeps one manager at a time.
 */
#include "hubmap/core/HubMapManager.h"
#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/Preferences.h"
#include "backend/timing/AppSession.h"
#include "backend/timing/AppTiming.h"
#include "desktop/Settings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Cast.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/io/Files.h"
#include "foundation/util/OutsideValues.h"
#include "hubmap/audio/HubMapAudioEventData.h"
#include "hubmap/audio/HubMapAudioManager.h"
#include "hubmap/content/HubMapAnalyticsHelper.h"
#include "hubmap/core/HubMapDownloadManager.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/NativePlugin.h"
#include "support/DesktopTest.h"
#include "support/ReportLog.h"
#include "support/TrickleServer.h"

#include <httplib.h>
#include <webp/encode.h>

#include <thread>

namespace Korvalen {
namespace {

using namespace Enterprise;
using testing::ElementsAre;
using testing::HasSubstr;

class TestHost : public IHubMapHost, public IHubMapEngineAudioHost {
public:
    std::optional<Engine::AudioMixerGroup> HubMapSfxOutput() override { return std::nullopt; }
    // Gives the key back, so no expected text depends on a translation.
    std::string Localize(const std::string& key) override { return key; }
    bool IsRemoveAdsAvailable() override { return true; }
    void OpenRemoveAdsPopup() override {}
};

/// A loopback server of WebP pictures that counts its requests by path; "/bad" answers 500.
class PictureServer {
public:
    PictureServer() {
        _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // Counted before the answer is chosen, so a request that gets a 500 counts as well.
            ++Hits[request.path];
            if (request.path == "/bad") {
                response.status = 500;
                return;
            }
            response.set_content(std::string(Engine::AsText(Picture())), "image/webp");
        });
        // Binding before the thread starts settles the port, which the system picks, so Url() is
        // right once the constructor returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        // The constructor then waits until the server runs, so a test's first request finds it
        // listening.
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    // Stopping ends the listening call; without it the thread's join, which follows as the members
    // are destroyed, would wait for ever.
    ~PictureServer() { _server.stop(); }

    void Stop() { _server.stop(); }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", _port, path); }

    static Engine::Bytes Picture() {
        // Two RGBA pixels, an opaque red one above a half-transparent one: 1 wide, 2 high, 4 bytes
        // a row. The same bytes are encoded each time, so tests can compare a download with a
        // fresh Picture().
        const Engine::Bytes pixels{255, 0, 0, 255, 0, 40, 80, 128};
        uint8_t* encoded = nullptr;
        const size_t size = WebPEncodeLosslessRGBA(pixels.data(), 1, 2, 4, &encoded);
        // Copied out first, because the encoder's own buffer has to be given back through
        // WebPFree.
        Engine::Bytes file(encoded, encoded + size);
        WebPFree(encoded);
        return file;
    }

    std::map<std::string, std::atomic<int>> Hits;

private:
    httplib::Server _server;
    int _port = 0;
    // Declared last and so destroyed first: it is joined while the server that it runs still
    // exists.
    std::jthread _thread;
};

class HubMapManagerTest : public DesktopTest {
protected:
    // A "hub" setting that names a file has the native hub on; the first test empties the setting
    // to turn it off.
    HubMapManagerTest() {
        Engine::Files::WriteText(DataFolder() / "hub.json", "{}");
        Desktop::Settings::Set("hub", (DataFolder() / "hub.json").string());
    }

    /// The manager reads its documents on a worker: this lets the one met last be read.
    static void Settle() {
        // A round lets the worker finish and then gives the main thread frames in which to take
        // the result. The further rounds cover work that those frames queue in turn.
        for (int frame = 0; frame < 3; ++frame) {
            Engine::Workers::WaitUntilIdle();
            Frames();
        }
    }

    void Create() {
        // The old manager must be gone before the next is built. Assigning alone would construct
        // the new one first and destroy the old one after it, while both share the static
        // interface.
        _manager.reset();
        _manager = std::make_unique<HubMapManager>(Configurations, Session, Prefs, Timing, Host);
        // A document cached by an earlier manager is read here, so a test sees it as soon as
        // Create() returns.
        Settle();
    }

    static void Reply(const std::string& document) {
        NativePlugin::Deliver("HubMapPlugin", "OnHubConfigLoaded", document);
        Settle();
    }

    /// Runs the frames until the task is done.
    template <class T>
    static T Await(const Engine::Task<T>& task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        // Throws what the task failed with, so tests that expect a failure wait with RunUntil and
        // check Result() themselves.
        return task.Result();
    }

    ~HubMapManagerTest() override {
        _manager.reset();
        // Only tests that called Serve() have connections to close, so the others skip the
        // restart.
        if (!Server) return;
        Restart(); // closes our connections, which the server would wait for
        Server->Stop();
    }

    PictureServer& Serve() {
        Server = std::make_unique<PictureServer>();
        return *Server;
    }

    std::unique_ptr<PictureServer> Server;
    // The members from here on are declared in the order in which they are built from one another:
    // timing takes the preferences, the session takes both, and the manager takes them all by the
    // time Create() runs.
    Preferences Prefs{"hub-test"};
    AppTiming Timing{Prefs};
    AppSession Session{Timing, Prefs};
    BackendConfigurationManager Configurations{*NativePlatformContext::GridPlugin()};
    TestHost Host;
    std::unique_ptr<HubMapManager> _manager;
};

// Five entries, of which three are kept: Sky Ferry has no app id and the last is null. Leaving out
// plot 9 as well makes it two. Two entries share the title Tumble Town under different ids, which
// tells a lookup by title from one by id.
constexpr std::string_view TwoApps = R"({"showAdLabel": true, "hubConfig": [
    {"appTitle": "Tumble Town", "appId": "com.korvalen.tumbletown", "plotId": 1, "zoomIn": true},
    {"appTitle": "Sky Ferry", "plotId": 2},
    {"appTitle": "Lantern Bay", "appId": "com.korvalen.lanternbay", "plotId": 9, "clicktrackers": ["a", "b"]},
    {"appTitle": "Tumble Town", "appId": "com.korvalen.other", "plotId": 3}, null]})";

TEST_F(HubMapManagerTest, KeepsTheDocumentAndHoldsANewOneBackWhileTheHubIsOpen) {
    Create();
    EXPECT_FALSE(HubMapManager::IsHubAvailable());
    Reply("{}");
    EXPECT_FALSE(HubMapManager::IsHubAvailable()) << "no hubConfig";
    Reply(R"({"hubConfig": []})");
    EXPECT_TRUE(HubMapManager::IsHubAvailable()) << "an empty list is a hub";
    EXPECT_FALSE(HubMapManager::CanAutoOpenHub()) << "never on the first start";

    std::vector<bool> labels;
    HubMapManager::OnAdLabelVisibilityChanged().Add(nullptr, [&](bool shown) { labels.push_back(shown); });
    HubMapManager::OnHubOpen(HubMapEntryPoint::GridButton);
    // The label's change is announced at once, while the entries of the same document wait for the
    // close.
    Reply(std::string(TwoApps));
    EXPECT_EQ(labels, std::vector<bool>{true});
    EXPECT_TRUE(HubMapManager::GetHubEntryPointConfigs().empty()) << "the open hub keeps what it shows";
    Reply("null");
    Reply("{malformed");
    // Neither "null" nor malformed text counts as a document, so the cached text and the one held
    // back are both still the earlier reply.
    EXPECT_EQ(Prefs.GetString(HubMapManager::CachedHubConfigKey), TwoApps);
    HubMapManager::OnHubClose();
    EXPECT_EQ(HubMapManager::GetHubEntryPointConfigs().size(), 3u);

    // Restarted, the cached text is the document again.
    Create();
    EXPECT_EQ(HubMapManager::GetHubEntryPointConfigs().size(), 3u);
    HubMapManager::OnHubOpen(HubMapEntryPoint::ReturnToHub);
    // Empty text, unlike the two refused above, does take the cached copy away at once. Only what
    // the open hub shows is spared.
    Reply("");
    EXPECT_FALSE(Prefs.HasKey(HubMapManager::CachedHubConfigKey));
    EXPECT_EQ(HubMapManager::GetHubEntryPointConfigs().size(), 3u) << "shown until the close";

    // Closing while the native hub is off drops the document.
    Desktop::Settings::Set("hub", "");
    Configurations.OnNewConfigurationDownload.Raise();
    // The hub has been open since the ReturnToHub call, so there is a close to act on here.
    HubMapManager::OnHubClose();
    EXPECT_FALSE(HubMapManager::IsHubAvailable());
    EXPECT_TRUE(HubMapManager::GetHubEntryPointConfigs().empty());
}

/// `count` entries of the same app, padded to weigh about `bytes` in all.
std::string ManyApps(std::size_t count, std::size_t bytes = 0) {
    // Shared out evenly and rounded down, so `count` must not be 0. For ten entries and the
    // greatest size allowed, rounding loses at most nine bytes, and the entries' own text more
    // than makes up for them, so the document ends past the bound.
    const std::string padding(bytes / count, ' ');
    std::string document = R"({"hubConfig": [)";
    for (std::size_t i = 0; i < count; ++i)
        document += fmt::format(R"({}{{"appTitle": "Sky Ferry", "appId": "com.korvalen.skyferry", "plotId": 2}}{})",
                                i ? "," : "", padding);
    return document + "]}";
}

TEST_F(HubMapManagerTest, ADocumentPastTheBoundIsRefusedUnreadAndTheLastOneStays) {
    const ReportLog reports;
    Create();
    Reply(std::string(TwoApps));
    Reply(ManyApps(10, Outside::MaxDocumentBytes));
    EXPECT_EQ(HubMapManager::GetHubEntryPointConfigs().size(), 3u);
    EXPECT_EQ(Prefs.GetString(HubMapManager::CachedHubConfigKey), TwoApps);
    // The first document's hole is told of as it is passed over.
    EXPECT_THAT(reports.Messages, ElementsAre(HasSubstr(R"("hubConfig"[4] was refused: expected an entry, not null)"),
                                              HasSubstr("OnHubConfigLoaded of 'HubMapPlugin' was refused: it weighs")));

    // Within the bound, a document of very many apps keeps the first few, and says so; so does its copy.
    std::vector<std::string> warnings;
    const int listener = Engine::Log::AddListener([&](const Engine::LogEntry& entry) {
        if (entry.Level == Engine::LogLevel::Warning) warnings.push_back(entry.Message);
    });
    // About 1.5 million bytes, so it is the number of entries that is cut here and not the weight
    // that is refused.
    Reply(ManyApps(20'000));
    EXPECT_EQ(HubMapManager::GetHubEntryPointConfigs().size(), 32u);
    // The second warning comes from this restart: the cache holds the whole text with its 20000
    // entries, and the cut is made anew at each reading.
    Create();
    EXPECT_EQ(HubMapManager::GetHubEntryPointConfigs().size(), 32u);
    // The listener writes to a local vector, so it has to go before the test returns.
    Engine::Log::RemoveListener(listener);
    EXPECT_THAT(warnings,
                ElementsAre(HasSubstr("lists 20000 entries at \"hubConfig\", and only the first 32 are read"),
                            HasSubstr("lists 20000 entries at \"hubConfig\", and only the first 32 are read")));
}

TEST_F(HubMapManagerTest, ADocumentIsReadOffTheMainThreadAndOnlyTheLastOneCounts) {
    Create();
    // Delivered without the settling that Reply() does, so the test can look, and send another,
    // before any frame has run to take the result.
    NativePlugin::Deliver("HubMapPlugin", "OnHubConfigLoaded", ManyApps(20'000));
    EXPECT_TRUE(HubMapManager::GetHubEntryPointConfigs().empty()) << "not yet read";
    NativePlugin::Deliver("HubMapPlugin", "OnHubConfigLoaded", std::string(TwoApps));
    Settle();
    EXPECT_EQ(HubMapManager::GetHubEntryPointConfigs().size(), 3u) << "the later one stands";
    EXPECT_EQ(Prefs.GetString(HubMapManager::CachedHubConfigKey), TwoApps);

    // A later document that is refused leaves the one before it to be taken.
    NativePlugin::Deliver("HubMapPlugin", "OnHubConfigLoaded", ManyApps(10));
    NativePlugin::Deliver("HubMapPlugin", "OnHubConfigLoaded", "{malformed");
    Settle();
    EXPECT_EQ(HubMapManager::GetHubEntryPointConfigs().size(), 10u);
    // The cache follows the document that was taken, not the last one that arrived.
    EXPECT_EQ(Prefs.GetString(HubMapManager::CachedHubConfigKey), ManyApps(10));
}

TEST_F(HubMapManagerTest, LooksAppsUpByTitleAndIdAndIgnoresEntriesWithoutAnId) {
    Create();
    Reply(std::string(TwoApps));
    std::shared_ptr<HubEntryPointConfig> entry;
    ASSERT_TRUE(HubMapManager::TryGetHubEntryPointConfig(HubEntryPointType::TumbleTown, entry));
    EXPECT_EQ(entry->PlotId, 1) << "the first of two entries wins";
    EXPECT_FALSE(HubMapManager::TryGetHubEntryPointConfig(HubEntryPointType::SkyFerry, entry)) << "no app id";
    EXPECT_EQ(HubMapManager::GetHubEntryPointConfigs(true).size(), 2u) << "plot 9 left out";
    EXPECT_EQ(HubMapManager::GetAppClickTrackers(HubEntryPointType::LanternBay), (std::vector<std::string>{"a", "b"}));
    EXPECT_THROW(HubMapManager::GetAppId(HubEntryPointType::SkyFerry), Engine::InvalidOperationError);
    HubEntryPointType type;
    // The second Tumble Town entry loses the lookup by title but is still found by its own id.
    EXPECT_TRUE(HubMapManager::TryGetEntryPointTypeFromAppId("com.korvalen.other", type));
    EXPECT_EQ(type, HubEntryPointType::TumbleTown);
    EXPECT_FALSE(HubMapManager::TryGetEntryPointTypeFromAppTitle("Nowhere", type));
    // A failed lookup overwrites the result: it held TumbleTown from the call before.
    EXPECT_EQ(type, HubEntryPointType::None);
    EXPECT_TRUE(HubMapManager::ShouldShowAdLabel());
    for (const HubEntryPointType slot : Engine::EnumValues<HubEntryPointType>()) {
        if (slot == HubEntryPointType::None) continue;
        // Title to type and back must agree for each slot, so two slots with one title would fail
        // here.
        EXPECT_TRUE(HubMapManager::TryGetEntryPointTypeFromAppTitle(HubMapManager::GetAppTitle(slot), type));
        EXPECT_EQ(type, slot);
    }
}

TEST_F(HubMapManagerTest, APlotPastAnyTownCostsItsEntryAloneNotTheDocument) {
    Create();
    // The two ends of the 64-bit range, the first number past the 32-bit one, and a negative.
    for (const char* plot : {"9223372036854775807", "-9223372036854775808", "2147483648", "-1"}) {
        Reply(fmt::format(R"({{"hubConfig": [{{"appTitle": "Tumble Town", "appId": "com.korvalen.tumbletown",
                          "plotId": 1}}, {{"appTitle": "Sky Ferry", "appId": "com.korvalen.skyferry", "plotId": {}}}]}})",
                          plot));
        ASSERT_TRUE(HubMapManager::IsHubAvailable()) << plot;
        const auto entries = HubMapManager::GetHubEntryPointConfigs();
        ASSERT_EQ(entries.size(), 2u) << plot;
        EXPECT_EQ(entries[0]->PlotId, 1) << plot;
        // Compared as text, so a number narrowed on the way would show: 2147483648 cut to 32 bits
        // would print as a negative.
        EXPECT_EQ(fmt::format("{}", entries[1]->PlotId), plot) << "the scene refuses the building that it cannot place";
    }
}

TEST_F(HubMapManagerTest, ReportsNewlyInstalledAppsAndTheFirstReportAsInitial) {
    Create();
    std::vector<std::pair<HubEntryPointType, bool>> installed;
    HubMapManager::OnHubAppInstalled().Add(
        nullptr, [&](HubEntryPointType type, bool fromInit) { installed.emplace_back(type, fromInit); });
    AppPlugin::NotifyInstalledAppsChanged(R"([{"id": "com.korvalen.tumbletown"}])");
    EXPECT_TRUE(installed.empty()) << "no hub yet";
    Reply(std::string(TwoApps));
    AppPlugin::NotifyInstalledAppsChanged(R"([{"id": "com.korvalen.tumbletown"}, {"id": "com.korvalen.lanternbay"}])");
    // Tumble Town is not announced, because the report made before there was a hub was remembered.
    // Only Lantern Bay is new, and not initial.
    EXPECT_EQ(installed, (std::vector<std::pair<HubEntryPointType, bool>>{{HubEntryPointType::LanternBay, false}}));
    AppPlugin::NotifyInstalledAppsChanged("[]");
    AppPlugin::NotifyInstalledAppsChanged(R"([{"id": "com.korvalen.lanternbay"}])");
    // The empty report clears what was known, so the one after it counts as a first report again
    // and carries true.
    EXPECT_EQ(installed.back(), std::pair(HubEntryPointType::LanternBay, true));
}

TEST_F(HubMapManagerTest, FetchesAListedPictureAgainWhenItsFileHasGoneOrIsEmpty) {
    PictureServer& server = Serve();
    Create();
    HubMapDownloadManager& downloads = _manager->Downloads();
    const std::string url = server.Url("/tumble.webp");
    int pictures = 0;
    std::vector<bool> fromDisk;
    const auto fetch = [&] {
        HubMapManager::DownloadAndConvertWebpToTextureAsync(
            "Tumble Town", url, [&](std::shared_ptr<Engine::Texture> texture, bool disk, const std::string&) {
                pictures += texture != nullptr;
                fromDisk.push_back(disk);
            });
        // Taken after the call, so this relies on the callback coming in a later frame: one made
        // within the call would leave it waiting for a second.
        const int expected = static_cast<int>(fromDisk.size()) + 1;
        EXPECT_TRUE(RunUntil([&] { return static_cast<int>(fromDisk.size()) == expected; }));
    };
    fetch();
    fetch();
    // The second fetch was answered from the file.
    EXPECT_EQ(server.Hits["/tumble.webp"], 1);
    EXPECT_EQ(fromDisk, (std::vector<bool>{false, true}));

    Engine::Files::Delete(downloads.GetFilePath(url));
    fetch();
    Engine::Files::WriteText(downloads.GetFilePath(url), "");
    fetch();
    // One request at first, one for the deleted file and one for the emptied file. All four
    // fetches still gave a picture.
    EXPECT_EQ(server.Hits["/tumble.webp"], 3);
    EXPECT_EQ(pictures, 4);

    // No ".webp", no request.
    HubMapManager::DownloadAndConvertWebpToTextureAsync("Tumble Town", server.Url("/tumble.png"),
                                                        [&](auto, bool, const std::string&) { ++pictures; });
    Frames(5);
    // A callback would have raised this to 5, so the refused address is not even answered.
    EXPECT_EQ(pictures, 4);
    EXPECT_EQ(server.Hits["/tumble.png"], 0);
}

TEST_F(HubMapManagerTest, ListsAnAddressOnlyOnceItsFileIsWritten) {
    PictureServer& server = Serve();
    HubMapDownloadManager downloads(Prefs);
    const std::string url = server.Url("/sky.webp");
    // A folder in the file's place makes the write fail. The caller still gets the bytes, but the
    // address must not be listed, or a later start would count on a file that is not there.
    Engine::Files::CreateFolder(downloads.GetFilePath(url)); // the file cannot be written
    EXPECT_EQ(Await(downloads.DownloadFile("Sky Ferry", url, {}, SIZE_MAX, {})), PictureServer::Picture());
    EXPECT_FALSE(downloads.IsFileCachedOnDisk(url));
    std::filesystem::remove(downloads.GetFilePath(url));
    Await(downloads.DownloadFile("Sky Ferry", url, {}, SIZE_MAX, {}));
    EXPECT_TRUE(downloads.IsFileCachedOnDisk(url));
    // With nothing listed after the first download, the second had to ask the server again.
    EXPECT_EQ(server.Hits["/sky.webp"], 2);

    // A new address for the asset replaces the old picture.
    Await(downloads.DownloadFile("Sky Ferry", server.Url("/sky2.webp"), {}, SIZE_MAX, {}));
    // The list is keyed by asset name, so a second address takes the first one's place.
    EXPECT_EQ(downloads.StoredDownloads().at("Sky Ferry"), server.Url("/sky2.webp"));
    downloads.DeleteAssetCachedData("Sky Ferry");
    EXPECT_TRUE(downloads.StoredDownloads().empty());

    const auto failed = downloads.DownloadFile("Sky Ferry", server.Url("/bad"), {}, SIZE_MAX, {});
    EXPECT_TRUE(RunUntil([&] { return failed.IsDone(); }));
    EXPECT_THROW(failed.Result(), Engine::IoError);
}

TEST_F(HubMapManagerTest, APictureLargerThanItsPlaceTakesIsNeitherKeptNorRead) {
    PictureServer& server = Serve();
    HubMapDownloadManager downloads(Prefs);
    const std::string url = server.Url("/sky.webp");
    const size_t size = PictureServer::Picture().size();
    // One byte less than the picture weighs, the nearest limit that must refuse it.
    const auto tooLarge = downloads.DownloadFile("Sky Ferry", url, {}, size - 1, {});
    EXPECT_TRUE(RunUntil([&] { return tooLarge.IsDone(); }));
    EXPECT_THROW(tooLarge.Result(), Engine::IoError);
    EXPECT_FALSE(downloads.IsFileCachedOnDisk(url));

    // One kept before is not read.
    Await(downloads.DownloadFile("Sky Ferry", url, {}, SIZE_MAX, {}));
    EXPECT_EQ(downloads.CheckAndLoadFileFromDisk(url, size - 1), std::nullopt);
    // The limit is inclusive: a file of exactly `size` bytes is read.
    EXPECT_EQ(downloads.CheckAndLoadFileFromDisk(url, size), PictureServer::Picture());
    // A copy on disk does not get round the limit; the caller sees the same error as for a fresh
    // download.
    const auto cached = downloads.DownloadFile("Sky Ferry", url, {}, size - 1, {});
    EXPECT_TRUE(RunUntil([&] { return cached.IsDone(); }));
    EXPECT_THROW(cached.Result(), Engine::IoError);
}

// However many pictures trickle, those asked for after them come at once.
TEST_F(HubMapManagerTest, PicturesThatTrickleAreAbandonedAtTheirBoundAndHoldUpNoOther) {
    const TrickleServer server;
    HubMapDownloadManager downloads(Prefs);
    const TimeSpan bound = TimeSpan::FromSeconds(2);
    std::vector<Engine::Task<Engine::Bytes>> trickling;
    for (int i = 0; i < 12; ++i)
        trickling.push_back(downloads.DownloadFile(fmt::format("Slow {}", i),
                                                   server.Url(fmt::format("/slow{}.webp", i)), {}, SIZE_MAX, bound));
    const auto slow = downloads.DownloadFile("Tumble Town", server.Url("/slow.webp"), {}, SIZE_MAX, bound);
    std::vector<Engine::Task<Engine::Bytes>> quick;
    for (const char* app : {"Sky Ferry", "River Market", "Lantern Bay", "Cloud Kite", "Comet Kart"})
        quick.push_back(
            downloads.DownloadFile(app, server.Url(fmt::format("/{}.webp", quick.size())), {}, SIZE_MAX, bound));

    // The checks that follow hold only if the quick ones finish within the two-second bound,
    // before the slow ones are given up. An assertion ends the test here otherwise, since Result()
    // is read next.
    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(quick, &Engine::Task<Engine::Bytes>::IsDone); }));
    EXPECT_FALSE(slow.IsDone()) << "the others went ahead";
    EXPECT_TRUE(std::ranges::none_of(trickling, &Engine::Task<Engine::Bytes>::IsDone)) << "the others went ahead";
    for (const auto& picture : quick) EXPECT_EQ(picture.Result(), Engine::ToBytes(TrickleServer::Body));
    ASSERT_TRUE(RunUntil([&] { return slow.IsDone(); }));
    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(trickling, &Engine::Task<Engine::Bytes>::IsDone); }));
    for (const auto& picture : trickling) EXPECT_THROW(picture.Result(), Engine::IoError);
    EXPECT_THROW(slow.Result(), Engine::IoError);
    EXPECT_FALSE(downloads.StoredDownloads().contains("Tumble Town"));
    // The five quick pictures are listed, and none of the thirteen that were abandoned.
    EXPECT_EQ(downloads.StoredDownloads().size(), 5u);
}

TEST_F(HubMapManagerTest, KeepsTheThreeNewestBannerPictures) {
    PictureServer& server = Serve();
    std::vector<std::string> urls;
    for (int i = 0; i < 5; ++i) urls.push_back(server.Url(fmt::format("/banner{}.webp", i)));
    {
        // Scoped, so that this manager is gone before the next one reads the queue from the
        // preferences, as after a restart.
        HubMapDownloadManager downloads(Prefs);
        // One after another, the fourth pushes the oldest out.
        for (int i = 0; i < 4; ++i) Await(downloads.DownloadFile("EmbeddedPromotion", urls[i], {}, SIZE_MAX, {}));
        EXPECT_EQ(downloads.EmbeddedPromotionQueue(), (std::vector<std::string>{urls[1], urls[2], urls[3]}));
        EXPECT_FALSE(Engine::Files::Exists(downloads.GetFilePath(urls[0])));
        // The file goes but its address stays in the queue, which the next start has to notice.
        Engine::Files::Delete(downloads.GetFilePath(urls[2]));
    }
    HubMapDownloadManager downloads(Prefs);
    EXPECT_EQ(downloads.EmbeddedPromotionQueue(), (std::vector<std::string>{urls[1], urls[3]})) << "a lost file";

    // Five listed at start-up: the two oldest go.
    for (const auto& url : urls) Engine::Files::WriteText(downloads.GetFilePath(url), "x");
    // Written straight to the preferences, because downloading one by one would have trimmed the
    // queue to three on the way.
    Prefs.Set(HubMapDownloadManager::EmbeddedPromotionQueueKey, Json::Serialize(urls));
    HubMapDownloadManager restarted(Prefs);
    EXPECT_EQ(restarted.EmbeddedPromotionQueue(), (std::vector<std::string>{urls[2], urls[3], urls[4]}));
    EXPECT_FALSE(Engine::Files::Exists(restarted.GetFilePath(urls[0])));
    EXPECT_THROW(restarted.DownloadFileWithoutRead(urls[0], false, {}, SIZE_MAX, {}), Engine::NotSupportedError);
}

TEST_F(HubMapManagerTest, TrackersGoOutInOrderWhateverTheAnswers) {
    PictureServer& server = Serve();
    const auto sent =
        HubMapAnalyticsHelper::SendClickingTrackingEvents({server.Url("/bad"), server.Url("/one"), server.Url("/two")});
    Await(sent);
    EXPECT_EQ(server.Hits["/bad"], 1);
    // The last address is reached although the first answered 500.
    EXPECT_EQ(server.Hits["/two"], 1);

    // Quotes in a name are escaped, and the apps keep the order in which they were given.
    EXPECT_EQ(HubMapAnalyticsHelper::AppStatusToString({{"A", true}, {R"(B "2")", false}}),
              R"({"installStatus":[{"appName":"A","isInstalled":true},{"appName":"B \"2\"","isInstalled":false}]})");
    EXPECT_EQ(HubMapAnalyticsHelper::AppStatusToString({}), R"({"installStatus":[]})");
}

TEST_F(HubMapManagerTest, AHubSoundReplacesItsNamesakeAndThePoolGrowsWithTheCrowd) {
    Create();
    auto* clip = &Engine::Assets::Require<Engine::AudioClip>("Audio/Hub/Click");
    const auto town = Engine::SceneObject::Create("Town");
    HubMapAudioManager audio(&town->GetTransform(), town, {});
    const auto& backend = Engine::Need(Engine::CastTo<HubMapEngineAudioBackend>(HubMapAudioManager::Backend()));
    // Sized once and never grown, since the manager is handed pointers to the elements.
    std::vector<HubMapAudioEventData> sounds(12);
    for (size_t i = 0; i < sounds.size(); ++i) {
        sounds[i].Name = fmt::format("Sound{}", i);
        sounds[i].Clips = {{clip}};
    }
    HubMapAudioManager::Play2DEvent(&sounds[0]);
    HubMapAudioManager::Play2DEvent(&sounds[0]);
    EXPECT_EQ(backend.ActiveEvents().size(), 1u) << "one voice a name";
    for (auto& sound : sounds) HubMapAudioManager::Play2DEvent(&sound);
    // Sound0 takes its own place again and the eleven others add one voice each. With all of them
    // playing, nothing is left in the pool.
    EXPECT_EQ(backend.ActiveEvents().size(), 12u);
    EXPECT_EQ(backend.PoolSize(), 0u);
    RunUntil([&] {
        // Updated by hand on each pass, which lets finished voices go back to the pool.
        audio.OnUpdate();
        return backend.ActiveEvents().empty();
    });
    EXPECT_EQ(backend.PoolSize(), 12u) << "two more were made, and all were kept";

    // Leaving the hub drops the backend, so the `backend` reference must not be used from here on.
    HubMapAudioManager::HandleStateExit();
    EXPECT_EQ(HubMapAudioManager::Backend(), nullptr);
    HubMapAudioManager::Play2DEvent(&sounds[1]); // nothing, and no harm, after the hub is left
}

} // namespace
} // namespace Korvalen
