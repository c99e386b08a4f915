#include "desktop/plugins/DesktopActivity.h"

#include "desktop/Settings.h"
#include "desktop/plugins/NativeCard.h"
#include "desktop/plugins/NativeMessages.h"
#include "desktop/plugins/RelativeDates.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/math/Random.h"
#include "engine/io/Http.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/json/JSONNode.h"
#include "foundation/json/JsonValue.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/OutsideValues.h"

#include <filesystem>
#include <utility>

#include <cstdlib>

namespace Korvalen::Desktop {
namespace {

using Engine::Application;

constexpr const char* AppId = "com.korvalen.brisklane";
constexpr const char* Platform = "Linux";

const Setting StoreGroup("store-group", "googleplaypc",
                         "The store that the game takes itself to be from; googleplaypc turns on the keyboard",
                         {"googleplaypc", "googleplay", "googleplayauto", "amazon", "amazonkids", "chinageneral",
                          "flexion", "ghuawei", "gsamsung", "subscriptiona", "subscriptionb"});
const Setting Server("server", "", "The backend's address; without one the game plays offline", &Setting::WebUrl);
const Setting Configuration("configuration", "", "A configuration document to use in place of the bundled one",
                            &Setting::ExistingFile);
const Setting InAppEvent("in-app-event", "", "The id of a store promotion through which the game was opened");
const Setting InstalledApps("installed-apps", "",
                            "The maker's other apps on this device, as app ids separated by commas (such as "
                            "com.korvalen.tumbletown)");

/// The game reads these through "getBuildSetting".
const Setting BuildSettings[] = {
    {"signing.player-state", "", "The constant that signs player-state requests"},
    {"signing.coupon", "", "The constant that signs coupon requests"},
    {"signing.race-run", "", "The constant that signs the upload of a recorded race"},
    {"signing.rankings", "", "The constant that signs race and ranking requests"},
    {"cdn.host", "cdn.brisklane.example", "The host that serves the portraits which the game does not ship"},
    {"cdn.product", "brisklane", "The name of the game in paths on that host"},
    {"site.brand", "brisklane.example", "The host of the game's legal and support pages"},
    {"site.publisher", "publisher.example", "The host of a partner publisher's pages"},
    {"site.china", "cn.brisklane.example", "The host of the pages for China"},
    {"site.homepage", "korvalen.example", "The host of the maker's home page"},
    {"site.filing", "filing.example", "The host of the app's official filing"},
};

/// Made at the first launch and kept with the save.
std::string Uid() {
    Engine::KeyValueStore device("desktop-device");
    if (!device.Has("uid")) device.Set("uid", Engine::Random::Guid());
    return device.Get("uid").value();
}

std::string Language() {
    std::string language = Application::SystemLanguage();
    std::ranges::replace(language, '_', '-');
    return language;
}

std::string ServerBaseUrl() {
    std::string url = Server.Value();
    while (url.ends_with('/')) url.pop_back();
    return url;
}

std::string WebQuery() {
    return fmt::format("appId={}&v={}&platform={}&lc={}", AppId, Application::Version, Platform,
                       Engine::Http::Escape(Language()));
}

/// A configuration text as the game is handed it: without its comments, and with its dates expanded. Throws where the
/// game would refuse the whole of what it is handed: a text that is no JSON, or one that weighs more than a document
/// may once its dates are expanded.
std::string Deliverable(std::string_view text) {
    std::string document = Json::WithoutComments(text);
    Json::ReadOutside<Json::Value>(document, "The configuration document");
    document = ExpandRelativeDates(document, Engine::Clock::UtcNow());
    Enterprise::Outside::CheckWeight(document.size());
    return document;
}

/// The stored copy, as a phone's plugin would give it: the configuration file, or the bundled document when there is
/// none. A file that the game would refuse, or one too heavy to read, is reported and passed over for the bundled
/// document, as the plugin keeps its last good download. Relative dates in either are expanded at each delivery, so
/// that timed events are always current.
std::string GridData() {
    if (!Configuration.Value().empty()) {
        try {
            return Deliverable(
                Engine::Files::ReadText(Configuration.Value(), Enterprise::Outside::MaxDocumentBytes).value_or(""));
        } catch (const Engine::Error& error) {
            fmt::print(stderr, "The configuration {} is not read, and the bundled one is used: {}\n",
                       Configuration.Value(), error.what());
        }
    }
    const auto* bundled = Engine::Assets::Load<Engine::TextAsset>("Configuration/Bundled");
    const std::string text = bundled ? bundled->Text : "";
    try {
        return Deliverable(text);
    } catch (const Engine::FormatError&) {
        // The game reports a document that it cannot read, and goes on.
        return text;
    }
}

/// A phone's plugin downloads the document again when the app comes back to the foreground, and from time to time
/// while it stays there. Here the document changes only from one day to another, as its relative dates move on: the
/// first frame in the foreground on another day than that of the last delivery, on the UTC calendar or the local one,
/// delivers it afresh, so that a game left open over a week's end, or coming back to the foreground on a later day,
/// meets the new week's events.
void DeliverAfreshEachDay() {
    LocalDayOfPeriods localDays;
    const auto daysAt = [](LocalDayOfPeriods& local, DateTime now) {
        return std::pair{DayOfPeriods(now), local.At(now)};
    };
    const auto first = daysAt(localDays, Engine::Clock::UtcNow());
    Engine::Loop::On(Engine::Phase::Input).Add(nullptr, [localDays, daysAt, delivered = first]() mutable {
        if (Application::IsPaused()) return;
        const auto today = daysAt(localDays, Engine::Clock::UtcNow());
        if (std::exchange(delivered, today) != today) NativeMessages::Send("_OnFreshGridDataDownload", GridData());
    });
}

/// As on a phone, the promotion is reported once and not again at every return to the foreground.
std::string TakeInAppEventData() {
    if (InAppEvent.Value().empty()) return {};
    JSONClass data;
    data["event-id"] = InAppEvent.Value();
    Settings::Set("in-app-event", "");
    return data.ToString();
}

/// As a phone reports them: a list of objects with an "id".
std::string InstalledAppsJson() {
    JSONArray apps;
    const std::string setting = InstalledApps.Value();
    std::string_view ids = setting;
    while (!ids.empty()) {
        const size_t comma = ids.find(',');
        std::string_view id = ids.substr(0, comma);
        while (!id.empty() && id.front() == ' ') id.remove_prefix(1);
        while (!id.empty() && id.back() == ' ') id.remove_suffix(1);
        if (!id.empty()) {
            JSONClass app;
            app["id"] = std::string(id);
            apps.Add(app);
        }
        ids = comma == std::string_view::npos ? std::string_view() : ids.substr(comma + 1);
    }
    return apps.ToString();
}

/// The desktop cannot start another app; it says which one a phone would open.
void OpenApp(const std::string& appId) {
    NativeCard::Show({.Title = "DEVICE_NOTICE",
                      .Body = "DEVICE_OPEN_APP",
                      .Detail = Engine::OutsideText(appId),
                      .Accept = "DEVICE_OK"});
}

void ShowPage(const std::string& what) {
    if (!Engine::Http::IsWebUrl(what)) return NativeCard::ShowNotice("DEVICE_NO_PAGE");
    Application::OpenUrl(what);
}

/// Ends the process without the pause path, which would save the game again. Only the game's own files are removed,
/// since the data folder may be any folder of the user's; purchases stay, as they would with a store account. The save
/// is erased in one commit that keeps the account, so that a kill at any moment leaves the purchases: before it the
/// whole game is there still, after it the erased one. Where the disk refuses it, nothing of the erase is done and the
/// game plays on, once the player has been told so.
void EraseSaveAndExit() {
    if (!Engine::KeyValueStore::EraseAllBut(StoreAccountName)) {
        Engine::Log::Error("The disk refused the erase: the save is as it was");
        return NativeCard::Show(
            {.Title = "DEVICE_ERASE_REFUSED_TITLE", .Body = "DEVICE_ERASE_REFUSED", .Accept = "DEVICE_OK"});
    }
    for (const char* name : {"analytics.jsonl", "analytics.old.jsonl"}) {
        Engine::Files::Delete(Engine::Files::DataFolder() / name);
    }
    Application::EndProcess(EXIT_SUCCESS);
}

void ConfirmClearUserData() {
    NativeCard::Show({.Title = "DEVICE_ERASE_TITLE",
                      .Body = "DEVICE_ERASE_BODY",
                      .Accept = "DEVICE_ERASE",
                      .Decline = "DEVICE_CANCEL",
                      .OnClosed = [](bool accepted) {
                          if (accepted) EraseSaveAndExit();
                      }});
}

} // namespace

void DesktopActivity::AnswerApp() {
    AnswerWith("getPlatform", Platform);
    AnswerWith("getAppId", AppId);
    AnswerWith("getAppToken", "brisklane");
    AnswerWith("getAppVersion", Application::Version);
    AnswerWith("getLibraryVersion", Application::Version);
    AnswerWith("getUserAgentName", fmt::format("{}/{} ({})", Application::Name, Application::Version, Platform));
    AnswerWith("getBuildTimestamp", int64_t{0});
    AnswerWith("getPublisherId", "korvalen");
    Answer("getUid", &Uid);
    Answer("getRestoreId", &Uid);
    Answer("getAppLanguage", &Language);
    Answer("getStoreGroup", [] { return StoreGroup.Value(); });
    Answer("getServerBaseUrl", &ServerBaseUrl);
    Answer("getWebQueryParamsString", &WebQuery);
    Answer("getCommonQueryParamsString", [] { return fmt::format("uid={}&{}", Uid(), WebQuery()); });
    Answer("getBuildSetting", [](Arguments call) { return Settings::Get(TextAt(call, 0)); });
    Answer("loadGridData", &GridData);
    DeliverAfreshEachDay();
    Answer("getInAppEventData", &TakeInAppEventData);

    Answer("openUrl", [](Arguments call) { Application::OpenUrl(TextAt(call, 0)); });
    Answer("launchInlineInstall", [](Arguments call) { Application::OpenUrl(TextAt(call, 1)); });
    Answer("openApp", [](Arguments call) { OpenApp(TextAt(call, 0)); });
    Answer("showNativeHtml", [](Arguments call) { ShowPage(TextAt(call, 0)); });
    Answer("showSettingsActivity", [] { NativeCard::ShowNotice("DEVICE_SETTINGS"); });
    Answer("openAppInfoDialog", [] { NativeCard::ShowNotice("DEVICE_SETTINGS"); });
    Answer("launchInAppReview", [] { NativeCard::ShowNotice("DEVICE_NO_REVIEW"); });
    Answer("applicationQuit", [] { Application::Quit(); });
    AddService("getUserStateBinding").Answer("clearUserData", &ConfirmClearUserData);
    AddService("getFileManager").Answer("shareFile", [] { NativeCard::ShowNotice("DEVICE_NO_SHARING"); });

    Acknowledge({"afterFirstRoomSceneLoad", "onUserStateRestore", "onAdjustmentChange", "onGameTransition"});
    if (!InstalledApps.Value().empty()) NativeMessages::Send("_OnInstalledAppsChanged", InstalledAppsJson());
}

} // namespace Korvalen::Desktop
