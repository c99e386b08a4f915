/*
 * Builds the hub's analytics events, requests tracker addresses and keeps the clock that times the
 * hub's screen. The event functions pick a group through HubEvent or PromotionEvent, fill in the
 * parameters and finish with Add. Promotion events read their elapsed time from HubMapAppTiming,
 * so StartTiming has to run on entering the hub, and StartEmbeddedPromotionTiming when the
 * promotion appears, before those events are sent. The timing functions share one ScreenClock,
 * which a new StartTiming resets.
 */
#include "hubmap/content/HubMapAnalyticsHelper.h"

#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"
#include "engine/io/Http.h"
#include "foundation/json/JsonWriter.h"
#include "platform/analytics/BigQueryEventBuilder.h"

namespace Korvalen::Enterprise {
namespace {

BigQueryEventBuilder HubEvent(std::string_view eventId) {
    return BigQueryEventBuilder::Create("hub", eventId);
}

// Fills P1 with the promotion's type and P2 with its action address, so that click, impression and
// close events can be matched on the same two values. P5 and the elapsed time are left to the
// caller.
BigQueryEventBuilder PromotionEvent(std::string_view eventId, EmbeddedPromotionType type,
                                    const std::string& actionUrl) {
    return BigQueryEventBuilder::Create("embedded-promo", eventId).SetP1(Engine::EnumName(type)).SetP2(actionUrl);
}

/// What is read of a tracker's answer, which nobody reads.
constexpr size_t TrackerReplyBytes = 64 << 10;

// The list is taken by value because the coroutine can outlive the call that started it: its frame
// has to own the addresses across each wait. An empty list finishes without a request.
Engine::Task<> SendTrackers(std::vector<std::string> urls) {
    for (std::string& url : urls) {
        // Whatever the answer, the next one follows: trackers are fire and forget.
        co_await Engine::Http::Send({.Url = std::move(url), .Method = "GET", .MaxResponseBytes = TrackerReplyBytes});
    }
}

struct ScreenClock {
    double StateEnterTime = 0;
    double TimeOfPause = 0;
    double PausedTime = 0;
    // Milliseconds on the screen's own clock with pauses taken out, unlike the fields above, which
    // hold seconds from Time::Real.
    int64_t EmbeddedPromotionFirstSeenTime = 0;
};

ScreenClock& Clock() {
    return Engine::Static<ScreenClock>();
}

} // namespace

namespace HubMapAnalyticsHelper {

std::string EntryPointString(HubMapEntryPoint entryPoint) {
    switch (entryPoint) {
    case HubMapEntryPoint::GridButton: return "gridButton";
    case HubMapEntryPoint::GameWall: return "gameWall";
    case HubMapEntryPoint::WelcomeScreen: return "welcomeScreen";
    case HubMapEntryPoint::ColdSessionStart: return "coldSessionStart";
    case HubMapEntryPoint::HotSessionStart: return "hotSessionStart";
    case HubMapEntryPoint::ReturnToHub: return "returnToHub";
    }
    // Reached only by a number outside the enumerators, such as one cast from an integer, since
    // each case above returns.
    throw Engine::OutOfRangeError("{} has no string implementation", static_cast<int>(entryPoint));
}

std::string ResolutionString(BuildingClickResolutionEnum resolution) {
    switch (resolution) {
    case BuildingClickResolutionEnum::DownloadOverlay: return "downloadOverlay";
    case BuildingClickResolutionEnum::OpenGame: return "openGame";
    case BuildingClickResolutionEnum::PlayButton: return "playButton";
    case BuildingClickResolutionEnum::Wobble: return "wobble";
    case BuildingClickResolutionEnum::NoInternet: return "noInternet";
    }
    throw Engine::OutOfRangeError("{} has no string implementation", static_cast<int>(resolution));
}

// An empty list still writes the array, giving {"installStatus":[]}, so a reader finds the key
// either way.
std::string AppStatusToString(const AppStatusList& statuses) {
    Json::Writer writer;
    writer.BeginObject();
    writer.Key("installStatus");
    writer.BeginArray();
    for (const AppStatusData& status : statuses) {
        writer.BeginObject();
        writer.Key("appName");
        writer.String(status.AppName);
        writer.Key("isInstalled");
        writer.Bool(status.IsInstalled);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return writer.Text();
}

void AddHubOpenEvent(HubMapEntryPoint entryPoint, const AppStatusList& statuses) {
    HubEvent("open").SetP1(EntryPointString(entryPoint)).SetCustomData(AppStatusToString(statuses)).Add();
}

void AddHubExitEvent(int64_t millisecondsOnScreen, const AppStatusList& statuses) {
    HubEvent("exit").SetElapsedTime(millisecondsOnScreen).SetCustomData(AppStatusToString(statuses)).Add();
}

void AddHubInstallEvent(const std::string& appTitle) {
    HubEvent("install").SetP1(appTitle).Add();
}

void AddHubBuildingClickEvent(const std::string& appTitle, BuildingClickResolutionEnum resolution) {
    HubEvent("building-click").SetP1(appTitle).SetP2(ResolutionString(resolution)).Add();
}

// The click is reported in both cases; P1 tells whether the policy opened or the popup came
// instead.
void AddHubPrivacyPolicyClickEvent(bool opened) {
    HubEvent("privacy-policy-click").SetP1(opened ? "privacy-policy-open" : "no-internet-popup").Add();
}

void AddHubEmbeddedPromotionClickEvent(EmbeddedPromotionType type, const std::string& actionUrl,
                                       EmbeddedResolutionEnum resolution) {
    PromotionEvent("click", type, actionUrl)
        .SetP5(Engine::EnumName(resolution))
        .SetElapsedTime(HubMapAppTiming::GetDurationSinceEmbeddedPromotionFirstSeen())
        .Add();
}

// The elapsed time here counts from entering the hub, while click and close count from when the
// promotion was first seen.
void AddHubEmbeddedPromotionImpressionEvent(EmbeddedPromotionType type, const std::string& actionUrl) {
    PromotionEvent("impression", type, actionUrl).SetElapsedTime(HubMapAppTiming::GetDurationOnScreen()).Add();
}

void AddHubEmbeddedPromotionCloseEvent(EmbeddedPromotionType type, const std::string& actionUrl,
                                       PromotionCloseType closeType) {
    PromotionEvent("close", type, actionUrl)
        .SetP5(Engine::EnumName(closeType))
        .SetElapsedTime(HubMapAppTiming::GetDurationSinceEmbeddedPromotionFirstSeen())
        .Add();
}

Engine::Task<> SendClickingTrackingEvents(std::vector<std::string> urls) {
    return SendTrackers(std::move(urls));
}

Engine::Task<> SendImpressionTrackingEvents(std::vector<std::string> urls) {
    return SendTrackers(std::move(urls));
}

} // namespace HubMapAnalyticsHelper

namespace HubMapAppTiming {

// Assigning a whole new ScreenClock also zeroes the pause fields and the first-seen mark, so
// nothing of an earlier visit is counted.
void StartTiming() {
    Clock() = {.StateEnterTime = Engine::Time::Real()};
}

void OnPause() {
    Clock().TimeOfPause = Engine::Time::Real();
}

void OnResume() {
    ScreenClock& clock = Clock();
    // A resume with no noted pause is ignored, or the whole Time::Real reading would be added as
    // paused time. Zeroing the mark below keeps a second resume from counting the same pause
    // twice.
    if (clock.TimeOfPause <= 0) return;
    clock.PausedTime += Engine::Time::Real() - clock.TimeOfPause;
    clock.TimeOfPause = 0;
}

void StartEmbeddedPromotionTiming() {
    Clock().EmbeddedPromotionFirstSeenTime = GetDurationOnScreen();
}

// Gives milliseconds, with the fraction cut off. Entered at 10 s, paused from 15 s to 18 s and
// asked at 20 s: 20000 - 10000 - 3000 = 7000. A pause is subtracted only once OnResume has added
// it.
int64_t GetDurationOnScreen() {
    const ScreenClock& clock = Clock();
    return static_cast<int64_t>(Engine::Time::Real() * 1000 - clock.StateEnterTime * 1000 - clock.PausedTime * 1000);
}

// With the promotion first seen at 12 s in that example, the mark is 2000 and the result 7000 -
// 2000 = 5000. If no mark was set since StartTiming, it equals the whole time on screen.
int64_t GetDurationSinceEmbeddedPromotionFirstSeen() {
    return GetDurationOnScreen() - Clock().EmbeddedPromotionFirstSeenTime;
}

} // namespace HubMapAppTiming
} // namespace Korvalen::Enterprise
