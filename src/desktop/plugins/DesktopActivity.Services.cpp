#include "desktop/plugins/DesktopActivity.h"

#include "desktop/Settings.h"
#include "desktop/plugins/NativeCard.h"
#include "desktop/plugins/NativeMessages.h"
#include "engine/assets/ContentRoots.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "foundation/json/JSONNode.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/OutsideValues.h"
#include "hubmap/core/HubMapConfiguration.h"

#include <filesystem>

namespace Korvalen::Desktop {
namespace {

const Setting ConsentSettings("consent-settings", "off", "Whether the settings offer the page of consent to ads",
                              &Setting::OnOff);
const Setting GameServices("game-services", "off",
                           "Stands in for the phone's game service: signing in, the leaderboard and the achievements",
                           &Setting::OnOff);
const Setting Hub("hub", "",
                  "A configuration file for the cross-promotion hub, or bundled for the one that comes with the game; "
                  "the hub is off without one",
                  [](std::string_view value) {
                      return value == "bundled" ? std::string() : Setting::ExistingFile(value);
                  });
const Setting HubPromotion("hub-promotion", "",
                           "A file with the banner offer that the cross-promotion hub shows; none without one",
                           &Setting::ExistingFile);
const Setting News("news", "off",
                   "Whether the maker's news pages are ready: a button on the home screen, and a page that opens by "
                   "itself",
                   &Setting::OnOff);

/// The game waits in a dialog for a screen that the desktop does not have; this lets it go on.
void CancelNativeDialog() {
    NativeMessages::Send("_NativeDialogCancelled");
}

void SendNews(const std::string& method, const std::string& argument) {
    NativeMessages::SendTo("PromoNewsPlugin", method, argument);
}

/// The news page is a card of the desktop's own; `manual` tells the game which kind closed.
void ShowNewsPage(bool manual) {
    NativeCard::Show({.Title = "DEVICE_NEWS_TITLE",
                      .Body = "DEVICE_NEWS_BODY",
                      .Accept = "DEVICE_CLOSE",
                      .OnClosed = [manual](bool) { SendNews("SetNewsClosed", manual ? "true" : "false"); }});
}

/// A phone's news plugin names a picture file that it has downloaded; here the file comes with the game.
std::string NewsButtonPicture() {
    for (const std::filesystem::path& root : Engine::BuiltInContentRoots()) {
        const std::filesystem::path picture = root / "Web" / "News" / "Button.svg";
        if (std::filesystem::exists(picture)) return picture.string();
    }
    return "";
}

bool& IsSignedIn() {
    static bool signedIn = false;
    return signedIn;
}

/// A page of the game service, as a card of the device.
void ShowServicePage(std::string title, std::string body) {
    NativeCard::Show({.Title = std::move(title), .Body = std::move(body), .Accept = "DEVICE_OK", .OnClosed = [](bool) {
                          CancelNativeDialog();
                      }});
}

std::optional<std::string> ContentFile(const std::filesystem::path& name) {
    for (const std::filesystem::path& root : Engine::BuiltInContentRoots())
        if (auto text = Engine::Files::ReadText(root / name, Engine::Files::AnySize)) return text;
    return std::nullopt;
}

/// A document of the person at the desk, read no further than a document from outside may weigh: none where there is
/// none, or where it cannot be read or weighs more, which is reported.
std::optional<std::string> ReadDocument(const std::string& file) {
    try {
        return Engine::Files::ReadText(file, Enterprise::Outside::MaxDocumentBytes);
    } catch (const Engine::IoError& error) {
        Engine::Log::Warning(error.what());
        return std::nullopt;
    }
}

void SendHubConfig() {
    const std::string file = Hub.Value();
    const auto config = file.empty()        ? std::nullopt
                        : file == "bundled" ? ContentFile("Desktop/Hub.json")
                                            : ReadDocument(file);
    NativeMessages::SendTo("HubMapPlugin", config ? "OnHubConfigLoaded" : "OnHubConfigFailed", config.value_or(""));
}

std::optional<std::string> HubPromotionText() {
    return HubPromotion.Value().empty() ? std::nullopt : ReadDocument(HubPromotion.Value());
}

/// The banner offer's own page, as the phone's plugin would open it.
void ShowHubPromotion() {
    const auto text = HubPromotionText();
    if (!text) return;
    try {
        const auto offer = Enterprise::EmbeddedPromotionConfiguration::Read(*text);
        const std::string page = offer && offer->AdConfig ? Json::OrEmpty(offer->AdConfig->ActionUrl) : "";
        if (!page.empty()) Engine::Application::OpenUrl(page);
    } catch (const Engine::FormatError&) {
        // Reported: a file that does not read opens nothing.
    }
}

} // namespace

void DesktopActivity::AnswerAccounts() {
    // Without the stand-in there is no game service: nobody can sign in, and its pages close at once.
    const bool services = GameServices.Value() == "on";
    IsSignedIn() = false;
    NativeMethodTable& authentication = AddService("getAuthentication");
    for (const char* question : {"isAvailable", "isSignOutSupported"}) authentication.AnswerWith(question, services);
    authentication.Answer("isSignedIn", [] { return IsSignedIn(); });
    authentication.Answer("getPlayerId", [] { return std::string(IsSignedIn() ? "desktop-player" : ""); });
    authentication.Answer("getPlayerDisplayName", [] { return std::string(IsSignedIn() ? "Player" : ""); });
    authentication.Answer("signIn", [services] {
        IsSignedIn() = services;
        NativeMessages::Send(services ? "_OnSignIn" : "_OnSignOut");
    });
    authentication.Answer("signOut", [] {
        IsSignedIn() = false;
        NativeMessages::Send("_OnSignOut");
    });

    NativeMethodTable& gameCenter = AddService("getGameCenter");
    gameCenter.AnswerWith("isAvailable", services);
    if (services) {
        gameCenter.Answer("openLeaderboard", [] { ShowServicePage("DEVICE_LEADERBOARD_TITLE", "DEVICE_LEADERBOARD"); });
        gameCenter.Answer("openAchievements",
                          [] { ShowServicePage("DEVICE_ACHIEVEMENTS_TITLE", "DEVICE_ACHIEVEMENTS"); });
    } else {
        gameCenter.Answer("openLeaderboard", &CancelNativeDialog);
        gameCenter.Answer("openAchievements", &CancelNativeDialog);
    }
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
    hub.Answer("requestEmbeddedPromotion", [] {
        if (const auto text = HubPromotionText())
            NativeMessages::SendTo("HubMapPlugin", "OnEmbeddedPromotionLoaded", *text);
    });
    hub.Answer("showEmbeddedPromotion", &ShowHubPromotion);
    if (!Hub.Value().empty()) SendHubConfig();

    // Without the setting, news is never reported ready; should the game open it anyway, it closes at once.
    NativeMethodTable& news = AddService("getPromoNewsManager");
    news.Answer("openManualNews", [] {
        if (News.IsOn()) return ShowNewsPage(true);
        SendNews("SetNewsClosed", "true");
    });
    news.Answer("openAutoNews", [] {
        if (News.IsOn()) return ShowNewsPage(false);
        SendNews("SetNewsClosed", "false");
    });
    news.Answer("initNews", [] {
        if (!News.IsOn()) return;
        JSONClass button;
        button["img"] = NewsButtonPicture();
        SendNews("UpdateManualNewsButton", button.ToString());
        SendNews("SetManualNewsReady", "true");
        SendNews("SetNewsReady", "true");
    });
    news.Acknowledge({"onManualNewsButtonImpression"});
    // The gallery is a card of the desktop's own, which hands the game back when it closes.
    Answer("openVideoGallery", [] {
        NativeCard::Show({.Title = "DEVICE_GALLERY_TITLE",
                          .Body = "DEVICE_GALLERY_BODY",
                          .Accept = "DEVICE_CLOSE",
                          .OnClosed = [](bool) { CancelNativeDialog(); }});
    });
    Acknowledge({"onEnterVideoGallery", "onExitVideoGallery"});
    NativeMessages::Send("_SetVideoGalleryReady", "true");
}

} // namespace Korvalen::Desktop
