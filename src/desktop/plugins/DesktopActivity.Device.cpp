/*
 * Answers the game's questions about the device (country, display cut-outs, permissions, graphics
 * extensions) from the settings, the screen and a small store. What changes while the game runs,
 * the screen and the connection, is sent as messages by handlers that are added once the answers
 * are in place. Permission requests are granted at once, by message as well.
 */
#include "desktop/plugins/DesktopActivity.h"

#include "desktop/Settings.h"
#include "desktop/plugins/NativeMessages.h"
#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/text/Unicode.h"
#include "engine/input/Screen.h"
#include "engine/io/Http.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/json/JsonSerializer.h"
#include "platform/native/AndroidPluginManager.h"
#include "platform/native/DisplayObstructionsManager.h"
#include "platform/native/plugins/DevicePlugins.h"

namespace Korvalen::Desktop {
namespace {

using Engine::Screen;

constexpr const char* DefaultCountry = "US";

const Setting Country("country", "", "A two-letter country code, in place of the language's region");
const Setting CountrySelector("country-selector", "off", "Whether the player may choose a country in the settings",
                              &Setting::OnOff);

// The same store holds the uid that Uid() makes, under another key.
Engine::KeyValueStore Device() {
    return Engine::KeyValueStore("desktop-device");
}

// The player's stored choice comes first, then the setting, then the region of the system
// language, then the default. An empty stored choice counts as none.
std::string CountryCode() {
    if (const auto chosen = Device().Get("country"); chosen && !chosen->empty()) return *chosen;
    if (!Country.Value().empty()) return Engine::ToUpper(Country.Value());

    const std::string locale = Engine::Application::SystemLanguage();
    const size_t separator = locale.find_last_of("-_");
    // The region is what follows the last separator, if it has two letters: "pt_BR" gives 5 - 2 =
    // 3 and so BR, while "zh-Hans" gives 5 and falls to the default. The test for npos must stay:
    // with no separator the subtraction wraps round, and "en" would also come to 3.
    const bool hasRegion = separator != locale.npos && locale.size() - separator == 3;
    return hasRegion ? Engine::ToUpper(locale.substr(separator + 1)) : DefaultCountry;
}

/// The only obstruction that a desktop has is the notch of its settings.
std::string ObstructionsInfo() {
    DisplayObstructionsInfo info{.Orientation = Screen::IsPortrait() ? "portrait" : "landscape"};
    // The safe area's y grows upwards, so the notch is what remains above its top: a height of
    // 1080 with a top at 1000 leaves 80.
    const int notchHeight = Screen::Height() - Math::RoundToInt(Screen::SafeArea().Max().y);
    info.SafeArea.Top = notchHeight;
    // The notch is centred over half the width: on 1920 pixels it runs from 480 to 1440.
    if (notchHeight > 0)
        info.Obstructions.push_back({.X = Screen::Width() / 4, .Width = Screen::Width() / 2, .Height = notchHeight});
    return Json::Serialize(info);
}

void ReportChanges() {
    Screen::Changed().Add(nullptr,
                          [] { NativeMessages::Send("_OnDisplayObstructionsInfoChange", ObstructionsInfo()); });
    // The closure keeps the last known state, so only a change is sent, once, and the state at the
    // start is not.
    Engine::Loop::On(Engine::Phase::Input).Add(nullptr, [wasOnline = Engine::Http::IsOnline()]() mutable {
        const bool isOnline = Engine::Http::IsOnline();
        if (std::exchange(wasOnline, isOnline) != isOnline)
            NativeMessages::SendFlag("_OnInternetReachabilityChange", isOnline);
    });
}

void GrantPermission(Arguments call) {
    NativeMessages::Send("_OnPermissionRequestResult",
                         Json::Serialize(NativePermissionData{TextAt(call, 0), PermissionState::Granted}));
}

} // namespace

void DesktopActivity::AnswerDevice() {
    Answer("getCountryCode", &CountryCode);
    Answer("mustShowCountryCodeOverride", [] { return CountrySelector.Value() == "on"; });
    // Gives the stored choice alone, without the fallbacks of CountryCode().
    Answer("getUserCountryCodeOverride", [] { return Device().Get("country"); });
    Answer("setUserCountryCodeOverride", [](Arguments call) { Device().Set("country", TextAt(call, 0)); });
    Answer("getDisplayObstructionsInfo", &ObstructionsInfo);
    Acknowledge({"setReminders", "clearReminders"});
    ReportChanges();

    NativeMethodTable& permissions = AddService("getPermissions");
    permissions.AnswerWith("getPermissionState", static_cast<int32_t>(PermissionState::Granted));
    permissions.Answer("requestOptionalPermission", &GrantPermission);
    permissions.Answer("requestCrucialPermission", &GrantPermission);
    permissions.Answer("requestPermissionViaSystemSettings", &GrantPermission);

    // The engine uses no extensions, and a game without a window has no graphics device to ask.
    const auto openGlInfo = std::make_shared<NativeMethodTable>("OpenGlInfo");
    openGlInfo->AnswerWith("GetExtensions", "none");
    AndroidPluginManager::RegisterClass("com.korvalen.enterprise.OpenGlInfo", openGlInfo);
}

} // namespace Korvalen::Desktop
