/*
 * Builds the runner chapter, which steers a running game: god mode, speeds, spawning, side worlds
 * and the banner. Values of the live character are reached through LiveKinematics, which is asked
 * again at each read or write because a run may not exist at that moment. Plain switches are bound
 * straight to bool fields of two shared structs and need no run. Buttons go through the registry's
 * DebugInvoke methods, while sliders and toggles write their value directly.
 */
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "devmenu/DebugHelper.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "engine/core/math/Math.h"

#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/session/RunnerManager.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

using Registry = BrskDeveloperMenuRegistry;
using Item = BrskDeveloperMenuItemDefinition;

// Serves both as the upper limit of the speed steps and as the end of the speed slider, so the two
// can't drift apart. The slider casts it to an integer, so a fractional value would be cut off
// there.
constexpr float MaxRunnerSpeed = 24;

// Null when there is no game or when the game has no kinematics. Fetch it again for each use
// instead of storing the result in a closure.
CharacterPathKinematics* LiveKinematics() {
    GameController* game = Registry::GetGameController();
    return game ? game->CharacterPathKinematics.Get() : nullptr;
}

/// A switch of the run that the page reads and writes directly.
template <class Switches>
Item::Pointer Switch(std::string id, std::string title, std::string section, Switches& (*switches)(),
                     bool Switches::* field) {
    return Item::Toggle(
        std::move(id), std::move(title), [=] { return switches().*field; },
        [=](bool value) { switches().*field = value; }, std::move(section));
}

void ChangeRunnerSpeed(const std::string& label, float delta) {
    // Leaves before DebugInvoke when there is nothing to change, so no call is made under this
    // label.
    if (!LiveKinematics()) return;
    Registry::DebugInvoke(label, [delta] {
        // Looks the kinematics up again inside the step rather than capturing the pointer tested
        // above. The clamp keeps the result between 0 and 24: 23.5 plus 1 gives 24, and 0.4 minus
        // 1 gives 0.
        if (CharacterPathKinematics* kinematics = LiveKinematics())
            kinematics->RunningSpeed = Engine::Math::Clamp(kinematics->RunningSpeed + delta, 0.0f, MaxRunnerSpeed);
    });
}

const BrskDeveloperMenuChapterBuilder Chapter(BrskDeveloperMenuChapterId::Runner, &Registry::BuildRunnerItems);

} // namespace

void BrskDeveloperMenuRegistry::DebugIncreaseRunnerSpeed() {
    ChangeRunnerSpeed("Speed ++", 1);
}

void BrskDeveloperMenuRegistry::DebugDecreaseRunnerSpeed() {
    ChangeRunnerSpeed("Speed --", -1);
}

void BrskDeveloperMenuRegistry::DebugSetRunnerSpeed(float speed) {
    if (!LiveKinematics()) return;
    // Rounding affects the label only: a speed of 7.6 is labelled "Speed = 8", but 7.6 is what
    // gets stored.
    DebugInvoke(fmt::format("Speed = {}", Engine::Math::RoundToInt(speed)), [speed] {
        if (CharacterPathKinematics* kinematics = LiveKinematics()) kinematics->RunningSpeed = speed;
    });
}

BrskDeveloperMenuItems BrskDeveloperMenuRegistry::BuildRunnerItems() {
    using Game = GameController;
    using Runner = RunnerManager;
    BrskDeveloperMenuItems items{
        Item::Toggle(
            "runner-god-mode", "God Mode",
            [] {
                const CharacterPathKinematics* kinematics = LiveKinematics();
                // Without a run the toggle shows as off, and switching it has no effect.
                return kinematics && kinematics->GodMode;
            },
            [](bool value) {
                if (CharacterPathKinematics* kinematics = LiveKinematics()) kinematics->GodMode = value;
            },
            "Core"),
        Item::IntSlider(
            "runner-running-speed", "Speed",
            [] {
                const CharacterPathKinematics* kinematics = LiveKinematics();
                // The slider works in whole numbers, so a speed of 11.6 shows as 12. Reading
                // doesn't alter the real speed; it becomes a whole number only when the slider
                // writes it.
                return kinematics ? Engine::Math::RoundToInt(kinematics->RunningSpeed) : 0;
            },
            [](int32_t value) {
                if (CharacterPathKinematics* kinematics = LiveKinematics())
                    kinematics->RunningSpeed = static_cast<float>(value);
            },
            0, static_cast<int32_t>(MaxRunnerSpeed), "Core"),
        Item::FloatSlider(
            "runner-jetpack-speed", "Jetpack Speed",
            [] {
                const CharacterPathKinematics* kinematics = LiveKinematics();
                return kinematics ? kinematics->JetPackSpeed : 0.0f;
            },
            [](float value) {
                // Writes straight to the kinematics without a DebugInvoke call. The slider runs
                // from 0 to 60, and CanControlRunnerSpeed is passed along as its condition.
                if (CharacterPathKinematics* kinematics = LiveKinematics()) kinematics->JetPackSpeed = value;
            },
            0, 60, 1, "Core", &CanControlRunnerSpeed),
        Item::Action("runner-speed-minus", "Speed --", &DebugDecreaseRunnerSpeed, "Core"),
        Item::Action(
            "runner-speed-default", "Speed = 12", [] { DebugSetRunnerSpeed(12); }, "Core"),
        Item::Action("runner-speed-plus", "Speed ++", &DebugIncreaseRunnerSpeed, "Core"),
        Item::Action(
            "runner-show-powers", "Show Powers",
            [] {
                // ShowPowers belongs to the targets object itself, so the general DebugInvokeOn is
                // used with that type spelled out.
                DebugInvokeOn<BrskDeveloperMenuTargets>(GetTargets(), "Show Powers",
                                                        [](BrskDeveloperMenuTargets& game) { game.ShowPowers(); });
            },
            "Game"),
        Switch("runner-can-log", "Toggle Runner Logging", "Game", &Game::Switches, &Game::DeveloperSwitches::CanLog),
        Item::FloatSlider(
            "runner-max-position-before-offset", "4K Test Offset",
            [] {
                const GameController* game = GetGameController();
                // With no game the slider falls back to 4000, its own upper end. A fallback of 0
                // would lie outside its range, which starts at 1.
                return game ? game->MaxPlayerPositionBeforeOffset : 4000.0f;
            },
            [](float value) {
                if (GameController* game = GetGameController()) game->MaxPlayerPositionBeforeOffset = value;
            },
            1, 4000, 1, "Game", [] { return GetGameController() != nullptr; }),
        Item::Action(
            "runner-empty-level", "Don't Spawn Placeables",
            [] {
                DebugInvokeOnGameController("Don't Spawn Placeables", [](GameController& game) { game.EmptyLevel(); });
            },
            "Game"),
        Switch("runner-coon-chase", "Raccoon Chase", "Side Worlds", &Game::Switches,
               &Game::DeveloperSwitches::CoonChaseDebug),
        Switch("runner-boss-fight", "Boss Fight", "Side Worlds", &Game::Switches,
               &Game::DeveloperSwitches::BossFightDebug),
        Switch("runner-normal-side-world", "Normal Side World", "Side Worlds", &Game::Switches,
               &Game::DeveloperSwitches::NormalSideWorldDebug),
        Switch("runner-short-coon", "Short Raccoon Chase", "Side Worlds", &Game::Switches,
               &Game::DeveloperSwitches::TestShortCoonChase),
        Switch("runner-advanced-settings", "View Advanced Settings", "Game", &Game::Switches,
               &Game::DeveloperSwitches::ViewAdvancedSettings),
        Item::Label(
            "runner-ftue-ab-group", "FTUE Group", [] { return Game::Switches().CurrentFtueABTestGroup; }, "Game", true),
        Item::Action(
            "runner-activate-save-me-iap", "Activate SaveMe IAP, first run",
            [] {
                DebugInvokeOnGameController("Activate SaveMe IAP, first run", [](GameController& game) {
                    // The game is supplied by the call, but the targets are a separate lookup that
                    // may fail on its own; in that case the step does nothing.
                    if (BrskDeveloperMenuTargets* targets = GetTargets())
                        game.ActivateSaveMeIAP(*targets->InfiniteSaveMeIAPManager);
                });
            },
            "Game"),
        Switch("runner-force-spawn-bicycle", "Spawn bicycle", "Banner", &Runner::Switches,
               &Runner::DeveloperSwitches::ForceSpawnBicycleDebug),
        Switch("runner-show-banner", "Show Banner", "Banner", &Runner::Switches,
               &Runner::DeveloperSwitches::ShowBannerDebug),
        Switch("runner-banner-all-devices", "Allow Banner On All Devices", "Banner", &Runner::Switches,
               &Runner::DeveloperSwitches::AllowBannerOnAllDevicesDebug),
        Switch("runner-banner-bottom", "Show Banner On Bottom", "Banner", &Runner::Switches,
               &Runner::DeveloperSwitches::ShowBannerOnBottomDebug),
        Item::Toggle(
            "runner-simple-debug", "Use Simple Run Debug", [] { return DebugHelper::UseSimpleRunDebug(); },
            [](bool value) { DebugHelper::UseSimpleRunDebug() = value; }, "Banner"),
        Item::Action(
            "runner-apply-banner-config", "Apply Debug Banner Config",
            [] {
                // The banner switches above only store a bool. This button is the one that calls
                // the RunnerManager.
                DebugInvokeOnRunnerManager("Apply Debug Banner Config",
                                           [](RunnerManager& runner) { runner.ApplyDebugBannerConfig(); });
            },
            "Banner"),
    };
    // The list above is in display order within each section name, though sections are
    // interleaved: "Game" entries appear both before and after "Side Worlds".
    return BuildChapterItems(items);
}

} // namespace Korvalen::Brisklane
