/*
 * Answers the game's ad calls with placeholder cards and a banner strip, and reports back by
 * message. A load call only raises a flag; the next input phase with ads on and the device online
 * lowers it and reports the ad as loaded. A show call opens a card at once, and the message that
 * ends the ad is sent from that card's closing. The banner has no load step: it opens at the first
 * call that shows it while ads are enabled.
 */
#include "desktop/plugins/DesktopActivity.h"

#include "desktop/Settings.h"
#include "desktop/plugins/NativeCard.h"
#include "desktop/plugins/NativeMessages.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Loop.h"
#include "engine/input/Screen.h"
#include "engine/io/Http.h"

namespace Korvalen::Desktop {
namespace {

constexpr int RewardedSeconds = 3;
// The one position that means the bottom edge; any other number puts the banner at the top.
constexpr int BottomPosition = 1;

const Setting Ads("ads", "on", "Show placeholder ads", &Setting::OnOff);
/// A phone's ad network may close a rewarded video and never say how it ended, or say it long after.
const Setting VideoEnd("video-end", "sent",
                       "Whether a rewarded video's card tells the game how the video ended; lost: it never does, and "
                       "a script may send the end itself, late",
                       {"sent", "lost"});

bool AreAdsEnabled() {
    return Ads.IsOn() && !AreAdsRemoved();
}

/// Stands in for an ad network. Like a real one, it fills requests only while the device is online.
class AdNetwork : public Engine::Trackable {
public:
    AdNetwork() {
        Engine::Loop::On(Engine::Phase::Input).Add(this, &AdNetwork::FillRequests);
        Engine::Screen::Changed().Add(this, &AdNetwork::LayOutBanner);
    }

    void RequestInterstitial() { _wantsInterstitial = true; }
    void RequestRewarded() { _wantsRewarded = true; }

    // Hiding a banner that was never shown opens nothing. Once open, the same strip is switched on
    // and off, and showing it again while ads are disabled leaves it hidden.
    void SetBannerVisible(bool visible) {
        if (visible && !_banner && AreAdsEnabled()) {
            _banner = OpenDesktopScreen("Banner");
            _banner->GetComponentInChildren<Engine::Text>()->SetContent(DesktopText("DEVICE_AD_TITLE"));
        }
        if (_banner) _banner->SetActive(visible && AreAdsEnabled());
        LayOutBanner();
    }

    void SetBannerPosition(int position) {
        _isBannerAtBottom = position == BottomPosition;
        LayOutBanner();
    }

private:
    void FillRequests() {
        // Looked at in each input phase, since ads may be removed while the banner is up, and
        // ahead of the online test, so that the banner goes offline too.
        if (_banner && AreAdsRemoved()) Engine::Destroy(_banner);
        if (!Ads.IsOn() || !Engine::Http::IsOnline()) return;
        // The flag is lowered before ads are asked about, so a request made after ads were removed
        // is dropped, not kept. One made offline waits for the connection, and several made before
        // it is filled get a single message.
        if (std::exchange(_wantsInterstitial, false) && AreAdsEnabled())
            NativeMessages::Send("_OnInterstitialAdLoaded");
        // Rewarded videos are filled even for a player who has removed ads.
        if (std::exchange(_wantsRewarded, false)) NativeMessages::Send("_OnRewardedAdLoaded");
    }

    /// Puts the strip at its edge of the safe area, and tells the game how much room to leave.
    void LayOutBanner() {
        // A hidden banner reports no size; showing it lays it out again with the position and
        // screen of that moment.
        if (!_banner || !_banner->IsActiveSelf()) return;

        const auto canvas = _banner->GetComponent<Engine::Canvas>();
        const auto strip = _banner->GetTransform().Child(0).GetComponent<Engine::RectTransform>();
        const Rect safeArea = Engine::Screen::SafeArea();
        // Anchors are fractions of the screen with y growing upwards: on a screen 1000 high whose
        // safe area ends at 950, a banner at the top is anchored at 0.95.
        const float edge = (_isBannerAtBottom ? safeArea.Min().y : safeArea.Max().y) / Engine::Screen::Size().y;
        strip->SetAnchors({0.5f, edge}, {0.5f, edge});
        // The pivot is the strip's own edge at the anchor, so it extends inwards, up from the
        // bottom or down from the top.
        strip->SetPivot({0.5f, _isBannerAtBottom ? 0 : 1});

        // The anchors and pivot have just changed, so the canvas is updated before the size is
        // read. A strip 320 units wide at a scale of 1.5 is reported as 480 pixels.
        Engine::Canvas::ForceUpdate();
        const Vector2 pixels = strip->Size() * canvas->ScaleFactor();
        NativeMessages::Send("_SetBannerAdWidth", std::to_string(Math::RoundToInt(pixels.x)));
        NativeMessages::Send("_SetBannerAdHeight", std::to_string(Math::RoundToInt(pixels.y)));
    }

    Ref<Engine::SceneObject> _banner;
    bool _isBannerAtBottom = false;
    bool _wantsInterstitial = false;
    bool _wantsRewarded = false;
};

void ShowInterstitial() {
    NativeCard::Show({.Template = "AdCard",
                      .Title = "DEVICE_AD_TITLE",
                      .Body = "DEVICE_AD_BODY",
                      .Accept = "DEVICE_CLOSE",
                      .OnClosed = [](bool) { NativeMessages::Send("_OnInterstitialAdClosed"); }});
}

// The result reads "success" however the card was closed; only "reward" differs, true or false.
// The doubled braces are how fmt writes a single one.
void SendRewardedResult(bool watchedToTheEnd) {
    if (VideoEnd.Value() == "lost") return;
    NativeMessages::Send(
        "_OnRewardedAdClosed",
        fmt::format(R"({{"result":"success","reward":{},"adProvider":"placeholder"}})", watchedToTheEnd));
}

void ShowRewarded() {
    NativeCard::Show({.Template = "AdCard",
                      .Title = "DEVICE_AD_TITLE",
                      .Body = "DEVICE_REWARDED_BODY",
                      .Accept = "DEVICE_COLLECT",
                      .Decline = "DEVICE_SKIP",
                      .WaitSeconds = RewardedSeconds,
                      .OnClosed = &SendRewardedResult});
}

/// Our own apps, as an ad network would offer them for the game wall's tiles.
std::string IconAds() {
    const auto* ads = Engine::Assets::Load<Engine::TextAsset>("Desktop/GameWallIconAds");
    return ads ? ads->Text : "[]";
}

void ShowIconAd(const std::string& adId) {
    // The closure holds its own copy of the id, because the card closes after this function has
    // returned.
    NativeCard::Show({.Template = "AdCard",
                      .Title = "DEVICE_AD_TITLE",
                      .Body = "DEVICE_AD_BODY",
                      .Detail = Engine::OutsideText(adId),
                      .Accept = "DEVICE_CLOSE",
                      .OnClosed = [adId](bool) { NativeMessages::Send("OnGameWallIconAdClosed", adId); }});
}

} // namespace

void AnswerIconAds(NativeMethodTable& crossPromotion) {
    crossPromotion.Answer("loadGameWallIconAds", [] {
        // Every load is answered, unlike an interstitial's: with ads off or removed, or offline,
        // the game gets an empty list at once.
        const bool fills = AreAdsEnabled() && Engine::Http::IsOnline();
        NativeMessages::Send("OnGameWallIconAdsLoaded", fills ? IconAds() : "[]");
    });
    crossPromotion.Answer("showGameWallIconAd", [](Arguments call) { ShowIconAd(TextAt(call, 0)); });
}

void DesktopActivity::AnswerAds() {
    // The closures below share ownership of the network, which keeps it alive after this method
    // returns.
    const auto network = std::make_shared<AdNetwork>();
    NativeMethodTable& ads = AddService("getAdManager");
    ads.Answer("isAdsEnabled", &AreAdsEnabled);
    ads.Answer("setBannerAdVisible", [network](Arguments call) { network->SetBannerVisible(call.at(0).As<bool>()); });
    ads.Answer("setBannerAdPosition",
               [network](Arguments call) { network->SetBannerPosition(call.at(0).As<int32_t>()); });
    ads.Answer("loadInterstitialAd", [network] { network->RequestInterstitial(); });
    ads.Answer("loadRewardedAd", [network] { network->RequestRewarded(); });
    ads.Answer("showInterstitialAd", &ShowInterstitial);
    ads.Answer("showRewardedAd", &ShowRewarded);
}

} // namespace Korvalen::Desktop
