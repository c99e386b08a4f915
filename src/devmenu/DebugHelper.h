#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Static.h"
#include "foundation/util/BuildConfig.h"

#include <string>

namespace Korvalen::Enterprise {
class IAppSession;
class IEmailPlugin;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskRuntimeDebugHudController;
class CustomizationsManager;
class MissionManager;
class RunnerDebugController;
class SkipTutorialDebugController;
class TokenEventManager;
class TutorialManager;
class YardDebugController;
class YardManager;

/// What the debug layer shares with the game: a few managers for debug panels that have no other way to them, the
/// global debug switches, and the runtime panels that the developer menu takes from its overlay. Plain references,
/// owned elsewhere.
struct DebugHelper {
    struct Registry {
        Enterprise::IEmailPlugin* EmailPlugin = nullptr;
        Brisklane::YardManager* YardManager = nullptr;
        Brisklane::CustomizationsManager* CustomizationsManager = nullptr;
        Brisklane::TutorialManager* TutorialManager = nullptr;
        Brisklane::MissionManager* MissionManager = nullptr;
        Brisklane::TokenEventManager* TokenEventManager = nullptr;
        Enterprise::IAppSession* AppSession = nullptr;
        std::string LogsRecipientEmail;
        bool UseSimpleRunDebug = false;
        bool ShowDebug = true;
        bool ShowRunDebugVar = true;
        Ref<RunnerDebugController> DeveloperMenuRunnerDebugController;
        Ref<RunnerDebugController> DeveloperMenuSimpleRunnerDebugController;
        Ref<YardDebugController> DeveloperMenuYardDebugController;
        Ref<SkipTutorialDebugController> DeveloperMenuSkipTutorialDebugController;
        Ref<BrskRuntimeDebugHudController> DeveloperMenuRuntimeDebugHudController;
        bool DebugButtonElementsVisible = true;
        /// Whether this build's desk asked for the developer menu at all.
        bool DeveloperMenuWanted = false;
        Event<> OnTutorialSkipped;
    };

    static Registry& State() { return Engine::Static<Registry>(); }

    /// Whether the developer menu's launchers may show; start-up sets it in development builds.
    static bool& ShowDebug() { return State().ShowDebug; }
    static bool& UseSimpleRunDebug() { return State().UseSimpleRunDebug; }
    static bool& ShowRunDebugVar() { return State().ShowRunDebugVar; }
    static bool DebugButtonElementsVisible() { return State().DebugButtonElementsVisible; }
    static bool& DeveloperMenuWanted() { return State().DeveloperMenuWanted; }
    static Event<>& OnTutorialSkipped() { return State().OnTutorialSkipped; }

    /// Any of them may be none; the developer menu clears all five when it goes.
    static void SetDeveloperMenuRuntimeControllers(const Ref<RunnerDebugController>& runnerDebug,
                                                   const Ref<RunnerDebugController>& simpleRunnerDebug,
                                                   const Ref<YardDebugController>& yardDebug,
                                                   const Ref<SkipTutorialDebugController>& skipTutorialDebug,
                                                   const Ref<BrskRuntimeDebugHudController>& runtimeDebugHud) {
        Registry& state = State();
        state.DeveloperMenuRunnerDebugController = runnerDebug;
        state.DeveloperMenuSimpleRunnerDebugController = simpleRunnerDebug;
        state.DeveloperMenuYardDebugController = yardDebug;
        state.DeveloperMenuSkipTutorialDebugController = skipTutorialDebug;
        state.DeveloperMenuRuntimeDebugHudController = runtimeDebugHud;
    }

    /// Whether the developer menu is open now. A build without the menu has none of its code, so it asks nothing.
    static bool IsDebugPanelOpen() {
        if constexpr (Enterprise::BuildConfig::IsDevel)
            return IsDeveloperMenuOpen();
        else
            return false;
    }
    static bool ShouldShowDeveloperMenuLaunchers() { return ShowDebug() && !IsDebugPanelOpen(); }

private:
    static bool IsDeveloperMenuOpen();
};

} // namespace Korvalen::Brisklane
