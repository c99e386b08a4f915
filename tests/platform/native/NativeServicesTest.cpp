/*
 * Drives the native services against a scripted platform object, without a device. A test sets
 * answers in its table, lets a plugin or manager ask, and delivers the platform's messages; it
 * then checks the state that the game holds and often how many calls were made. Table and call log
 * belong to one shared object, so a changed answer takes effect at the next call, while a service
 * that remembers an earlier answer goes on with it.
 */
#include "backend/persistence/ExtendedEnginePreferences.h"
#include "backend/persistence/Preferences.h"
#include "engine/input/Screen.h"
#include "foundation/util/OutsideValues.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/native/AntiAddictionManager.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/ComplianceManager.h"
#include "platform/native/DisplayObstructionsManager.h"
#include "platform/native/GameCenterManager.h"
#include "platform/native/NativePlatformContext.h"
#include "platform/native/Publishing.h"
#include "platform/native/ScreenExt.h"
#include "platform/native/UserSupportManager.h"
#include "platform/native/plugins/AdPlugins.h"
#include "platform/native/plugins/BackendPlugins.h"
#include "platform/native/plugins/CompliancePlugins.h"
#include "platform/native/plugins/CrashReporting.h"
#include "platform/native/plugins/GameCenterPlugin.h"
#include "platform/native/plugins/ScreenPlugins.h"
#include "platform/native/plugins/UserSupportPlugin.h"
#include "support/EngineTest.h"

namespace Korvalen {
namespace {

using Context = NativePlatformContext;
using testing::ElementsAre;
using testing::HasSubstr;

/// A platform that answers from a table and remembers its calls. It is its own answer to every getter of an object.
struct ScriptedPlatform : NativeObject, std::enable_shared_from_this<ScriptedPlatform> {
    // The call is logged before an answer is chosen, so a getter that answers nothing still counts
    // in Asked. An entry in Answers wins, even an empty value; without one, the constructor and
    // names beginning with "get" give this same object. shared_from_this needs a shared_ptr as
    // owner, which the fixture provides.
    NativeValue Invoke(std::string_view method, const NativeArguments& arguments) override {
        const std::string name(method);
        Calls[name].push_back(arguments);
        if (Answers.contains(name)) return Answers.at(name);
        return name.starts_with("get") || method == Constructor
                   ? NativeValue(std::shared_ptr<NativeObject>(shared_from_this()))
                   : NativeValue();
    }

    std::map<std::string, NativeValue> Answers{{"isPaidUser", false}};
    std::map<std::string, std::vector<NativeArguments>> Calls;
};

class NativeServicesTest : public EngineTest {
protected:
    NativeServicesTest() {
        AndroidPluginManager::Attach(Platform);
        Context::Init();
    }

    // A remembered argument may be the platform itself, which would keep it alive.
    void TearDown() override {
        Platform->Calls.clear();
        EngineTest::TearDown();
    }

    // Tests read the effect on the line after a message, with no frames run in between, so the
    // handlers have to finish before Deliver returns.
    static void Message(const char* method, const char* text = "") {
        NativePlugin::Deliver("NativeInterface", method, text);
    }
    size_t Asked(const char* method) const { return Platform->Calls[method].size(); }

    std::shared_ptr<ScriptedPlatform> Platform = std::make_shared<ScriptedPlatform>();
    ExtendedEnginePreferences Preferences;
};

TEST_F(NativeServicesTest, AGetterIsAskedUntilItGivesAnObject) {
    // An entry with an empty value differs from no entry: here the getter gives no object, while
    // erasing the entry below brings back Platform itself.
    Platform->Answers["getAdManager"] = {};
    EXPECT_THROW(Context::AdPlugin()->LoadInterstitialAd(), Engine::ArgumentError);
    Platform->Answers.erase("getAdManager");
    Context::AdPlugin()->LoadInterstitialAd();
    Context::AdPlugin()->LoadInterstitialAd();
    EXPECT_EQ(Asked("getAdManager"), 2);
    EXPECT_EQ(Asked("loadInterstitialAd"), 2);
}

TEST_F(NativeServicesTest, MessagesAreReadStrictly) {
    // The spelling counts: with a capital T the flag reads false, and the getter does not turn to
    // the platform for a second opinion.
    Message("_OnAdsEnabled", "True");
    EXPECT_FALSE(Context::AdPlugin()->AdsEnabled());
    EXPECT_EQ(Asked("isAdsEnabled"), 0);

    // A height that is not a whole number is dropped, whether or not anyone listens.
    EXPECT_NO_THROW(Message("_SetBannerAdHeight", "12.5"));
    int height = 0;
    Context::AdPlugin()->OnBannerAdHeightChanged.Add(nullptr, [&](int value) { height = value; });
    Message("_SetBannerAdHeight", "12.5");
    Message("_SetBannerAdHeight", "12");
    EXPECT_EQ(height, 12);
    // A size is a count of pixels: one below 0 or past the cap is dropped too.
    Message("_SetBannerAdHeight", "-90");
    // This is the largest 32-bit int, so it parses without overflow and it is the cap that drops
    // it; the height stays at the earlier 12.
    Message("_SetBannerAdHeight", "2147483647");
    EXPECT_EQ(height, 12);
}

TEST_F(NativeServicesTest, OnlyUsableFactsAreRemembered) {
    Platform->Answers.insert({{"getPlatform", " "}, {"getAppLanguage", ""}, {"getStoreGroup", "googlepc"}});
    for (int read = 0; read < 2; ++read) {
        AppPlugin::Platform();
        AppPlugin::AppLanguage();
        EXPECT_EQ(Publishing::Group(), StoreGroup::GooglePlayPc);
    }
    // Both reads ask for the platform, because a lone space is not kept as an answer; the store
    // group is kept after the first read and asked for once.
    EXPECT_EQ(Asked("getPlatform"), 2);
    EXPECT_EQ(Asked("getAppLanguage"), 1);
    EXPECT_EQ(Asked("getStoreGroup"), 1);
}

TEST_F(NativeServicesTest, AMalformedListOfAppsChangesNothing) {
    // Of these four entries only the first has a usable id; the others hold an empty id, no id,
    // and null. The cut-off text after it leaves the list as it was.
    Message("_OnInstalledAppsChanged", R"([{"id":"a"},{"id":""},{"name":"b"},null])");
    Message("_OnInstalledAppsChanged", "[{");
    EXPECT_THAT(AppPlugin::InstalledApps(), ElementsAre("a"));
    // An app that the list cannot read costs that app alone, and what the game does not ask of one costs nothing.
    Message("_OnInstalledAppsChanged", R"([{"id":"a"},{"id":"c","version":3},{"id":7},{"id":"d"}])");
    EXPECT_THAT(AppPlugin::InstalledApps(), ElementsAre("a", "c", "d"));
}

// Weighed before any handler reads a byte of it: one past a document's weight is dropped whole, though it reads.
TEST_F(NativeServicesTest, AMessageHeavierThanADocumentIsDropped) {
    // Trailing spaces are valid JSON whitespace, so only the weight changes. The text must not be
    // longer than bytes, or the unsigned subtraction would wrap.
    const auto padded = [](const std::string& apps, size_t bytes) {
        return apps + std::string(bytes - apps.size(), ' ');
    };
    NativePlugin::Deliver("NativeInterface", "_OnInstalledAppsChanged",
                          padded(R"([{"id":"a"}])", Enterprise::Outside::MaxDocumentBytes));
    EXPECT_THAT(AppPlugin::InstalledApps(), ElementsAre("a"));
    NativePlugin::Deliver("NativeInterface", "_OnInstalledAppsChanged",
                          padded(R"([{"id":"b"}])", Enterprise::Outside::MaxDocumentBytes + 1));
    EXPECT_THAT(AppPlugin::InstalledApps(), ElementsAre("a"));
}

TEST_F(NativeServicesTest, OneStoredPreferenceOfAnotherFormCostsThatOneAlone) {
    // A phone's store may hand back a number where the game wrote text; the rest of what it kept is still there.
    Platform->Answers["getAppId"] = std::string("com.korvalen.test");
    // An object made of this class is Platform again, through its answer to the constructor, so
    // loadPreferences is answered from the same table.
    AndroidPluginManager::RegisterClass(Enterprise::Preferences::NativeClassName, Platform);
    Platform->Answers["loadPreferences"] = std::string(R"({"sound": "on", "runs": 12, "name": "Zed"})");
    Enterprise::Preferences stored("com.korvalen.test.stored");
    EXPECT_EQ(stored.GetString("sound"), "on");
    EXPECT_EQ(stored.GetString("name"), "Zed");
    EXPECT_FALSE(stored.HasKey("runs"));
}

TEST_F(NativeServicesTest, ComplianceGatesSignInUntilThePreferencesChange) {
    Platform->Answers.insert({{"isAvailable", true}, {"isSignedIn", false}, {"isCompliant", false}});
    std::vector<std::string> events;
    BigQueryEventBuilder::OnAddEvent() = [&](const std::string& envelope) { events.push_back(envelope); };
    // Each object is handed ones declared above it; locals are destroyed in reverse order, so none
    // outlives what it was given.
    ComplianceManager compliance(*Context::CompliancePlugin(), Preferences);
    GameCenterManager gameCenter(*Context::GameCenterPlugin(), &compliance);
    const GameCenterPlayerIdProvider provider(gameCenter, *Context::RestorePlugin());

    gameCenter.ManualSignIn();
    // The new answer alone changes nothing: sign-in stays refused until the message below tells
    // the manager that the preferences changed.
    Platform->Answers["isCompliant"] = true;
    gameCenter.ManualSignIn();
    EXPECT_EQ(Asked("signIn"), 0);

    Message("_OnUserCompliancePreferencesCollected");
    gameCenter.ManualSignIn();
    EXPECT_EQ(Asked("signIn"), 1);
    EXPECT_FALSE(provider.IsPlayerIdResolved());

    // Two sign-ins with a sign-out between them still yield a single log-in event.
    for (const char* status : {"_OnSignIn", "_OnSignOut", "_OnSignIn"}) Message(status);
    EXPECT_TRUE(provider.IsPlayerIdResolved());
    EXPECT_THAT(events, ElementsAre(HasSubstr(R"("eid":"log-in","p1":"GPlay")")));
}

TEST_F(NativeServicesTest, TransitionsAreReportedOnceThePlayTimeServiceIsOn) {
    AntiAddictionStateTransitions transitions;
    transitions.AddInterruptibleTransition("*", "HomeState");
    AntiAddictionManager manager(*Context::AntiAddictionPlugin());
    manager.SetAntiAddictionStateTransitions(transitions);

    manager.OnTransition("RunnerState", "HomeState");
    Message("_AASEnabled", "true");
    manager.OnTransition("RunnerState", "HomeState");
    manager.OnTransition("HomeState", "RunnerState");
    // The move before the service was on is absent. The later move to HomeState matches the
    // wildcard rule and is sent as 1; the move away from it matches none and is sent as 2.
    EXPECT_EQ(Platform->Calls["onGameTransition"], (std::vector<NativeArguments>{{1}, {2}}));
}

TEST_F(NativeServicesTest, APendingSupportMessageIsAskedForAgainAfterItWasShown) {
    Platform->Answers.insert({{"isMessagePending", true}, {"isAvailable", false}});
    UserSupportManager support(*Context::UserSupportPlugin());
    Message("_OnUserSupportMessagePendingChange", "true");
    EXPECT_TRUE(support.IsMessagePending());
    // The platform's table still answers true for isMessagePending, with isAvailable false, yet
    // the manager must report no pending message once this one was shown.
    support.ShowPendingMessage();
    EXPECT_FALSE(support.IsMessagePending());
}

TEST_F(NativeServicesTest, ObstructionsKeepTheirLastReadableDocument) {
    Platform->Answers["getDisplayObstructionsInfo"] = "  ";
    DisplayObstructionsManager display(*Context::DisplayObstructionsPlugin());
    EXPECT_TRUE(display.Info().Obstructions.empty());

    Message("_OnDisplayObstructionsInfoChange", R"({"obstructions":[{"height":80}],"safeArea":null})");
    // The cut-off text is dropped and the height of 80 stays. The null safeArea in the document
    // before it did not cost that document its obstructions.
    Message("_OnDisplayObstructionsInfoChange", "{");
    EXPECT_EQ(display.Info().Obstructions.at(0).Height, 80);
}

TEST_F(NativeServicesTest, DensityIsThePlatformsOrElseTheEngines) {
    Engine::Screen::SetDpi(200);
    EXPECT_EQ(ScreenExt::GetScreenDPI(), 200);

    AndroidPluginManager::RegisterClass("android.util.DisplayMetrics", Platform);
    Platform->Answers.insert({{"xdpi", 401.2f}, {"ydpi", 399.8f}});
    // The first result, 200, is kept although the class can now be found; passing true reads
    // afresh and gives 399.8, the lower of the two densities.
    EXPECT_EQ(ScreenExt::GetScreenDPI(), 200);
    EXPECT_EQ(ScreenExt::GetScreenDPI(true), 399.8f);
}

TEST_F(NativeServicesTest, AStackTraceIsSplitIntoFrames) {
    // Each frame becomes its name, a semicolon and its parameter list. The "(at Foo:12)" part is
    // left out, while the space after Foo and the line break before Lane stay in the text.
    EXPECT_THAT(ExceptionHandlingPlugin::GetMatchSeparateStacktrace("Game.Foo (int x) (at Foo:12)\nLane::At()"),
                ElementsAre("Game.Foo ;(int x)", "\nLane::At;()"));
}

} // namespace
} // namespace Korvalen
