/*
 * Drives the desktop's versions of the phone's plugins as the game does: a test calls a plugin
 * through the platform context, runs frames, and looks at the events, cards or files that come of
 * it. Events are held back until StartSendingMessages and then arrive in a later frame, so a test
 * adds its listeners, opens that gate and runs frames before it checks. Where a card asks the
 * player something, Tap answers it by touch. Relaunch starts the game again on the same data
 * folder, which shows what was really kept, and listeners have to be added anew after it.
 */
#include "desktop/Settings.h"
#include "desktop/plugins/LoadingScreen.h"
#include "desktop/plugins/NativeCard.h"
#include "desktop/plugins/NativeMessages.h"
#include "desktop/plugins/Reporting.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Application.h"
#include "engine/core/Cast.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/StoreCommits.h"
#include "engine/scene/Scenes.h"
#include "foundation/json/JSONNode.h"
#include "foundation/logging/KvLog.h"
#include "foundation/startup/EnterpriseInitializer.h"
#include "hubmap/core/HubMapPlugin.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/plugins/AdPlugins.h"
#include "platform/native/plugins/AnalyticsPlugins.h"
#include "platform/native/plugins/BackendPlugins.h"
#include "platform/native/plugins/ScreenPlugins.h"
#include "platform/native/plugins/StorePlugin.h"
#include "support/DesktopTest.h"

#include <thread>

namespace Korvalen {
namespace {

using Context = NativePlatformContext;
using Engine::Application;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class PluginsTest : public DesktopTest {
protected:
    // Notes each message by its first JSON member alone, so {"id":"gold",...} heard as "complete"
    // becomes "complete id=gold", and a failure, whose first key is the product, becomes "fail
    // noads=CANCELED". The prefix is captured by value because the handler outlives this call.
    void Listen(Event<const std::string&>& event, std::string prefix) {
        event.Add(nullptr, [this, prefix](const std::string& text) {
            const JSONNode first = JSON::Parse(text)[0];
            Heard.push_back(fmt::format("{} {}={}", prefix, first.Key(), first.Value()));
            LastMessage = text;
        });
    }

    // The listeners come before the gate and the products, since loading the products also
    // delivers again the purchases that were not confirmed, and a listener added later could miss
    // them. Call it once after each Relaunch.
    void OpenStore() {
        Listen(Context::StorePlugin()->OnBuyComplete, "complete");
        Listen(Context::StorePlugin()->OnBuyPending, "pending");
        Listen(Context::StorePlugin()->OnBuyFail, "fail");
        Context::StartSendingMessages();
        Context::StorePlugin()->StartLoadingStoreData(
            R"([{"id":"gold","t":0,"rA":false},{"id":"noads","t":1,"rA":true}])");
        Frames(2);
    }

    /// Touches a button of the card that is about to open.
    static void Tap(Ref<Engine::Button> Desktop::NativeCard::* button) {
        // The card opens in a later frame than the call that asks for it, so it can't be looked
        // for at once.
        Frames(2);
        const auto cards = Engine::Scenes::FindAll<Desktop::NativeCard>();
        // A failed ASSERT leaves only Tap, not the test that called it, so the checks after it
        // still run.
        ASSERT_EQ(cards.size(), 1);
        const Vector2 middle(((*cards.front()).*button)->GetTransform().Position());
        Engine::InputFeed::FingerDown(0, middle);
        Engine::InputFeed::FingerUp(0, middle);
        // Gives the touch time to reach the button and the messages that follow from it time to
        // arrive.
        Frames(5);
    }

    static void Buy(const char* product,
                    Ref<Engine::Button> Desktop::NativeCard::* button = &Desktop::NativeCard::AcceptButton) {
        // Returns before the purchase is decided; the button touched on the store's card decides
        // it, along with the "store" setting.
        Context::StorePlugin()->StartBuying(product, std::nullopt, std::nullopt);
        Tap(button);
    }

    // Hands over what was heard and leaves the list empty, so each check sees only what came since
    // the last one.
    std::vector<std::string> TakeHeard() { return std::exchange(Heard, {}); }

    std::vector<std::string> Heard;
    // The whole text of the last message heard, whichever event it came from, for the members that
    // Heard leaves out.
    std::string LastMessage;
};

TEST_F(PluginsTest, MessagesWaitForTheGateAndNeverArriveInsideTheCall) {
    int closed = 0;
    Context::LoadingScreenPlugin()->OnPostLoadingDialogClosed.Add(nullptr, [&] { ++closed; });
    Context::LoadingScreenPlugin()->ShowPostLoadingDialog();
    Frames(3);
    Context::StartSendingMessages();
    // The first dialog was asked for before the gate opened and this one after it. Neither closes
    // inside a call, and a single frame then delivers both.
    Context::LoadingScreenPlugin()->ShowPostLoadingDialog();
    EXPECT_EQ(closed, 0);
    Frames();
    EXPECT_EQ(closed, 2);
}

TEST_F(PluginsTest, AMethodWithoutAnAnswerIsAnError) {
    // The method has no result to give, so a call that asks for one has to throw instead of making
    // one up.
    EXPECT_THROW(AndroidPluginManager::Instance().ActivityCall("vibrate"), Engine::InvalidOperationError);
    EXPECT_THROW(AndroidPluginManager::Instance().CallAnActivityRef("getAdManager", "vibrate"),
                 Engine::InvalidOperationError);
}

TEST_F(PluginsTest, LinesOfTheSettingsThatWerePassedOverAreToldOfOnceTheGameShows) {
    const auto file = DataFolder() / "settings.conf";
    Engine::Files::WriteText(file, "network=maybe\ncolour=<size=300>BIG</size>\nname=" + std::string(3000, 'W') +
                                       "\ntab=a\tb\x1b[31m\n");
    Desktop::Settings::Load(file);
    Context::LoadingScreenPlugin()->SetLoadingScreenProgress(0.2f);
    Frames(2);
    // The frames have run, but a card must not open while the loading screen is still up.
    EXPECT_TRUE(Engine::Scenes::FindAll<Desktop::NativeCard>().empty());

    Context::LoadingScreenPlugin()->HideLoadingScreen();
    Frames(2);
    const auto cards = Engine::Scenes::FindAll<Desktop::NativeCard>();
    ASSERT_EQ(cards.size(), 1);
    // Each line as it was written, its tags as letters, and cut to a line of the card.
    EXPECT_TRUE(cards.front()->Detail->IsPlain());
    // A line is cut after 23 characters, counted once its controls are spelled out: "name=" keeps
    // 18 of its 3000 letters, and the tab and the escape take eight characters each.
    EXPECT_EQ(cards.front()->Detail->Content(), "network=maybe\ncolour=<size=300>BIG</s\u2026\nname="
                                                "WWWWWWWWWWWWWWWWWW\u2026\ntab=a<U+0009>b<U+001B>[\u2026");
    Tap(&Desktop::NativeCard::AcceptButton);
    EXPECT_TRUE(Engine::Scenes::FindAll<Desktop::NativeCard>().empty());
}

// A line that steers its own direction would read as one that the game took.
TEST_F(PluginsTest, ALinePassedOverIsListedAsItIsReadItsControlsShown) {
    const auto file = DataFolder() / "settings.conf";
    Engine::Files::WriteText(file, "zone=Asia/\u202eoykoT\nlanguage=\u202ene\u202c\n");
    Desktop::Settings::Load(file);
    Context::LoadingScreenPlugin()->HideLoadingScreen();
    Frames(2);
    const auto cards = Engine::Scenes::FindAll<Desktop::NativeCard>();
    ASSERT_EQ(cards.size(), 1);
    // The first line comes to exactly 23 characters and stays whole. The second would come to 27,
    // and its cut falls before the second control, so that no spelled-out control is split.
    EXPECT_EQ(cards.front()->Detail->Content(), "zone=Asia/<U+202E>oykoT\nlanguage=<U+202E>ne\u2026");
    EXPECT_EQ(cards.front()->Detail->ShownText(), "zone=Asia/<U+202E>oykoT\nlanguage=<U+202E>ne\u2026");
}

TEST_F(PluginsTest, TheLoadingScreenShowsUntilItIsHidden) {
    Context::LoadingScreenPlugin()->SetLoadingScreenProgress(0.2f);
    EXPECT_TRUE(Engine::Scenes::Find("LoadingScreen"));
    Context::LoadingScreenPlugin()->HideLoadingScreen();
    Frames();
    // Progress that is reported late must not bring the hidden screen back.
    Context::LoadingScreenPlugin()->SetLoadingScreenProgress(1);
    EXPECT_FALSE(Engine::Scenes::Find("LoadingScreen"));
}

// A frame that would show the loading screen as the last one did is not drawn, unless something lies over it.
TEST_F(PluginsTest, OnlyAFrameThatChangesTheLoadingScreenIsDrawn) {
    EXPECT_TRUE(Desktop::FrameNeedsDrawing()) << "before the loading screen";
    Context::LoadingScreenPlugin()->SetLoadingScreenProgress(0.2f);
    Frames();
    // Asking is not without effect: the answer marks the present look as drawn, so the same
    // question right after it, with no frame between, gets the opposite answer.
    EXPECT_TRUE(Desktop::FrameNeedsDrawing()) << "its first frame";
    EXPECT_FALSE(Desktop::FrameNeedsDrawing());
    Context::LoadingScreenPlugin()->SetLoadingScreenProgress(0.201f);
    EXPECT_FALSE(Desktop::FrameNeedsDrawing()) << "the bar fills in steps";
    // From 0.201 to 0.3 the bar gains at least one visible step, which the move from 0.2 to 0.201
    // did not.
    Context::LoadingScreenPlugin()->SetLoadingScreenProgress(0.3f);
    EXPECT_TRUE(Desktop::FrameNeedsDrawing()) << "a step further";
    Engine::Need(Engine::CastTo<Enterprise::LoadingScreenPlugin>(&*Context::LoadingScreenPlugin()))
        .SetLoadingScreenProgressText("Loading", 0, 0);
    EXPECT_TRUE(Desktop::FrameNeedsDrawing()) << "a new text";
    EXPECT_FALSE(Desktop::FrameNeedsDrawing());

    Desktop::NativeCard::ShowNotice("DEVICE_NEWS_BODY");
    Frames(2);
    EXPECT_TRUE(Desktop::FrameNeedsDrawing()) << "a card over it";
    // Asked twice on purpose: while a card lies over the screen the answer stays true, since the
    // card may change when the screen doesn't.
    EXPECT_TRUE(Desktop::FrameNeedsDrawing()) << "a card over it";

    Context::LoadingScreenPlugin()->HideLoadingScreen();
    Frames();
    EXPECT_TRUE(Desktop::FrameNeedsDrawing()) << "after it";
}

// What the game would refuse whole is passed over for the bundled document, at launch as later: a veteran keeps every
// event. A document is weighed as the game is handed it, with its dates expanded.
TEST_F(PluginsTest, TheConfigurationIsTheBundledOneOrTheFileOfASetting) {
    EXPECT_THAT(Context::GridPlugin()->LoadGridData(), HasSubstr(R"("ext")"));
    const std::string bundled = Context::GridPlugin()->LoadGridData();

    std::string dated = "[";
    while (dated.size() < 2'097'000 - 12) dated += R"("cycle+1d",)";
    dated += R"("cycle+1d"])";
    // The frame around the x's takes 8 characters, which makes the text exactly 2,097,000 long. It
    // is accepted so and refused with 200 spaces more, so the bound lies between, and blanks count
    // towards it although the delivered text of the first case has none.
    const std::string padded = R"({"a":")" + std::string(2'097'000 - 8, 'x') + R"("})";
    const struct {
        std::string Name;
        std::string File;
        std::optional<std::string> Delivered;
    } cases[] = {
        {"comments", "{\"a\": 1 // one\n}", R"({"a":1})"},
        {"just under the bound", padded, padded},
        {"no JSON", "{malformed", std::nullopt},
        {"empty", "", std::nullopt},
        {"over the bound", padded + std::string(200, ' '), std::nullopt},
        {"over the bound once its dates are expanded", dated, std::nullopt},
    };
    const auto file = DataFolder() / "grid.json";
    // The comma writes the file before its path is handed over, so the setting never names a file
    // that isn't there.
    Desktop::Settings::Set("configuration", (Engine::Files::WriteText(file, "{}"), file.string()));
    for (const auto& [name, text, delivered] : cases) {
        SCOPED_TRACE(name);
        // The setting stays as it is while the file changes under it, so each load has to read the
        // file anew.
        Engine::Files::WriteText(file, text);
        const std::string data = Context::GridPlugin()->LoadGridData();
        EXPECT_EQ(data, delivered.value_or(bundled));
    }
}

// A document of the person at the desk is read no further than a document may weigh: a hub file of 300 MB costs
// neither its weight in memory nor a long frame.
TEST_F(PluginsTest, TheHubFileIsWeighedBeforeItIsReadWhole) {
    const auto file = DataFolder() / "hub.json";
    Engine::Files::WriteText(file, "{}");
    // Grows the file to 314,572,800 bytes without writing them from memory, which keeps the test
    // itself cheap.
    std::filesystem::resize_file(file, std::size_t{300} << 20);
    Desktop::Settings::Set("hub", file.string());
    const auto object = Engine::SceneObject::Create(Enterprise::HubMapPlugin::ObjectName);
    const auto plugin = object->AddComponent<Enterprise::HubMapPlugin>();
    std::vector<std::string> heard;
    plugin->OnHubConfigDownloaded.Add(
        nullptr, [&](const std::string& text) { heard.push_back(fmt::format("{} bytes", text.size())); });
    plugin->OnHubConfigDownloadFailed.Add(nullptr, [&] { heard.emplace_back("failed"); });
    Context::StartSendingMessages();

    plugin->RequestHubConfig();
    Frames(2);
    EXPECT_THAT(heard, ElementsAre("failed"));
    // A refusal must not stick: the same plugin reads the same path again and delivers the whole
    // document of 16 bytes.
    Engine::Files::WriteText(file, R"({"hubConfig":{}})");
    plugin->RequestHubConfig();
    Frames(2);
    EXPECT_THAT(heard, ElementsAre("failed", "16 bytes"));
}

TEST_F(PluginsTest, ARewardedAdFreezesTheGameAndPaysOnlyWhenWatched) {
    // Sets the clock, so that the time for which the ad is watched is the four seconds advanced
    // below.
    Engine::Clock::Set(DateTime(2031, 1, 1));
    int updates = 0;
    Engine::Loop::On(Engine::Phase::Update).Add(nullptr, [&] { ++updates; });
    Listen(Context::VideoAdPlugin()->OnRewardedAdClosed, "closed");
    Context::StartSendingMessages();

    Context::VideoAdPlugin()->ShowRewardedAd();
    Tap(&Desktop::NativeCard::AcceptButton);
    EXPECT_TRUE(Application::IsPaused());
    // Tap runs seven frames, and Update ran in just one of them, so the game stands still while
    // the ad shows.
    EXPECT_EQ(updates, 1);

    Engine::Clock::Advance(TimeSpan::FromSeconds(4));
    // The first touch started the ad; this one, after the time has passed, closes it and earns the
    // reward.
    Tap(&Desktop::NativeCard::AcceptButton);
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_TRUE(JSON::Parse(LastMessage)["reward"].AsBool());

    Context::VideoAdPlugin()->ShowRewardedAd();
    Tap(&Desktop::NativeCard::DeclineButton);
    // Declining also sends a closing message, only without the reward, so a game that waits for
    // the ad to close isn't left waiting.
    EXPECT_FALSE(JSON::Parse(LastMessage)["reward"].AsBool());
    EXPECT_EQ(Heard.size(), 2);
}

TEST_F(PluginsTest, AdsLoadOnlyOnline) {
    bool isLoaded = false;
    Context::AdPlugin()->OnInterstitialAdStatusChanged.Add(nullptr, [&](bool loaded) { isLoaded = loaded; });
    Context::StartSendingMessages();
    Engine::Http::SetOnline(false);
    Context::AdPlugin()->LoadInterstitialAd();
    Frames(3);
    EXPECT_FALSE(isLoaded);
    // No second request is made: the one from before is kept and answered once the network is
    // back.
    Engine::Http::SetOnline(true);
    Frames(3);
    EXPECT_TRUE(isLoaded);
}

TEST_F(PluginsTest, APurchaseIsRedeliveredUntilItIsConfirmed) {
    OpenStore();
    Buy("gold");
    // Kept whole, to check that the delivery after the relaunch carries the very same text and not
    // a new purchase.
    const std::string purchase = LastMessage;
    EXPECT_THAT(TakeHeard(), ElementsAre("complete id=gold"));
    EXPECT_TRUE(Context::AdPlugin()->AdsEnabled());

    Relaunch();
    OpenStore();
    EXPECT_THAT(TakeHeard(), ElementsAre("complete id=gold"));
    EXPECT_EQ(LastMessage, purchase);
    // Only this ends the deliveries. The purchase itself stays on record, as IsPaidUser shows
    // after the next relaunch.
    Context::StorePlugin()->ConfirmPurchaseProcessed("gold", "");
    Frames();

    Relaunch();
    OpenStore();
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_TRUE(Context::StorePlugin()->IsPaidUser());
}

TEST_F(PluginsTest, APurchaseCanBeCancelledFailOrStayPending) {
    OpenStore();
    Buy("noads", &Desktop::NativeCard::DeclineButton);
    Desktop::Settings::Set("store", "fail");
    Buy("noads");
    // The player accepts the card here as for "fail", so the setting alone makes the difference
    // between the two outcomes.
    Desktop::Settings::Set("store", "pend");
    Buy("noads");
    EXPECT_THAT(TakeHeard(), ElementsAre("fail noads=CANCELED", "fail noads=FAILURE", "pending id=noads"));

    Relaunch();
    // A pending purchase gives nothing yet. It completes when the products are loaded in the next
    // run, and the ads go off with it, before the game confirms anything.
    EXPECT_TRUE(Context::AdPlugin()->AdsEnabled());
    OpenStore();
    EXPECT_THAT(TakeHeard(), ElementsAre("complete id=noads"));
    EXPECT_FALSE(Context::AdPlugin()->AdsEnabled());
}

// The desktop's store reads the products that the game asks for through the door: one that does not read (a `null`,
// one without an id or with one of another form, one whose fields are of another form) is left out, and the store
// lists and sells the others.
TEST_F(PluginsTest, AProductAskedForThatDoesNotReadIsLeftOutAndTheOthersAreSold) {
    std::string listed;
    Context::StorePlugin()->OnStoreDataLoad.Add(nullptr, [&](const std::string& text) { listed = text; });
    Listen(Context::StorePlugin()->OnBuyComplete, "complete");
    Listen(Context::StorePlugin()->OnBuyFail, "fail");
    Context::StartSendingMessages();
    Context::StorePlugin()->StartLoadingStoreData(
        R"([null, {"t":0}, {"id":5}, {"id":"gold","t":0,"rA":false}, {"id":"noads","t":1,"rA":"yes"}])");
    Frames(2);
    EXPECT_THAT(listed, HasSubstr(R"("gold")"));
    // The quotes around 5 and around nothing make the search look for whole JSON strings, as an id
    // would be listed, and not for a digit somewhere in a price.
    for (const char* left : {"noads", R"("5")", R"("")"}) EXPECT_THAT(listed, Not(HasSubstr(left))) << left;
    Buy("gold");
    // Calls the store directly, because Buy would wait for a card, and a product that was left out
    // fails without one.
    Context::StorePlugin()->StartBuying("noads", std::nullopt, std::nullopt);
    Frames(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("complete id=gold", "fail noads=FAILURE"));
}

TEST_F(PluginsTest, ErasingTheSaveSparesPurchasesAndOtherFiles) {
    OpenStore();
    Buy("noads");
    const std::string uid = AppPlugin::Uid();
    Engine::Files::WriteText(DataFolder() / "notes.txt", "mine");
    Frames();

    AppPlugin::BeginClearUserDataFlow();
    // The erase ends the process, so it runs in a child process that the check starts. The changes
    // to the data folder last, while the memory of this process stays as it was.
    EXPECT_EXIT(Tap(&Desktop::NativeCard::AcceptButton), testing::ExitedWithCode(0), "");
    // This process still holds the store from before the erase, so it gives that up and lets
    // Relaunch read what the child left on disk.
    Engine::KeyValueStore::Abandon();
    Relaunch();
    EXPECT_NE(AppPlugin::Uid(), uid);
    EXPECT_FALSE(Context::AdPlugin()->AdsEnabled());
    EXPECT_TRUE(Engine::Files::Exists(DataFolder() / "notes.txt"));
}

TEST_F(PluginsTest, AKillAtAnyMomentOfTheEraseKeepsThePurchases) {
    OpenStore();
    Buy("noads");
    Frames();
    // Killed before the erase's commit, the game is as it was; with no commit left to stop before, it is erased.
    for (const int commit : {1, 2}) {
        SCOPED_TRACE(commit);
        const std::string uid = AppPlugin::Uid();
        AppPlugin::BeginClearUserDataFlow();
        // Writes what is still waiting, so that the commits counted after the mark are those of
        // the erase alone.
        Engine::KeyValueStore::Save();
        // Stopping before commit 1 kills the child before anything is erased. The erase makes a
        // single commit, so a stop before commit 2 is never reached and the child exits with 0.
        // The two expectations have different types, and std::function gives both branches of the
        // condition one.
        EXPECT_EXIT(
            {
                Engine::StoreCommits::Mark();
                Engine::StoreCommits::StopBefore(commit);
                Tap(&Desktop::NativeCard::AcceptButton);
            },
            std::function<bool(int)>(commit == 1 ? std::function<bool(int)>(testing::KilledBySignal(SIGKILL))
                                                 : testing::ExitedWithCode(0)),
            "");
        Engine::KeyValueStore::Abandon();
        Relaunch();
        // The id tells the two cases apart: it is the old one only if the erase never committed.
        // The purchase has to survive both.
        EXPECT_EQ(AppPlugin::Uid() == uid, commit == 1);
        EXPECT_FALSE(Context::AdPlugin()->AdsEnabled());
        EXPECT_TRUE(Context::StorePlugin()->IsPaidUser());
    }

    // A save whose file is gone, as an erase cut short by an older build left it, takes the account's copy.
    Engine::KeyValueStore::Abandon();
    // SQLite's log can hold commits that the database file doesn't have yet, so all three files go
    // together.
    for (const char* name : {"stores.db", "stores.db-wal", "stores.db-shm"}) Engine::Files::Delete(DataFolder() / name);
    Relaunch();
    EXPECT_FALSE(Context::AdPlugin()->AdsEnabled());
    EXPECT_TRUE(Context::StorePlugin()->IsPaidUser());
}

TEST_F(PluginsTest, TheAnalyticsFileIsCapped) {
    // Some 100,000 characters each, so 25 events come to about 2.5 million, more than both files
    // may hold together.
    const std::string event = fmt::format(R"({{"gid":"g","eid":"e","data":"{}"}})", std::string(100'000, 'x'));
    for (int count = 0; count < 25; ++count) Context::BigQueryPlugin()->AddEvent(event);
    // The count, kept under the two ids joined by a dot, still has all 25 events, although the
    // files can't hold them all.
    EXPECT_EQ(Desktop::Reporting::EventCount("g.e"), 25);
    for (const char* file : {"analytics.jsonl", "analytics.old.jsonl"})
        EXPECT_LE(std::filesystem::file_size(DataFolder() / file), 1024 * 1024);
}

TEST_F(PluginsTest, ReportsFromAnotherThreadArriveInOrderAndAHandledErrorIsNotFatal) {
    EnterpriseInitializer::Init();
    // A second Init must not hook up the reports twice, or each breadcrumb below would be listed
    // double.
    EnterpriseInitializer::Init();
    std::thread([] {
        KvLog::Report.LeaveBreadcrumb("first", BreadcrumbType::State, {{"a", "b"}});
        KvLog::Report.NotifyException(Engine::IoError("second"));
    }).join();
    // The thread has ended, yet its reports are still waiting; they are not taken in on the thread
    // that made them.
    EXPECT_THAT(Desktop::Reporting::Breadcrumbs(), IsEmpty());

    // A report from this thread brings in the waiting ones first, which keeps the order in which
    // they were made.
    KvLog::Report.LeaveBreadcrumb("third");
    EXPECT_THAT(Desktop::Reporting::Breadcrumbs(),
                ElementsAre(HasSubstr(R"([State] first {"a":"b"})"), HasSubstr("IoError: second"), HasSubstr("third")));
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(PluginsTest, AnUncaughtErrorEndsTheProcessWithAReport) {
    EnterpriseInitializer::Init();
    KvLog::Report.LeaveBreadcrumb("opened the shop");
    // The child inherits the breadcrumb left above and prints it after the error's message, which
    // is the order that the pattern asks for.
    EXPECT_EXIT(Engine::RunLoggingErrors([] { throw Engine::Error("no such lane"); }), testing::ExitedWithCode(1),
                "no such lane.*opened the shop");

    // The child wrote its report to the data folder that both processes share, so it can be read
    // here after the child's end.
    const auto reports = Engine::Files::List(DataFolder() / "crashes");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_THAT(*Engine::Files::ReadText(reports.front(), Engine::Files::AnySize), HasSubstr("opened the shop"));
}

} // namespace
} // namespace Korvalen
