/*
 * Sorts the display's obstructions into a top and a bottom height and tells listeners when these
 * were recalculated. The results sit in one static `Notch`, so the static getters work without a
 * manager at hand. `Init` only subscribes; the heights are worked out when the resolution or the
 * obstructions change, or on a direct call.
 */
#include "services/device/NotchManager.h"

#include "engine/core/Static.h"
#include "engine/input/Screen.h"
#include "platform/native/DisplayObstructionsManager.h"
#include "services/device/ResolutionDetectionSystem.h"

namespace Korvalen::Brisklane {

namespace {

/// An obstruction that starts within so many pixels of the top edge belongs to the status bar.
constexpr int TopZoneHeight = 100;

struct Notch {
    Ref<NotchManager> Manager;
    int StatusBar = 0;
    int HomeIndicator = 0;
    Vector2 Resolution = Engine::Screen::Size();
    std::optional<bool> IsPresent;
};

Notch& TheNotch() {
    return Engine::Static<Notch>();
}

} // namespace

NotchManager::NotchManager() {
    // The manager created last is the one `Instance` returns.
    TheNotch().Manager = this;
}

Dep<NotchManager> NotchManager::Instance() {
    return TheNotch().Manager.Get();
}

void NotchManager::Init() {
    const auto recalculate = [this](const auto&) { TryRecalculateNotchSize(); };
    ResolutionDetectionSystem::ResolutionChanged().Add(this, recalculate);
    DisplayObstructionsManager->OnInfoChanged.Add(this, recalculate);
}

void NotchManager::OnDestroyed() {
    // Both handlers hold `this`, so they must go before the object does.
    ResolutionDetectionSystem::ResolutionChanged().RemoveAll(this);
    if (DisplayObstructionsManager) DisplayObstructionsManager->OnInfoChanged.RemoveAll(this);
}

void NotchManager::TryRecalculateNotchSize() {
    const std::vector<DisplayObstruction>& obstructions = DisplayObstructionsManager->Info().Obstructions;
    Notch& notch = TheNotch();
    // Starts from zero, or an obstruction that has gone would leave its height behind.
    notch.StatusBar = notch.HomeIndicator = 0;
    for (const DisplayObstruction& obstruction : obstructions) {
        // With Y 0 and height 80 the status bar becomes 80; with Y 2200 and height 40 the home
        // indicator becomes 40. Y 100 still counts as the top.
        const bool isAtTop = obstruction.Y >= 0 && obstruction.Y <= TopZoneHeight;
        int& height = isAtTop ? notch.StatusBar : notch.HomeIndicator;
        // The tallest counts, not the sum: 80 and 60 at the top give 80.
        height = std::max(height, obstruction.Height);
    }
    // Set before the event, so that listeners can already call `HasNotch`.
    notch.IsPresent = !obstructions.empty();
    NotchResized.Raise();
}

int NotchManager::AndroidStatusBar() {
    return TheNotch().StatusBar;
}

int NotchManager::AndroidHomeIndicator() {
    return TheNotch().HomeIndicator;
}

Vector2 NotchManager::AndroidResolution() {
    return TheNotch().Resolution;
}

std::optional<bool> NotchManager::HasAndroidNotch() {
    return TheNotch().IsPresent;
}

bool NotchManager::HasNotch() {
    if (!HasAndroidNotch())
        throw Engine::MissingObjectError(
            "Calculate notch must be called before checking if the device has notch or not!");
    return *HasAndroidNotch();
}

} // namespace Korvalen::Brisklane
