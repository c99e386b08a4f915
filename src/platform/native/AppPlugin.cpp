/*
 * Wraps calls by name on the platform's activity as plain functions, and keeps some of the
 * answers. Fixed texts pass through Cached, which asks the activity once it finds no stored
 * answer; other calls go straight through. The list of installed apps travels the other way: the
 * platform pushes it as JSON, which is parsed, stored and then announced to listeners.
 */
#include "platform/native/AppPlugin.h"

#include "engine/core/Error.h"
#include "engine/core/Static.h"
#include "engine/io/Http.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/StringUtils.h"
#include "foundation/util/timers/TimeUtils.h"
#include "platform/native/AndroidPluginManager.h"
#include "platform/native/InstalledApp.h"

#include <mutex>

namespace Korvalen::Enterprise::AppPlugin {
namespace {

struct Facts {
    /// The server clients ask from their own threads.
    std::mutex Lock;
    // The keys are views that own no text, so a method name passed to Cached must live as long as
    // this map; the callers here pass string literals.
    std::map<std::string_view, std::string> Texts;
    std::optional<DateTime> BuildTime;
    AppIds InstalledApps;
    Event<const AppIds&> InstalledAppsChanged;
};

Facts& Known() {
    return Engine::Static<Facts>();
}

template <class T = void>
T Call(std::string_view method, const NativeArguments& arguments = {}) {
    return AndroidPluginManager::Instance().ActivityCall<T>(method, arguments);
}

// Chooses which answers are final. UnlessBlank asks again after a blank text, while UnlessNull
// accepts a blank one and asks again only after null.
enum class Keep { UnlessBlank, UnlessNull };

std::string Cached(std::string_view method, Keep keep = Keep::UnlessBlank) {
    // Held across the platform call as well, so two threads cannot both ask for the same missing
    // text. The mutex is not recursive: a platform method reached from here must not call back
    // into Cached on the same thread.
    const std::scoped_lock lock(Known().Lock);
    if (const auto known = Known().Texts.find(method); known != Known().Texts.end()) return known->second;

    const auto answer = Call<std::optional<std::string>>(method);
    if (answer && (keep == Keep::UnlessNull || StringUtils::HasText(*answer))) Known().Texts[method] = *answer;
    return answer.value_or("");
}

// Tells a bad text from an empty list: "[]" gives an empty set, which replaces the stored one,
// while a format error gives no value.
std::optional<AppIds> ParseInstalledApps(const std::string& json) {
    try {
        AppIds ids;
        for (const auto& app : Json::ReadOutside<std::vector<InstalledApp>>(json, "The installed apps")) {
            // Entries without an id are skipped, and the set merges duplicates.
            if (!Json::OrEmpty(app.Id).empty()) ids.insert(*app.Id);
        }
        return ids;
    } catch (const Engine::FormatError&) {
        return std::nullopt;
    }
}

} // namespace

JSON_KEYS(InstalledApp) {
    keys.Add("id", &InstalledApp::Id);
}

std::string Uid() {
    // Asked afresh each time, unlike the texts below that go through Cached.
    return Call<std::string>("getUid");
}

std::string Platform() {
    return Cached("getPlatform");
}

std::string AppId() {
    return Cached("getAppId");
}

std::string AppToken() {
    return Cached("getAppToken");
}

std::string AppVersion() {
    return Cached("getAppVersion");
}

std::string LibraryVersion() {
    return Cached("getLibraryVersion");
}

std::string UserAgentName() {
    return Cached("getUserAgentName");
}

std::string AppLanguage() {
    return Cached("getAppLanguage", Keep::UnlessNull);
}

std::string CountryCode() {
    return Cached("getCountryCode", Keep::UnlessNull);
}

std::string ServerBaseUrl() {
    return Call<std::string>("getServerBaseUrl");
}

std::string BuildSetting(const std::string& key) {
    return Call<std::string>("getBuildSetting", {key});
}

std::string GetFormattedCommonQueryParams() {
    return Call<std::string>("getCommonQueryParamsString");
}

std::string GetFormattedWebQueryParams() {
    return Call<std::string>("getWebQueryParamsString");
}

DateTime BuildTimeUtc() {
    if (!Known().BuildTime) {
        auto seconds = Call<int64_t>("getBuildTimestamp");
        // A timestamp of 0 is replaced by the current time in whole seconds. The result is stored
        // either way, so later calls return the same moment.
        if (seconds == 0) seconds = TimeUtils::ToTimeMillis(TimeUtils::UtcNow()) / 1000;
        Known().BuildTime = TimeUtils::ToDateTime(seconds * 1000);
    }
    return *Known().BuildTime;
}

bool IsNetworkAvailable() {
    return Engine::Http::IsOnline();
}

bool IsLanOrWiFiNetworkAvailable() {
    // The engine knows no metered connections.
    return Engine::Http::IsOnline();
}

void NotifyInstalledAppsChanged(const std::string& installedAppsJson) {
    const auto ids = ParseInstalledApps(installedAppsJson);
    if (!ids) return;
    // Stored before the event is raised, so a listener that calls InstalledApps already sees the
    // new set.
    Known().InstalledApps = *ids;
    Known().InstalledAppsChanged.Raise(*ids);
}

const AppIds& InstalledApps() {
    return Known().InstalledApps;
}

Event<const AppIds&>& OnInstalledAppsChanged() {
    return Known().InstalledAppsChanged;
}

void OpenApp(const std::string& appId) {
    Call("openApp", {appId});
}

void OpenStoreOverlayWith(const std::string& packageName, const std::string& fallbackUrl) {
    Call("launchInlineInstall", {packageName, fallbackUrl});
}

void ResolveAndOpenUrl(const std::string& url) {
    Call("openUrl", {url});
}

void ShowNativeHtml(const std::string& what) {
    Call("showNativeHtml", {what});
}

void AfterFirstRoomSceneLoad() {
    Call("afterFirstRoomSceneLoad");
}

void ShowNativeSettings() {
    Call("showSettingsActivity");
}

void ApplicationQuit() {
    Call("applicationQuit");
}

void UserStateRestored() {
    Call("onUserStateRestore");
}

void AdjustmentChanged() {
    Call("onAdjustmentChange");
}

void BeginClearUserDataFlow() {
    // The receiver is the object that the activity's getter returns, not the activity itself.
    AndroidPluginManager::Instance().CallAnActivityRef("getUserStateBinding", "clearUserData");
}

} // namespace Korvalen::Enterprise::AppPlugin
