#include "desktop/plugins/DesktopActivity.h"

#include "desktop/Settings.h"
#include "desktop/plugins/NativeCard.h"
#include "desktop/plugins/NativeMessages.h"
#include "engine/core/Application.h"
#include "engine/io/Files.h"

namespace Korvalen::Desktop {
namespace {

const Setting ConsentSettings("consent-settings", "off", "Whether the settings offer the page of consent to ads",
                              &Setting::OnOff);
const Setting Hub("hub", "", "A configuration file for the cross-promotion hub, which is off without one",
                  &Setting::ExistingFile);

/// The game waits in a dialog for a screen that the desktop does not have; this lets it go on.
void CancelNativeDialog() {
    NativeMessages::Send("_NativeDialogCancelled");
}

void SendHubConfig() {
    const auto config = Hub.Value().empty() ? std::nullopt : Engine::Files::ReadText(Hub.Value());
    NativeMessages::SendTo("HubMapPlugin", config ? "OnHubConfigLoaded" : "OnHubConfigFailed", config.value_or(""));
}

} // namespace

void DesktopActivity::AnswerAccounts() {
    NativeMethodTable& authentication = AddService("getAuthentication");
    for (const char* question : {"isAvailable", "isSignedIn", "isSignOutSupported"})
        authentication.AnswerWith(question, false);
    for (const char* name : {"getPlayerId", "getPlayerDisplayName"}) authentication.AnswerWith(name, "");
    for (const char* request : {"signIn", "signOut"})
        authentication.Answer(request, [] { NativeMessages::Send("_OnSignOut"); });

    NativeMethodTable& gameCenter = AddService("getGameCenter");
    gameCenter.AnswerWith("isAvailable", false);
    gameCenter.Answer("openLeaderboard", &CancelNativeDialog);
    gameCenter.Answer("openAchievements", &CancelNativeDialog);
    gameCenter.Acknowledge({"submitGameScore", "unlockAchievement", "setAchievementSteps"});

    // Nothing about the player leaves the machine, so there is no consent to ask for; the page can be shown all the
    // same.
    NativeMethodTable& compliance = AddService("getComplianceManagerWrapper");
    compliance.AnswerWith("isCompliant", true);
    compliance.Answer("canShowCompliancePreferencesSettings", [] { return ConsentSettings.Value() == "on"; });
    compliance.Answer("showCompliancePreferencesSettings", &CancelNativeDialog);
    compliance.Answer("collectUserCompliancePreferences",
                      [] { NativeMessages::Send("_OnUserCompliancePreferencesCollected"); });

    NativeMethodTable& support = AddService("getUserSupportBinding");
    support.AnswerWith("isAvailable", false);
    support.AnswerWith("isMessagePending", false);
    for (const char* screen : {"showCenter", "showPendingMessage"})
        support.Answer(screen, [] { NativeCard::ShowNotice("DEVICE_NO_SUPPORT"); });
}

void DesktopActivity::AnswerPromotions() {
    NativeMethodTable& hub = AddService("getHubMapPlugin");
    hub.Answer("isHubEnabled", [] { return !Hub.Value().empty(); });
    hub.Answer("requestHubConfig", &SendHubConfig);
    hub.Answer("openPromotedAppStore", [](Arguments call) { Engine::Application::OpenUrl(TextAt(call, 0)); });
    AnswerIconAds(hub);
    hub.Acknowledge({"requestEmbeddedPromotion", "showEmbeddedPromotion"});
    if (!Hub.Value().empty()) SendHubConfig();

    // News and the video gallery are never reported ready; should the game open one anyway, it closes at once.
    NativeMethodTable& news = AddService("getPromoNewsManager");
    news.Answer("openManualNews", [] { NativeMessages::SendTo("PromoNewsPlugin", "SetNewsClosed", "true"); });
    news.Answer("openAutoNews", [] { NativeMessages::SendTo("PromoNewsPlugin", "SetNewsClosed", "false"); });
    news.Acknowledge({"initNews", "onManualNewsButtonImpression"});
    Answer("openVideoGallery", &CancelNativeDialog);
    Acknowledge({"onEnterVideoGallery", "onExitVideoGallery"});
}

} // namespace Korvalen::Desktop
