#pragma once

#include "engine/core/Dep.h"

namespace Korvalen::Enterprise {
class NotificationBannerManager;
}

namespace Korvalen::Brisklane {

class BrskDialogStateManager;
class BrskGameStateManager;

/// Switches that only the developer menu changes: `MiscDebugSettings::Switches().ForceNoFill`.
struct DebugSwitches {
    bool CanOpenRateThisApp = false;
    /// A video's reward is drawn again until it is dynamite.
    bool DebugRewardDynamite = false;
    bool PoolCrashes = true;
    bool ForceSpecialOffer = false;
    bool UseAssetBundles = true;
    bool CorruptAssetBundles = false;
    bool AssetBundlesDelay = false;
    /// Uses up more memory in every frame.
    bool TriggerLowMemory = false;
    /// No rewarded video is ever ready.
    bool ForceNoFill = false;
    bool CharacterSelectionOptimization = false;
    bool IsShortRentingActive = false;
    bool ForceUserSupport = false;
    /// The frame-rate overlay is shown, and the store's switches may follow it.
    bool ShowFpsPing = false;
    /// The canvas is never clipped to the 3:4 band, whatever the screen's shape.
    bool CanvasClippingDisabled = false;
    float TopOffset = 0;
    float BottomOffset = 0;
    float AspectRatio = 0;
};

/// The debug switches, and the developer menu's odd jobs.
class MiscDebugSettings {
public:
    Dep<BrskDialogStateManager> DialogStateManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<Enterprise::NotificationBannerManager> NotificationBannerManager;

    static DebugSwitches& Switches();
    /// Once a frame.
    static void UpdateLowMemory();

    void ToggleAntiAliasing();
    void OpenYardUnlockedDialog();
    void OpenCouponCodeDialog();
    bool ForceDisableCanvasClipping() const;
    void SetForceDisableCanvasClipping(bool disable);
    [[noreturn]] static void TestFlushBeforeCrash();
    [[noreturn]] static void EngineCrash();
    void ApplicationQuit();
    void ChangeStateNull();
    void OnNullStateEnter();
    void ForceStartRunGameCenterActivity() {}
    /// Shows the notice about a changed privacy policy, with made-up links.
    void NotificationBanner();
};

} // namespace Korvalen::Brisklane
