/*
 * Builds the menu's diagnostics chapter: labels, actions, toggles and sliders for the debug
 * switches, the running game and the runner's input. The items hold functions and not values, so
 * each reading or change goes to the live switch or to a target looked up at that moment. This
 * lets the list be made when there is no game or run. The helpers fix the section and the lookup
 * for items of one kind, and a static object ties the build function to its chapter. Items that
 * depend on a run also carry a condition for access.
 */
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "engine/core/math/Math.h"
#include "engine/render/Camera.h"
#include "runner/input/RunnerInputController.h"
#include "runner/world/environment/EnvironmentShaderController.h"
#include "services/BuildStoreFeatures.h"
#include "services/debug/MiscDebugSettings.h"

#include <stdexcept>

namespace Korvalen::Brisklane {

namespace {

using Registry = BrskDeveloperMenuRegistry;
using Item = BrskDeveloperMenuItemDefinition;

constexpr const char* MainSection = "Main";
constexpr const char* Misc = "Misc";
constexpr const char* Input = "Input";

// The title is what the item is given to show and the label is what is passed on when it is
// invoked. They can differ: the title "Disable DBG " ends in a space that its label lacks. The
// label is moved into the closure, which outlives this call.
Item::Pointer OnGame(std::string id, std::string title, std::string label, void (BrskDeveloperMenuTargets::*step)()) {
    return Item::Action(
        std::move(id), std::move(title),
        [label = std::move(label), step] {
            // The targets are looked up at each press, so the item never holds a pointer to a game
            // that has since gone.
            Registry::DebugInvokeOn<BrskDeveloperMenuTargets>(
                Registry::GetTargets(), label, [step](BrskDeveloperMenuTargets& game) { (game.*step)(); });
        },
        MainSection);
}

// The title serves as the label too, so it is copied into both arguments. Moving it into one could
// leave the other with an empty string, since the order in which arguments are evaluated is not
// fixed.
Item::Pointer OnMisc(std::string id, const std::string& title, void (MiscDebugSettings::*step)()) {
    return Item::Action(
        std::move(id), title,
        [title, step] { Registry::DebugInvokeOnMisc(title, [step](MiscDebugSettings& misc) { (misc.*step)(); }); },
        Misc);
}

// The member pointer picks the field once for both closures, so the toggle reads and writes the
// same switch. A change made elsewhere shows at the next reading, since no copy is kept.
Item::Pointer MiscSwitch(std::string id, std::string title, bool DebugSwitches::* field) {
    return Item::Toggle(
        std::move(id), std::move(title), [field] { return MiscDebugSettings::Switches().*field; },
        [field](bool value) { MiscDebugSettings::Switches().*field = value; }, Misc);
}

// The range and the number of decimals are only handed to the slider. The setter stores what it
// receives, so nothing at this point limits the field itself.
Item::Pointer MiscValue(std::string id, std::string title, float DebugSwitches::* field, float min, float max,
                        int32_t decimals) {
    return Item::FloatSlider(
        std::move(id), std::move(title), [field] { return MiscDebugSettings::Switches().*field; },
        [field](float value) { MiscDebugSettings::Switches().*field = value; }, min, max, decimals, Misc);
}

// Without a runner input controller the slider reads 0 and a change is dropped. The condition for
// access is a separate check, so both closures still test the pointer themselves. The lower end is
// 0 for all of these values and two decimals are shown.
Item::Pointer InputValue(std::string id, std::string title, float SwipeRecognizer::* field, float max) {
    return Item::FloatSlider(
        std::move(id), std::move(title),
        [field] {
            const RunnerInputController* input = Registry::GetRunnerInputController();
            return input ? input->Swipes.*field : 0.0f;
        },
        [field](float value) {
            if (RunnerInputController* input = Registry::GetRunnerInputController()) input->Swipes.*field = value;
        },
        0, max, 2, Input, &Registry::CanAccessRunnerInput);
}

// The builder gets the function's address and not its result, because this object is set up during
// static initialisation, when a game cannot be relied on.
const BrskDeveloperMenuChapterBuilder Chapter(BrskDeveloperMenuChapterId::Diagnostics,
                                              &Registry::BuildDiagnosticsItems);

} // namespace

// Within this function `Misc` is the settings class and hides the section constant of that name.
// Items made here directly therefore spell the section out as "Misc", and the literal has to stay
// equal to the constant for them to share a section with the items from the helpers.
BrskDeveloperMenuItems BrskDeveloperMenuRegistry::BuildDiagnosticsItems() {
    using S = DebugSwitches;
    using Misc = MiscDebugSettings;
    // No closure written in this list captures a local, so the items stay valid after the function
    // returns. The flush test and the engine crash are called without a settings object, which is
    // why they use plain `DebugInvoke` where their neighbours use `OnMisc`.
    BrskDeveloperMenuItems items{
        Item::Label("diagnostics-session-id", "Session ID", &GetCurrentSessionIdLabel, MainSection),
        OnGame("diagnostics-force-refresh-state", "Force Refresh State", "Force Refresh State",
               &BrskDeveloperMenuTargets::ForceRefreshState),
        OnGame("diagnostics-toggle-fps", "Toggle FPS", "Toggle FPS", &BrskDeveloperMenuTargets::ToggleFPS),
        OnGame("diagnostics-toggle-build-panel", "Toggle Build Panel", "Toggle Build Panel",
               &BrskDeveloperMenuTargets::ToggleBuildPanel),
        Item::Label(
            "diagnostics-ui-enabled", "UI Enabled", [] { return BuildStoreFeatures::IsUIEnabled() ? "True" : "False"; },
            MainSection),
        OnGame("diagnostics-send-performance-data", "Send Performance Data", "Send Performance Data",
               &BrskDeveloperMenuTargets::SendPerformanceData),
        OnGame("diagnostics-test-error", "Test Error", "Test Error", &BrskDeveloperMenuTargets::TestError),
        OnGame("diagnostics-dynamic-state-test", "Dynamic State Test", "Dynamic State Test",
               &BrskDeveloperMenuTargets::DynamicStateTest),
        OnGame("diagnostics-asset-animation-dbg", "Asset/Animation DBG", "Asset/Animation DBG",
               &BrskDeveloperMenuTargets::AssetAnimationDBG),
        OnGame("diagnostics-disable-dbg", "Disable DBG ", "Disable DBG", &BrskDeveloperMenuTargets::DisableDbg),
        MiscSwitch("diagnostics-misc-rate-this-app", "Rate This App Can Open", &S::CanOpenRateThisApp),
        MiscSwitch("diagnostics-misc-reward-dynamite-video", "Reward Dynamite Video", &S::DebugRewardDynamite),
        MiscSwitch("diagnostics-misc-pool-crashes", "Pool Crashes", &S::PoolCrashes),
        MiscSwitch("diagnostics-misc-force-special-offer", "Force Special Offer", &S::ForceSpecialOffer),
        MiscSwitch("diagnostics-misc-use-asset-bundles", "Use Asset Bundles", &S::UseAssetBundles),
        MiscSwitch("diagnostics-misc-corrupt-asset-bundles", "Corrupt Asset Bundles", &S::CorruptAssetBundles),
        MiscSwitch("diagnostics-misc-asset-bundles-delay", "Asset Bundles Delay", &S::AssetBundlesDelay),
        MiscSwitch("diagnostics-misc-trigger-low-memory", "Trigger Low Memory", &S::TriggerLowMemory),
        MiscSwitch("diagnostics-misc-character-selection-optimization", "Character Selection Optimization",
                   &S::CharacterSelectionOptimization),
        MiscSwitch("diagnostics-misc-short-renting", "Short Renting", &S::IsShortRentingActive),
        Item::Toggle(
            "diagnostics-misc-force-disable-canvas-clipping", "Force Disable Canvas Clipping",
            [] {
                // This switch is reached through methods of the settings object and not as a field
                // of `DebugSwitches`, so `MiscSwitch` cannot serve it. Without the object it reads
                // as off and a change is ignored.
                const MiscDebugSettings* misc = GetMiscDebugSettings();
                return misc && misc->ForceDisableCanvasClipping();
            },
            [](bool value) {
                if (MiscDebugSettings* misc = GetMiscDebugSettings()) misc->SetForceDisableCanvasClipping(value);
            },
            "Misc"),
        MiscSwitch("diagnostics-misc-force-user-support", "Force User Support", &S::ForceUserSupport),
        MiscValue("diagnostics-misc-top-offset", "Top Offset", &S::TopOffset, -500, 500, 0),
        MiscValue("diagnostics-misc-bottom-offset", "Bottom Offset", &S::BottomOffset, -500, 500, 0),
        MiscValue("diagnostics-misc-aspect-ratio", "Aspect Ratio", &S::AspectRatio, 0.1f, 4, 2),
        OnMisc("diagnostics-misc-anti-aliasing", "Anti Aliasing 0/2/4/8", &Misc::ToggleAntiAliasing),
        Item::Action(
            "diagnostics-misc-test-flush-before-crash", "Test Flush Before Crash",
            [] { DebugInvoke("Test Flush Before Crash", [] { MiscDebugSettings::TestFlushBeforeCrash(); }); }, "Misc"),
        Item::Action(
            "diagnostics-misc-engine-crash", "Engine Crash",
            [] { DebugInvoke("Engine Crash", [] { MiscDebugSettings::EngineCrash(); }); }, "Misc"),
        OnMisc("diagnostics-misc-application-quit", "Application Quit", &Misc::ApplicationQuit),
        OnMisc("diagnostics-misc-change-state-null", "Change State Null", &Misc::ChangeStateNull),
        OnMisc("diagnostics-misc-app-pause-quit", "App Pause + Quit", &Misc::OnNullStateEnter),
        OnMisc("diagnostics-misc-force-apple-gc-activity", "Force Apple GC Activity",
               &Misc::ForceStartRunGameCenterActivity),
        OnMisc("diagnostics-misc-notification-banner", "Force New Debug Notification Banner Config",
               &Misc::NotificationBanner),
        Item::Action(
            "diagnostics-environment-toggle-camera", "Toggle Camera",
            [] {
                // The environment is not used, because the switch is a static method; the
                // parameter is there only to match the step that `DebugInvokeOnEnvironment` takes.
                DebugInvokeOnEnvironment("Toggle Camera", [](EnvironmentShaderController&) {
                    EnvironmentShaderController::ToggleCameraRenderType();
                });
            },
            // At home the environment is there, but not the run's camera that the switch changes.
            "Environment", [] { return CanAccessEnvironment() && Engine::Camera::Main(); }),
        InputValue("diagnostics-input-min-distance", "Min Distance", &SwipeRecognizer::MinDistance, 2),
        Item::FloatSlider(
            "diagnostics-input-accumulation-counter", "Accumulation Counter",
            [] {
                // The count is an int while `InputValue` takes float members, so this slider is
                // written out with a conversion in each direction.
                const RunnerInputController* input = GetRunnerInputController();
                return input ? static_cast<float>(input->Swipes.MaxAccumulations) : 0.0f;
            },
            [](float value) {
                // A whole count: a step of a tenth goes on to the next one in its direction rather than back to where
                // it started.
                if (RunnerInputController* input = GetRunnerInputController()) {
                    // The old count decides the rounding, so it is read before it is overwritten.
                    // From 5, a value of 5.1 rounds up to 6 and 4.9 rounds down to 4, while 5.0
                    // stays 5. A longer move follows the same rule: 7.3 gives 8 when coming from
                    // 5, but 7 when coming from 10.
                    int& count = input->Swipes.MaxAccumulations;
                    count =
                        Engine::Math::ToInt(value > static_cast<float>(count) ? std::ceil(value) : std::floor(value));
                }
            },
            0, 20, 2, Input, &CanAccessRunnerInput),
        InputValue("diagnostics-input-max-stationary-distance", "Max Stationary Distance",
                   &SwipeRecognizer::MaxStatDist, 0.6f),
        InputValue("diagnostics-input-min-drag-distance-vertical", "Min Drag Distance Vertical",
                   &SwipeRecognizer::MinDragDistVertical, 3),
        InputValue("diagnostics-input-min-drag-distance-horizontal", "Min Drag Distance Horizontal",
                   &SwipeRecognizer::MinDragDistHorizontal, 3),
        Item::Action(
            "diagnostics-input-toggle-debug", "Input Debug",
            [] {
                // The controller is handed in by the invoker and not captured, so the item keeps
                // no pointer to the input of one particular run.
                DebugInvokeOnRunnerInput("Input Debug", [](RunnerInputController& input) { input.ToggleInputDebug(); });
            },
            Input, &CanAccessRunnerInput),
    };
    // The Competition chapter passes its items through the same function, so a change to it
    // affects both.
    return BuildChapterItems(items);
}

} // namespace Korvalen::Brisklane
