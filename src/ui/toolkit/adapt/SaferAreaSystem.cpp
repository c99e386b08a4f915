/*
 * Works out the safe, banner and total areas from cut-outs, the ad banner and the resolution, and
 * raises events when they change. CheckSaferArea computes the three rectangles, stops if the total
 * is the same and no pass is forced, and otherwise hands each to CalculateCallbacks, which stores
 * and announces it. The state sits in one static AreaWatch. In the rectangles y counts upwards
 * from the bottom of the screen, while a cut-out's Y counts from the top.
 */
#include "ui/toolkit/adapt/SaferAreaSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Static.h"
#include "platform/native/DisplayObstructionsManager.h"
#include "services/ads/BrskAdManager.h"
#include "services/device/ResolutionDetectionSystem.h"

namespace Korvalen::Brisklane {

namespace {

using CallbackType = SaferAreaSystem::CallbackType;

/// A cut-out that starts further from the top of the display than this lies at its bottom.
constexpr int TopCutOutReach = 100;

struct Area {
    Rect Current;
    SaferAreaSystem::AreaEvents Events;
};

struct AreaWatch : Engine::Trackable {
    AreaWatch() { Engine::Loop::On(Engine::Phase::LateUpdate).Add(this, &SaferAreaSystem::CheckSaferArea); }

    std::array<Area, 3> Areas;
    Event<> CalculationComplete;
    bool ForceCallbacks = false;
    Ref<BrskAdManager> AdManager;
    Ref<DisplayObstructionsManager> ObstructionsManager;
    std::vector<DisplayObstruction> Obstructions;
};

AreaWatch& Watch() {
    return Engine::Static<AreaWatch>();
}

Area& AreaOf(CallbackType type) {
    return Watch().Areas.at(static_cast<size_t>(type));
}

bool Moved(float from, float to) {
    return std::abs(to - from) > 0.01f;
}

/// One failing subscriber must not keep the other edges from being announced.
template <class... Args, class... Values>
void Announce(const Event<Args...>& event, const Values&... values) {
    Engine::RunLoggingErrors([&] { event.Raise(values...); });
}

void CalculateCallbacks(CallbackType type, const Rect& area, bool force) {
    // Stored before the events, so a handler that reads this area sees the new one. Total is
    // announced first, though, and during its events GetTopOffset and GetBottomOffset still
    // describe the previous safe area.
    const Rect old = std::exchange(AreaOf(type).Current, area);
    if (old == area && !force) return;

    const SaferAreaSystem::AreaEvents& events = AreaOf(type).Events;
    const Vector2 farOffsets = SaferAreaSystem::GetResolution() - area.Max();
    const bool movedX = force || Moved(old.x, area.x);
    const bool movedY = force || Moved(old.y, area.y);
    Announce(events.Changed, area);
    // The top offset depends on y and height together, the bottom one on y alone. On a screen of
    // 2400, an area with y 60 and height 2240 ends at 2300 and has a top offset of 100.
    if (movedY || Moved(old.height, area.height)) Announce(events.TopOffsetChanged, farOffsets.y);
    if (movedY) Announce(events.BottomOffsetChanged, area.y);
    if (movedX || Moved(old.width, area.width)) Announce(events.RightOffsetChanged, farOffsets.x);
    if (movedX) Announce(events.LeftOffsetChanged, area.x);
}

void GetLegacyObstructions(const DisplayObstructionsInfo& info) {
    Watch().Obstructions = info.Obstructions;
}

void OnResolutionChanged(const Rect&) {
    // Subscribers may convert pixels by the resolution, so they need the offsets again even where
    // these stay equal.
    SaferAreaSystem::ForceCallbacksNextCheck();
}

} // namespace

SaferAreaSystem::AreaEvents& SaferAreaSystem::EventsOf(CallbackType type) {
    return AreaOf(type).Events;
}

Event<>& SaferAreaSystem::CalculationComplete() {
    return Watch().CalculationComplete;
}

void SaferAreaSystem::Init(Dep<BrskAdManager> adManager, Dep<DisplayObstructionsManager> obstructionsManager) {
    Watch().AdManager = adManager.Get();
    Watch().ObstructionsManager = obstructionsManager.Get();
    // Takes the present obstructions at once instead of waiting for the first change.
    GetLegacyObstructions(obstructionsManager->Info());
    obstructionsManager->OnInfoChanged.Add(&GetLegacyObstructions);
    ResolutionDetectionSystem::ResolutionChanged().Add(&OnResolutionChanged);
}

void SaferAreaSystem::OnDestroyed() {
    if (Watch().ObstructionsManager) Watch().ObstructionsManager->OnInfoChanged.Remove(&GetLegacyObstructions);
    ResolutionDetectionSystem::ResolutionChanged().Remove(&OnResolutionChanged);
}

Vector2 SaferAreaSystem::GetResolution() {
    return ResolutionDetectionSystem::GetResolutionForDevice();
}

Rect SaferAreaSystem::GetSafeArea() {
    Rect area = Rect::FromCorners(Vector2(0), GetResolution());
    for (const DisplayObstruction& cutOut : Watch().Obstructions) {
        const auto height = static_cast<float>(cutOut.Height);
        area.height -= height;
        // On a screen of 2400, a cut-out at Y 0 with height 100 leaves a height of 2300; another
        // at Y 2340 with height 60 leaves 2240 and also lifts y to 60. A negative Y counts as the
        // bottom too.
        if (cutOut.Y < 0 || cutOut.Y > TopCutOutReach) area.y += height;
    }
    return area;
}

Rect SaferAreaSystem::GetBannerArea() {
    const Ref<BrskAdManager>& ads = Watch().AdManager;
    // The empty rectangle has no height, so the total area then equals the safe area.
    if (!ads) return {};
    const Vector2 screen = GetResolution();
    const auto height = static_cast<float>(ads->BannerHeightInPx());
    return {0, ads->BannerPosition() == BannerPosition::Top ? screen.y - height : 0, screen.x, height};
}

Rect SaferAreaSystem::GetTotalArea(const Rect& safeArea, const Rect& bannerArea) {
    // A banner below lifts the lower edge, one above lowers the upper edge. From y 60 and height
    // 2240, a banner of 150 at the bottom gives y 210 and height 2090; at the top, y stays 60 with
    // the same height.
    const bool isBannerAbove = bannerArea.y > safeArea.height / 2;
    return {safeArea.x, safeArea.y + (isBannerAbove ? 0 : bannerArea.height), safeArea.width,
            safeArea.height - bannerArea.height};
}

float SaferAreaSystem::GetTopOffset() {
    return GetResolution().y - AreaOf(CallbackType::Safe).Current.Max().y;
}

float SaferAreaSystem::GetBottomOffset() {
    return AreaOf(CallbackType::Safe).Current.y;
}

void SaferAreaSystem::ForceCallbacksNextCheck() {
    Watch().ForceCallbacks = true;
}

void SaferAreaSystem::CheckSaferArea() {
    const Rect safe = GetSafeArea();
    const Rect banner = GetBannerArea();
    const Rect total = GetTotalArea(safe, banner);
    // Cleared before the events, so a pass that a handler asks for meanwhile is kept for the next
    // check.
    const bool force = std::exchange(Watch().ForceCallbacks, false);
    if (total == AreaOf(CallbackType::Total).Current && !force) return;

    CalculateCallbacks(CallbackType::Total, total, force);
    CalculateCallbacks(CallbackType::Safe, safe, force);
    CalculateCallbacks(CallbackType::Banner, banner, force);
    // Comes after all three areas, so subscribers can gather edge values and apply them together.
    Announce(CalculationComplete());
    Engine::Canvas::ForceUpdate();
}

void SaferAreaSystem::Unsubscribe(const Engine::Trackable* subscriber) {
    for (Area& area : Watch().Areas) {
        AreaEvents& events = area.Events;
        events.Changed.RemoveAll(subscriber);
        for (Event<float>* offset : {&events.TopOffsetChanged, &events.BottomOffsetChanged, &events.RightOffsetChanged,
                                     &events.LeftOffsetChanged})
            offset->RemoveAll(subscriber);
    }
    CalculationComplete().RemoveAll(subscriber);
}

} // namespace Korvalen::Brisklane
